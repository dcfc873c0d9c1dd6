#include "win32/announcer.h"

#include "layout/spoken.h"
#include "win32/text.h"

namespace win32 {

Announcer::Announcer(HWND window, int id)
    : m_window{window}, m_control{CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_LEFT, 0, 0, 0,
                                                  0, window,
                                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                                  GetModuleHandleW(nullptr), nullptr)} {}

void Announcer::say(std::string_view text) {
    m_pending.emplace_back(text);
    ask_to_announce();
}

void Announcer::say_now(std::string_view text) {
    show(std::string{text});
}

void Announcer::say_first(std::string_view text) {
    m_pending.emplace(m_pending.begin(), text);
    ask_to_announce();
}

void Announcer::hold() {
    m_held = true;
}

void Announcer::release() {
    m_held = false;
    if (!m_pending.empty())
        ask_to_announce();
}

void Announcer::ask_to_announce() {
    if (m_held || m_asked)
        return;
    m_asked = PostMessageW(m_window, kAnnounce, 0, 0) != FALSE;
}

void Announcer::announce() {
    m_asked = false;
    if (m_held || m_pending.empty())
        return;
    std::string sentence;
    for (const std::string& part : m_pending) {
        if (!sentence.empty())
            sentence += layout::spoken::kThen;
        sentence += part;
    }
    m_pending.clear();
    show(sentence);
}

void Announcer::show(const std::string& sentence) {
    SetWindowTextW(m_control, wide(sentence).c_str());
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, m_control, OBJID_CLIENT, CHILDID_SELF);
}

} // namespace win32
