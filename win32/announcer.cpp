#include "win32/announcer.h"

#include "win32/text.h"

namespace win32 {

namespace {

// Windows 8's live-region event: a number that Windows 7 passes over, and
// that the Windows 7 headers the game builds with do not declare.
constexpr DWORD kLiveRegionChanged{0x8019};

} // namespace

Announcer::Announcer(HWND window, int id)
    : m_window{window}, m_control{CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_LEFT, 0, 0, 0,
                                                  0, window,
                                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                                  GetModuleHandleW(nullptr), nullptr)} {}

void Announcer::say(std::string_view sentence) {
    SetWindowTextW(m_control, wide(sentence).c_str());
    NotifyWinEvent(kLiveRegionChanged, m_control, OBJID_CLIENT, CHILDID_SELF);
}

void Announcer::ask_to_announce() {
    PostMessageW(m_window, kAnnounce, 0, 0);
}

} // namespace win32
