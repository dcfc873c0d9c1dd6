// What the controls pass on: presses, keys and the focus moving between them.
#include "win32/controls.h"
#include "win32/game_window.h"

#include <array>

namespace win32 {

namespace {

// What the control's own kind, a button or a label, does with a message.
LRESULT pass_on(HWND control, UINT message, WPARAM wparam, LPARAM lparam) {
    const auto standard = reinterpret_cast<WNDPROC>(GetClassLongPtrW(control, GCLP_WNDPROC));
    return CallWindowProcW(standard, control, message, wparam, lparam);
}

} // namespace

// A control finds the game through its parent, the game's window: none once
// the window is being destroyed.
LRESULT CALLBACK GameWindow::control_proc(HWND control, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* self = reinterpret_cast<GameWindow*>(GetWindowLongPtrW(GetParent(control), GWLP_USERDATA));
    if (self == nullptr)
        return pass_on(control, message, wparam, lparam);
    return self->on_control_message(control, message, wparam, lparam);
}

LRESULT GameWindow::on_control_message(HWND control, UINT message, WPARAM wparam, LPARAM lparam) {
    const int id = GetDlgCtrlID(control);
    const bool is_cell = id >= controls::cell_id(0) && id <= controls::cell_id(8);
    const int index = id - controls::kFirstCell;
    switch (message) {
    case WM_NCHITTEST:
        // A hidden cell is not there for the pointer: a press falls on the
        // window's surface beneath.
        if (is_cell && !cell(index).is_shown())
            return HTTRANSPARENT;
        break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        set_keyboard_used(false);
        break;
    case WM_LBUTTONDBLCLK:
        // A quick second press comes as a double-click, which a button
        // reports apart and nothing plays: it is a press like the first.
        set_keyboard_used(false);
        return pass_on(control, WM_LBUTTONDOWN, wparam, lparam);
    case WM_SETFOCUS:
        if (is_cell)
            m_tab_stop_cell = index;
        break;
    case WM_KEYDOWN:
        if (wparam == VK_F2 || (wparam == 'N' && GetKeyState(VK_CONTROL) < 0)) {
            if (IsWindowEnabled(m_new_game_button.handle()))
                on_command(controls::kNewGameButton);
            else
                m_narration.new_game_refused();
            return 0;
        }
        switch (wparam) {
        case VK_TAB: {
            set_keyboard_used(true);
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
                step_focus(index, columns, rows);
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
    case WM_ERASEBKGND:
        return 1;
    default:
        break;
    }
    return pass_on(control, message, wparam, lparam);
}

void GameWindow::click(HWND control) {
    on_command(GetDlgCtrlID(control));
}

void GameWindow::move_focus(HWND from, bool backwards) {
    // The board, then quit, then start, as the Linux window goes.
    const std::array<HWND, 3> order{cell(m_tab_stop_cell).handle(), m_quit_button.handle(),
                                    m_new_game_button.handle()};
    std::size_t at = 0; // from any cell, the board
    while (at < order.size() && order[at] != from)
        ++at;
    if (at == order.size())
        at = 0;
    for (std::size_t step = 1; step <= order.size(); ++step) {
        const std::size_t next =
            backwards ? (at + order.size() - step) % order.size() : (at + step) % order.size();
        if (IsWindowEnabled(order[next])) {
            SetFocus(order[next]);
            return;
        }
    }
}

void GameWindow::step_focus(int from, int columns, int rows) {
    set_keyboard_used(true);
    if (const std::optional<int> next = m_narration.step_focus(from, columns, rows))
        SetFocus(cell(*next).handle());
}

void GameWindow::set_keyboard_used(bool used) {
    if (used == m_keyboard_used)
        return;
    m_keyboard_used = used;
    if (HWND focused = GetFocus(); focused != nullptr && GetParent(focused) == m_window)
        InvalidateRect(focused, nullptr, FALSE);
}

} // namespace win32
