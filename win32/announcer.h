#pragma once

#include <string>
#include <string_view>
#include <vector>
#include <windows.h>

namespace win32 {

// What a screen reader should say as the game changes, away from the focus:
// who moves first, each move and whose it is, the result, why a key did
// nothing. The announcer is a static control of no size, a live region whose
// text is the latest sentence: Narrator and NVDA read it out as it changes.
//
// What happens within one event is said as one sentence, in the order it
// happened, once the event is done (the window passes on kAnnounce). While
// the lot runs nothing is said; its outcome, once told, comes first, before
// whatever the person played meanwhile.
class Announcer {
public:
    // What the announcer asks its window to pass back once the event is done.
    static constexpr UINT kAnnounce = WM_APP + 1;

    // The control, made a child of `window` under the identifier `id`.
    Announcer(HWND window, int id);

    HWND handle() const { return m_control; }

    void say(std::string_view text);
    // An answer to a key, said at once, even while the lot runs.
    void say_now(std::string_view text);
    // Said before everything still waiting.
    void say_first(std::string_view text);
    // Nothing is said from hold() to release().
    void hold();
    void release();
    // Says what waits, as one sentence.
    void announce();

private:
    void ask_to_announce();
    void show(const std::string& sentence);

    HWND m_window;
    HWND m_control;
    std::vector<std::string> m_pending;
    bool m_held{false};
    bool m_asked{false};
};

} // namespace win32
