#include "win32/tool_tips.h"

#include "win32/text.h"

#include <commctrl.h>
#include <string>

namespace win32 {

ToolTips::ToolTips(HWND owner)
    : m_owner{owner}, m_tips{CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                             WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0, 0, owner, nullptr,
                                             GetModuleHandleW(nullptr), nullptr)} {}

void ToolTips::add(HWND control, std::string_view text) {
    std::wstring tip = wide(text);
    TOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = m_owner;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = tip.data();
    SendMessageW(m_tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

} // namespace win32
