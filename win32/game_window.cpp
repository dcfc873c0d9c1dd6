#include "win32/game_window.h"

#include "layout/cell_names.h"
#include "layout/twips.h"
#include "win32/artwork.h"
#include "win32/controls.h"
#include "win32/paint_buffer.h"
#include "win32/resources.h"
#include "win32/screen_fit.h"
#include "win32/text.h"

#include <array>

namespace win32 {

namespace {

void register_window_class() {
    static const bool registered = [] {
        WNDCLASSEXW window_class{};
        window_class.cbSize = sizeof(window_class);
        window_class.lpfnWndProc = &DefWindowProcW;
        window_class.hInstance = GetModuleHandleW(nullptr);
        window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        window_class.hIcon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(TOVREL_ICON));
        window_class.lpszClassName = controls::kWindowClass;
        return RegisterClassExW(&window_class) != 0;
    }();
    (void)registered;
}

// Each control is painted by its own painter when its window asks (WM_DRAWITEM).
constexpr DWORD kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW;
constexpr DWORD kLabel = WS_CHILD | WS_VISIBLE | SS_OWNERDRAW;

} // namespace

GameWindow::GameWindow(int dpi, WindowEvents events)
    : m_events{std::move(events)}, m_twips_per_pixel{layout::twips_per_pixel_at(dpi)},
      m_window{make_window()}, m_new_game_button{make_control(L"BUTTON", layout::kNewGamePicture, kButton,
                                                              controls::kNewGameButton),
                                                 layout::kNewGamePicture},
      m_quit_button{make_control(L"BUTTON", layout::kQuitPicture, kButton, controls::kQuitButton),
                    layout::kQuitPicture},
      m_cells{make_cells()}, m_result_label{make_control(L"STATIC", layout::kResultCaption, kLabel,
                                                         controls::kResultLabel),
                                            Label::Flow::wrapped, layout::kResultPointSize,
                                            Rgb::of(layout::kResultColour)},
      m_lot_label{make_control(L"STATIC", layout::kLotCaption, kLabel, controls::kLotLabel),
                  Label::Flow::column, layout::kLotPointSize, Rgb::of(layout::kLotColour)},
      m_announcer{m_window, controls::kAnnouncer} {
    m_annotations.make_live_region(m_announcer.handle());
    lay_out(dpi);
    m_narration.describe_cells();
}

GameWindow::~GameWindow() {
    if (IsWindow(m_window)) {
        SetWindowLongPtrW(m_window, GWLP_USERDATA, 0);
        DestroyWindow(m_window);
    }
}

HWND GameWindow::make_window() {
    register_window_class();
    const RECT place = pixels(layout::kWindow);
    // No frame, no title bar, no taskbar button, no maximise box. Not
    // clipped to its children: it paints them with itself (on_paint).
    HWND window =
        CreateWindowExW(WS_EX_TOOLWINDOW, controls::kWindowClass, wide(layout::kTitle).c_str(), WS_POPUP,
                        place.left, place.top, place.right - place.left, place.bottom - place.top, nullptr,
                        nullptr, GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&window_proc));
    return window;
}

HWND GameWindow::make_control(const wchar_t* window_class, std::string_view text, DWORD style, int id) {
    HWND control = CreateWindowExW(0, window_class, wide(text).c_str(), style, 0, 0, 0, 0, m_window,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                   GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&control_proc));
    return control;
}

// Made from the last to the first, so that each stands in front of the next.
std::vector<BoardCell> GameWindow::make_cells() {
    std::array<HWND, 9> made{};
    for (int index = 8; index >= 0; --index)
        made[static_cast<std::size_t>(index)] = make_control(
            L"BUTTON", layout::cell_name(index, game::Mark::empty), kButton, controls::cell_id(index));
    std::vector<BoardCell> cells;
    for (int index = 0; index < 9; ++index)
        cells.emplace_back(made[static_cast<std::size_t>(index)], index);
    return cells;
}

RECT GameWindow::pixels(const layout::Box& box) const {
    const auto to_pixels = [this](int twips) { return layout::twips_to_pixels(twips, m_twips_per_pixel); };
    const int left = to_pixels(box.left);
    const int top = to_pixels(box.top);
    return RECT{left, top, left + to_pixels(box.width), top + to_pixels(box.height)};
}

