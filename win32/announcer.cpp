#include "win32/announcer.h"

#include "win32/text.h"

namespace win32 {

Announcer::Announcer(HWND window, int id)
    : m_window{window}, m_control{CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_LEFT, 0, 0, 0,
                                                  0, window,
                                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                                  GetModuleHandleW(nullptr), nullptr)} {}

void Announcer::say(std::string_view sentence) {
    SetWindowTextW(m_control, wide(sentence).c_str());
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, m_control, OBJID_CLIENT, CHILDID_SELF);
}

void Announcer::ask_to_announce() {
    PostMessageW(m_window, kAnnounce, 0, 0);
}

} // namespace win32
