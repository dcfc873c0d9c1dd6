#pragma once

#include <string>
#include <windows.h>

namespace win32 {

// The name of the single-copy mutex in the session's own namespace.
inline constexpr const wchar_t* kOneCopyName = L"Local\\Tovrel.OneCopy";

// One copy of the game to a user's session: a named mutex in the session's
// own namespace, held until the program ends, however it ends. Any program of
// the session may hold that name; only the game's window shows that the game
// runs, so a start that finds the name held but no window says so.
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

// Brings the running copy's window to the front, waiting for it a while if
// that copy is still starting; false if no window of the game came.
bool bring_running_copy_forward();

} // namespace win32
