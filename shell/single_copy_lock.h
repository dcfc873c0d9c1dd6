#pragma once

#include <QLockFile>
#include <memory>

namespace shell {

// One copy of the game per user: a lock file in the user's private runtime
// directory. A lock left by a copy that died is taken over.
class SingleCopyLock {
public:
    enum class Outcome { acquired, already_running, no_private_directory };

    Outcome acquire();

private:
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace shell
