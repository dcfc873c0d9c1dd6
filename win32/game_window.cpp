#include "win32/game_window.h"

#include "layout/cell_names.h"
#include "layout/twips.h"
#include "win32/artwork.h"
#include "win32/controls.h"
#include "win32/fonts.h"
#include "win32/screen_fit.h"
#include "win32/text.h"

#include <commctrl.h>

namespace win32 {

namespace {

void register_window_class() {
    static const bool registered = [] {
        WNDCLASSEXW window_class{};
        window_class.cbSize = sizeof(window_class);
        window_class.lpfnWndProc = &DefWindowProcW;
        window_class.hInstance = GetModuleHandleW(nullptr);
        window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        window_class.hIcon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1));
        window_class.lpszClassName = controls::kWindowClass;
        return RegisterClassExW(&window_class) != 0;
    }();
    (void)registered;
}

} // namespace

GameWindow::GameWindow(int dpi, WindowEvents events) : m_events{std::move(events)} {
    register_window_class();
    m_dpi = dpi;
    m_twips_per_pixel = layout::twips_per_pixel_at(dpi);
    const RECT place = pixels(layout::kWindow);
    // No frame, no title bar, no taskbar button, no maximise box.
    m_window =
        CreateWindowExW(WS_EX_TOOLWINDOW, controls::kWindowClass, wide(layout::kTitle).c_str(),
                        WS_POPUP | WS_CLIPCHILDREN, place.left, place.top, place.right - place.left,
                        place.bottom - place.top, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(m_window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&window_proc));

    // Controls made later stand behind those made before: the buttons in
    // front, then the cells, then the labels, all over the window's picture.
    const DWORD button = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW;
    m_new_game_button =
        make_control(L"BUTTON", wide(layout::kNewGamePicture), button, controls::kNewGameButton);
    m_quit_button = make_control(L"BUTTON", wide(layout::kQuitPicture), button, controls::kQuitButton);
    for (int cell = 8; cell >= 0; --cell)
        m_cells[static_cast<std::size_t>(cell)].window = make_control(
            L"BUTTON", wide(layout::cell_name(cell, game::Mark::empty)), button, controls::cell_id(cell));
    const DWORD label = WS_CHILD | WS_VISIBLE | SS_OWNERDRAW;
    m_result_label = make_control(L"STATIC", wide(layout::kResultCaption), label, controls::kResultLabel);
    m_lot_label = make_control(L"STATIC", wide(layout::kLotCaption), label, controls::kLotLabel);
    m_announcer.emplace(m_window, controls::kAnnouncer);
    m_annotations.make_live_region(m_announcer->handle());

    m_tool_tips = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0,
                                  0, m_window, nullptr, GetModuleHandleW(nullptr), nullptr);
    const auto add_tool_tip = [this](HWND control, std::string_view text) {
        std::wstring tip = wide(text);
        TOOLINFOW tool{};
        tool.cbSize = sizeof(tool);
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = m_window;
        tool.uId = reinterpret_cast<UINT_PTR>(control);
        tool.lpszText = tip.data();
        SendMessageW(m_tool_tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    };
    add_tool_tip(m_new_game_button, layout::kNewGameToolTip);
    add_tool_tip(m_quit_button, layout::kQuitToolTip);

    lay_out(dpi);
    m_narration.describe_cells();
}

GameWindow::~GameWindow() {
    if (IsWindow(m_window)) {
        SetWindowLongPtrW(m_window, GWLP_USERDATA, 0);
        DestroyWindow(m_window);
    }
    DeleteObject(m_lot_font);
    DeleteObject(m_result_font);
}

HWND GameWindow::make_control(const wchar_t* window_class, const std::wstring& text, DWORD style, int id) {
    HWND control = CreateWindowExW(0, window_class, text.c_str(), style, 0, 0, 0, 0, m_window,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                   GetModuleHandleW(nullptr), nullptr);
    SetWindowSubclass(control, &control_proc, 0, reinterpret_cast<DWORD_PTR>(this));
    return control;
}