void GameWindow::lay_out(int dpi) {
    m_twips_per_pixel = layout::twips_per_pixel_at(dpi);
    const RECT window = pixels(layout::kWindow);
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    // Nothing is painted as it is placed, and nothing at all while the window
    // is hidden: the window paints itself whole once it is placed.
    SetWindowPos(m_window, nullptr, 0, 0, width, height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    // The window and both buttons take input and show only inside the
    // ellipse that fits their rectangles; each region passes to its window.
    SetWindowRgn(m_window, CreateEllipticRgn(0, 0, width, height), FALSE);

    for (int index = 0; index < 9; ++index)
        cell(index).place(pixels(layout::cell_box(index)), m_twips_per_pixel);
    // The oval outline stands in cell 0's inner area.
    cell(0).carry_outline(pixels(layout::kOutline));
    m_lot_label.place(pixels(layout::kLotLabel), dpi);
    m_result_label.place(pixels(layout::kResultLabel), dpi);
    m_new_game_button.place(pixels(layout::kNewGameButton), dpi);
    m_quit_button.place(pixels(layout::kQuitButton), dpi);

    // The pictures are drawn at the new size as they are first painted.
    m_surface.reset();
    RedrawWindow(m_window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void GameWindow::show() {
    keep_on_its_monitor(m_window);
    ShowWindow(m_window, SW_SHOW);
    SetForegroundWindow(m_window);
    SetFocus(cell(0).handle());
    // The first frame at once; then, before the window answers its first
    // message, what a screen reader reads: its questions wait for the
    // window's messages, and find every annotation.
    UpdateWindow(m_window);
    m_annotations.start();
}

void GameWindow::add_tool_tips() {
    m_tool_tips.emplace(m_window);
    m_tool_tips->add(m_new_game_button.handle(), layout::kNewGameToolTip);
    m_tool_tips->add(m_quit_button.handle(), layout::kQuitToolTip);
}

LRESULT CALLBACK GameWindow::window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* self = reinterpret_cast<GameWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr)
        return DefWindowProcW(window, message, wparam, lparam);
    return self->on_message(message, wparam, lparam);
}

LRESULT GameWindow::on_message(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_NCHITTEST: {
        // The window's own surface answers as title bar, so that a press on
        // it drags the window; the cells and buttons answer for themselves.
        const LRESULT hit = DefWindowProcW(m_window, message, wparam, lparam);
        return hit == HTCLIENT ? HTCAPTION : hit;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        on_paint();
        return 0;
    case WM_PRINTCLIENT:
        paint_whole(reinterpret_cast<HDC>(wparam));
        return 0;
    case WM_ACTIVATE:
        // A window without a dialog manager is given the focus itself when it
        // is activated, where no key reaches a control: the focus is kept
        // as the window is left and given back as it comes back.
        if (LOWORD(wparam) == WA_INACTIVE) {
            if (HWND focused = GetFocus(); focused != nullptr && IsChild(m_window, focused))
                m_focus_when_left = focused;
        } else if (HIWORD(wparam) == 0) {
            give_back_focus();
        }
        return 0;
    case WM_DRAWITEM:
        on_draw_item(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
        return TRUE;
    case WM_COMMAND:
        if (HIWORD(wparam) == BN_CLICKED)
            on_command(LOWORD(wparam));
        return 0;
    case WM_TIMER:
        if (wparam == controls::kLotTimer && m_events.lot_tick)
            m_events.lot_tick();
        else if (wparam == controls::kBlinkTimer && m_events.blink_tick)
            m_events.blink_tick();
        return 0;
    case WM_DPICHANGED: {
        const RECT* suggested = reinterpret_cast<const RECT*>(lparam);
        SetWindowPos(m_window, nullptr, suggested->left, suggested->top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        lay_out(HIWORD(wparam));
        keep_on_its_monitor(m_window);
        return 0;
    }
    case Announcer::kAnnounce:
        m_narration.announce();
        return 0;
    case WM_DESTROY:
        KillTimer(m_window, controls::kLotTimer);
        KillTimer(m_window, controls::kBlinkTimer);
        PostQuitMessage(0);
        return 0;
    default:
        if (message == come_forward_message()) {
            come_forward();
            return 0;
        }
        return DefWindowProcW(m_window, message, wparam, lparam);
    }
}

UINT GameWindow::come_forward_message() {
    static const UINT message = RegisterWindowMessageW(controls::kComeForwardMessage);
    return message;
}

void GameWindow::come_forward() {
    if (IsIconic(m_window))
        ShowWindow(m_window, SW_RESTORE);
    // Over every other window for a moment and back among them: on top of
    // the stack, where a covering window of another program lay before,
    // even where the system already counts this window as the foreground.
    constexpr UINT kKeepPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    SetWindowPos(m_window, HWND_TOPMOST, 0, 0, 0, 0, kKeepPlace);
    SetWindowPos(m_window, HWND_NOTOPMOST, 0, 0, 0, 0, kKeepPlace);
    SetForegroundWindow(m_window);
    // Already the foreground, the window is not activated anew.
    give_back_focus();
}

void GameWindow::give_back_focus() {
    HWND focused = GetFocus();
    if (focused != nullptr && IsChild(m_window, focused))
        return;
    const bool kept = m_focus_when_left != nullptr && IsWindowEnabled(m_focus_when_left);
    SetFocus(kept ? m_focus_when_left : cell(m_tab_stop_cell).handle());
}

void GameWindow::on_command(int id) {
    if (id == controls::kQuitButton) {
        DestroyWindow(m_window);
    } else if (id == controls::kNewGameButton) {
        if (m_events.new_game_pressed)
            m_events.new_game_pressed();
    } else if (id >= controls::cell_id(0) && id <= controls::cell_id(8)) {
        // A press that will not be played says why, as the rules hear of it.
        m_narration.cell_pressed(id - controls::kFirstCell);
        if (m_events.cell_clicked)
            m_events.cell_clicked(id - controls::kFirstCell);
    }
}

void GameWindow::on_draw_item(const DRAWITEMSTRUCT& item) {
    // While the focus mark does not show, the focus moving changes nothing.
    if (item.itemAction == ODA_FOCUS && !m_keyboard_used)
        return;
    paint_control(item.hwndItem, item.hDC, item.rcItem, (item.itemState & ODS_SELECTED) != 0,
                  (item.itemState & ODS_FOCUS) != 0 && m_keyboard_used);
}

void GameWindow::paint_control(HWND control, HDC dc, const RECT& area, bool pressed, bool focused) {
    const int id = GetDlgCtrlID(control);
    const Canvas beneath = surface_under(control);
    if (id >= controls::cell_id(0) && id <= controls::cell_id(8))
        cell(id - controls::kFirstCell).paint(dc, area, beneath, focused);
    else if (id == controls::kNewGameButton)
        m_new_game_button.paint(dc, area, beneath, pressed, focused);
    else if (id == controls::kQuitButton)
        m_quit_button.paint(dc, area, beneath, pressed, focused);
    else if (id == controls::kLotLabel)
        m_lot_label.paint(dc, area, beneath);
    else if (id == controls::kResultLabel)
        m_result_label.paint(dc, area, beneath);
}

// The window paints all it covers, its controls as they show now over its
// own picture, and takes them as painted: its first frame, and a frame at a
// new density, come whole at once, not control by control over an empty
// window. A control that changes alone paints only itself.
void GameWindow::on_paint() {
    HRGN update = CreateRectRgn(0, 0, 0, 0);
    GetUpdateRgn(m_window, update, FALSE);
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(m_window, &paint);
    paint_whole(dc);
    EndPaint(m_window, &paint);
    RedrawWindow(m_window, nullptr, update, RDW_VALIDATE | RDW_ALLCHILDREN);
    DeleteObject(update);
}

void GameWindow::paint_whole(HDC dc) {
    RECT whole{};
    GetClientRect(m_window, &whole);
    PaintBuffer buffer{dc, whole};
    surface().draw_onto(buffer.dc(), 0, 0);
    const HWND focus = m_keyboard_used ? GetFocus() : nullptr;
    for (HWND control = GetWindow(m_window, GW_CHILD); control != nullptr;
         control = GetWindow(control, GW_HWNDNEXT)) {
        // A button held down shows pressed; a label answers nothing to this.
        const bool pressed = (SendMessageW(control, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0;
        paint_control(control, buffer.dc(), place_of(control), pressed, control == focus);
    }
}

const Canvas& GameWindow::surface() {
    if (!m_surface) {
        const RECT window = pixels(layout::kWindow);
        m_surface.emplace(window.right - window.left, window.bottom - window.top,
                          Rgb::of(layout::kWindowColour));
        const RECT background = pixels(layout::kBackground);
        artwork::paint_background_picture(
            *m_surface, {static_cast<double>(background.left), static_cast<double>(background.top),
                         static_cast<double>(background.right - background.left),
                         static_cast<double>(background.bottom - background.top)});
    }
    return *m_surface;
}

// What the window's own picture shows under a control.
Canvas GameWindow::surface_under(HWND control) {
    const RECT place = place_of(control);
    return surface().part(place.left, place.top, place.right - place.left, place.bottom - place.top);
}

RECT GameWindow::place_of(HWND control) const {
    RECT place{};
    GetWindowRect(control, &place);
    MapWindowPoints(nullptr, m_window, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

} // namespace win32
