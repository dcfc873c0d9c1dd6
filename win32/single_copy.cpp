#include "win32/single_copy.h"

#include "win32/controls.h"

namespace win32 {

SingleCopy::~SingleCopy() {
    if (m_mutex != nullptr)
        CloseHandle(m_mutex);
}

SingleCopy::Outcome SingleCopy::acquire() {
    m_mutex = CreateMutexW(nullptr, FALSE, kOneCopyName);
    const DWORD error = GetLastError();
    if (m_mutex != nullptr)
        return error == ERROR_ALREADY_EXISTS ? Outcome::already_running : Outcome::first;
    // Made by another user in this session, where we may not open it: that
    // copy runs, and this one must not.
    if (error == ERROR_ACCESS_DENIED)
        return Outcome::already_running;
    wchar_t* text = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                       FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    m_error = L"cannot tell whether Tovrel is already running: ";
    m_error += text != nullptr ? text : L"error " + std::to_wstring(error);
    LocalFree(text);
    return Outcome::failed;
}

bool bring_running_copy_forward() {
    // Long enough for a copy still starting on a busy machine to make its window.
    constexpr int kTries = 300;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        if (HWND running = FindWindowW(controls::kWindowClass, nullptr); running != nullptr) {
            // This start is the user's latest act, so it may hand the
            // foreground on; the running window then raises itself.
            DWORD process = 0;
            GetWindowThreadProcessId(running, &process);
            AllowSetForegroundWindow(process);
            SetForegroundWindow(running);
            PostMessageW(running, RegisterWindowMessageW(controls::kComeForwardMessage), 0, 0);
            return true;
        }
        Sleep(10);
    }
    return false;
}

} // namespace win32