RECT GameWindow::pixels(const layout::Box& box) const {
    const auto to_pixels = [this](int twips) { return layout::twips_to_pixels(twips, m_twips_per_pixel); };
    const int left = to_pixels(box.left);
    const int top = to_pixels(box.top);
    return RECT{left, top, left + to_pixels(box.width), top + to_pixels(box.height)};
}

void GameWindow::lay_out(int dpi) {
    m_dpi = dpi;
    m_twips_per_pixel = layout::twips_per_pixel_at(dpi);
    const RECT window = pixels(layout::kWindow);
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    SetWindowPos(m_window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The window and both buttons take input and show only inside the
    // ellipse that fits their rectangles; each region passes to its window.
    SetWindowRgn(m_window, CreateEllipticRgn(0, 0, width, height), TRUE);

    const auto place = [this](HWND control, const layout::Box& box) {
        const RECT r = pixels(box);
        MoveWindow(control, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
    };
    for (int cell = 0; cell < 9; ++cell)
        place(m_cells[static_cast<std::size_t>(cell)].window, layout::cell_box(cell));
    place(m_lot_label, layout::kLotLabel);
    place(m_result_label, layout::kResultLabel);
    for (const auto& [button, box] : {std::pair{m_new_game_button, layout::kNewGameButton},
                                      std::pair{m_quit_button, layout::kQuitButton}}) {
        place(button, box);
        const RECT r = pixels(box);
        SetWindowRgn(button, CreateEllipticRgn(0, 0, r.right - r.left, r.bottom - r.top), TRUE);
    }

    DeleteObject(m_lot_font);
    DeleteObject(m_result_font);
    m_lot_font = make_label_font(layout::kLotPointSize, dpi);
    m_result_font = make_label_font(layout::kResultPointSize, dpi);
    make_pictures();
    InvalidateRect(m_window, nullptr, TRUE);
}

void GameWindow::make_pictures() {
    const RECT window = pixels(layout::kWindow);
    m_surface.emplace(window.right - window.left, window.bottom - window.top, Rgb::of(layout::kWindowColour));
    const RECT background = pixels(layout::kBackground);
    artwork::paint_background_picture(*m_surface, {static_cast<double>(background.left),
                                                   static_cast<double>(background.top),
                                                   static_cast<double>(background.right - background.left),
                                                   static_cast<double>(background.bottom - background.top)});

    // The picture is larger than its button and stands centred on it.
    const auto button_picture = [this](const layout::Box& box, std::string_view text) {
        const RECT r = pixels(box);
        Canvas picture{r.right - r.left, r.bottom - r.top, Rgb::of(layout::kButtonFace)};
        const double width = artwork::kButtonPictureWidth * m_dpi / 96.0;
        const double height = artwork::kButtonPictureHeight * m_dpi / 96.0;
        artwork::paint_button_picture(
            picture, {(picture.width() - width) / 2, (picture.height() - height) / 2, width, height},
            wide(text));
        return picture;
    };
    m_new_game_picture.emplace(button_picture(layout::kNewGameButton, layout::kNewGamePicture));
    m_quit_picture.emplace(button_picture(layout::kQuitButton, layout::kQuitPicture));
}

void GameWindow::show() {
    keep_on_its_monitor(m_window);
    ShowWindow(m_window, SW_SHOW);
    SetForegroundWindow(m_window);
    SetFocus(m_cells[0].window);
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
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(m_window, &paint);
        m_surface->draw_onto(dc, 0, 0);
        EndPaint(m_window, &paint);
        return 0;
    }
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

LRESULT CALLBACK GameWindow::control_proc(HWND control, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                          DWORD_PTR self) {
    return reinterpret_cast<GameWindow*>(self)->on_control_message(control, message, wparam, lparam);
}

LRESULT GameWindow::on_control_message(HWND control, UINT message, WPARAM wparam, LPARAM lparam) {
    const int id = GetDlgCtrlID(control);
    const bool is_cell = id >= controls::cell_id(0) && id <= controls::cell_id(8);
    const int cell = id - controls::kFirstCell;
    switch (message) {
    case WM_NCHITTEST:
        // A hidden cell is not there for the pointer: a press falls on the
        // window's surface beneath.
        if (is_cell && !m_cells[static_cast<std::size_t>(cell)].shown)
            return HTTRANSPARENT;
        break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        set_keyboard_used(false);
        break;
    case WM_SETFOCUS:
        if (is_cell)
            m_tab_stop_cell = cell;
        break;
    case WM_KEYDOWN:
        if (wparam == VK_F2 || (wparam == 'N' && GetKeyState(VK_CONTROL) < 0)) {
            if (IsWindowEnabled(m_new_game_button))
                on_command(controls::kNewGameButton);
            else
                m_narration.new_game_refused();
            return 0;
        }
        switch (wparam) {
        case VK_TAB: {
            move_focus(control, GetKeyState(VK_SHIFT) < 0);
            // Come to the board from a button: whose turn it is.
            const int to = GetDlgCtrlID(GetFocus());
            if (!is_cell && to >= controls::cell_id(0) && to <= controls::cell_id(8))
                m_narration.board_entered();
            return 0;
        }
        case VK_RETURN:
            set_keyboard_used(true);
            click(control);
            return 0;
        case VK_SPACE:
            set_keyboard_used(true);
            if (is_cell) {
                click(control);
                return 0;
            }
            break;
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN:
            if (is_cell) {
                const int columns = wparam == VK_LEFT ? -1 : wparam == VK_RIGHT ? 1 : 0;
                const int rows = wparam == VK_UP ? -1 : wparam == VK_DOWN ? 1 : 0;
                step_focus(cell, columns, rows);
            }
            return 0;
        default:
            break;
        }
        break;
    case WM_KEYUP:
        // F3: where the game stands, said as the key comes up, after a
        // screen reader has silenced itself for the key going down.
        if (wparam == VK_F3) {
            m_narration.tell_where_the_game_stands();
            return 0;
        }
        break;
    case WM_CHAR:
        // Tab, Enter and a cell's Space have done their work as keys.
        if (wparam == L'\t' || wparam == L'\r' || (is_cell && wparam == L' '))
            return 0;
        break;
    case WM_SETTEXT:
        // A label draws its own text, over the window's picture: no erasing.
        if (!is_cell && id != controls::kNewGameButton && id != controls::kQuitButton) {
            const LRESULT result = DefSubclassProc(control, message, wparam, lparam);
            InvalidateRect(control, nullptr, FALSE);
            return result;
        }
        break;
    case WM_ERASEBKGND:
        return 1;
    default:
        break;
    }
    return DefSubclassProc(control, message, wparam, lparam);
}

void GameWindow::click(HWND control) {
    on_command(GetDlgCtrlID(control));
}

void GameWindow::move_focus(HWND from, bool backwards) {
    // The board, then quit, then start, as the Linux window goes.
    const std::array<HWND, 3> order{m_cells[static_cast<std::size_t>(m_tab_stop_cell)].window, m_quit_button,
                                    m_new_game_button};
    std::size_t at = 0; // from any cell, the board
    while (at < order.size() && order[at] != from)
        ++at;
    if (at == order.size())
        at = 0;
    for (std::size_t step = 1; step <= order.size(); ++step) {
        const std::size_t next =
            backwards ? (at + order.size() - step) % order.size() : (at + step) % order.size();
        if (IsWindowEnabled(order[next])) {
            set_keyboard_used(true);
            SetFocus(order[next]);
            return;
        }
    }
}

void GameWindow::step_focus(int cell, int columns, int rows) {
    set_keyboard_used(true);
    if (const std::optional<int> next = m_narration.step_focus(cell, columns, rows))
        SetFocus(m_cells[static_cast<std::size_t>(*next)].window);
}

void GameWindow::set_keyboard_used(bool used) {
    if (used == m_keyboard_used)
        return;
    m_keyboard_used = used;
    if (HWND focused = GetFocus(); focused != nullptr && GetParent(focused) == m_window)
        InvalidateRect(focused, nullptr, FALSE);
}

} // namespace win32
