#pragma once

#include <string>
#include <windows.h>

namespace win32 {

// One copy of the game to a user's session: a named mutex in the session's
// own namespace, held until the program ends, however it ends.
class SingleCopy {
public:
    enum class Outcome { first, already_running, failed };

    SingleCopy() = default;
    ~SingleCopy();
    SingleCopy(const SingleCopy&) = delete;
    SingleCopy& operator=(const SingleCopy&) = delete;

    Outcome acquire();
    // Why acquire() failed, in words for the player.
    const std::wstring& error() const { return m_error; }

private:
    HANDLE m_mutex{nullptr};
    std::wstring m_error;
};

// Brings the running copy's window to the front, waiting at most half a
// second for it while that copy is still starting.
void bring_running_copy_forward();

} // namespace win32
