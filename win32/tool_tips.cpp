#include "win32/tool_tips.h"

#include "win32/common_controls.h"
#include "win32/fonts.h"
#include "win32/library_function.h"
#include "win32/text.h"

#include <algorithm>
#include <commctrl.h>
#include <string>
#include <vector>

namespace win32 {

namespace {

// How tall the font's characters are, and whether it has all of `text`.
std::pair<int, bool> measure(HFONT font, const std::wstring& text) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font != nullptr ? font : GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    std::vector<WORD> glyphs(text.size());
    const bool found = GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()), glyphs.data(),
                                        GGI_MARK_NONEXISTING_GLYPHS) != GDI_ERROR &&
                       std::find(glyphs.begin(), glyphs.end(), WORD{0xFFFF}) == glyphs.end();
    SelectObject(dc, old);
    DeleteDC(dc);
    return {metrics.tmHeight - metrics.tmInternalLeading, found};
}

// The tooltips' window, in today's look: the library comes with it, and
// stays for the program's life. It is asked for by its name alone, which
// the look's manifest turns into the system's common controls 6.
HWND make_tips_window(HWND owner) {
    const CommonControlsLook look;
    const auto register_classes = library_function<decltype(&InitCommonControlsEx)>(
        LoadLibraryW(L"comctl32.dll"), "InitCommonControlsEx");
    if (register_classes == nullptr)
        return nullptr;
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_BAR_CLASSES};
    register_classes(&classes);
    return CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0, 0,
                           owner, nullptr, GetModuleHandleW(nullptr), nullptr);
}

} // namespace

ToolTips::ToolTips(HWND owner) : m_owner{owner}, m_tips{make_tips_window(owner)} {}

ToolTips::~ToolTips() {
    DeleteObject(m_font);
}

void ToolTips::add(HWND control, std::string_view text) {
    std::wstring tip = wide(text);
    // Wine's tooltip font has no Chinese, nor has Windows' outside China.
    const HFONT shown = reinterpret_cast<HFONT>(SendMessageW(m_tips, WM_GETFONT, 0, 0));
    if (const auto [height, found] = measure(shown, tip); !found && m_font == nullptr) {
        m_font = make_font(height);
        SendMessageW(m_tips, WM_SETFONT, reinterpret_cast<WPARAM>(m_font), FALSE);
    }
    TOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = m_owner;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = tip.data();
    SendMessageW(m_tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));

    // A pointer that already rests on the control waits for the tip from
    // here, as if it had just come: the tips are added once the window
    // shows, and no motion may follow.
    POINT pointer{};
    if (GetCursorPos(&pointer) && WindowFromPoint(pointer) == control) {
        POINT inside = pointer;
        ScreenToClient(control, &inside);
        MSG moved{control, WM_MOUSEMOVE, 0, MAKELPARAM(inside.x, inside.y), 0, pointer};
        SendMessageW(m_tips, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&moved));
    }
}

} // namespace win32
