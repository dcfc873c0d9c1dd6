#pragma once

#include <string_view>
#include <windows.h>

namespace win32 {

// Where a screen reader hears what the narration says, away from the focus:
// who moves first, each move and whose it is, the result, why a key did
// nothing. The announcer is a static control of no size, a live region whose
// text is the latest sentence: Narrator and NVDA read it out as it changes.
class Announcer {
public:
    // What the announcer asks its window to pass back once the event is done.
    static constexpr UINT kAnnounce = WM_APP + 1;

    // The control, made a child of `window` under the identifier `id`.
    Announcer(HWND window, int id);

    HWND handle() const { return m_control; }

    // Said at once.
    void say(std::string_view sentence);
    // Posts kAnnounce to the window, which comes back once the event at hand
    // is done.
    void ask_to_announce();

private:
    HWND m_window;
    HWND m_control;
};

} // namespace win32
