// The window's side of the rules' calls: marks, cells, labels, button, timers.
#include "layout/cell_names.h"
#include "layout/marks.h"
#include "win32/controls.h"
#include "win32/game_window.h"
#include "win32/text.h"

namespace win32 {

namespace {

// The inner area's width and height in twips: the cell less its edge.
std::pair<int, int> scale_size(HWND cell, int twips_per_pixel) {
    RECT area{};
    GetClientRect(cell, &area);
    return {(area.right - 2 * layout::kCellBorderPixels) * twips_per_pixel,
            (area.bottom - 2 * layout::kCellBorderPixels) * twips_per_pixel};
}

} // namespace

void GameWindow::draw_circle(int cell) {
    Cell& box = m_cells[static_cast<std::size_t>(cell)];
    const auto [width, height] = scale_size(box.window, m_twips_per_pixel);
    const layout::CircleMark circle = layout::circle_in(width, height);
    box.strokes.push_back({Stroke::Kind::circle, circle.centre_x, circle.centre_y, circle.radius, 0,
                           Rgb::of(layout::kCircleColour)});
    SetWindowTextW(box.window, wide(layout::cell_name(cell, game::Mark::circle)).c_str());
    InvalidateRect(box.window, nullptr, FALSE);
}

void GameWindow::draw_cross(int cell) {
    Cell& box = m_cells[static_cast<std::size_t>(cell)];
    const auto [near_edge, far_edge] = layout::cross_in(scale_size(box.window, m_twips_per_pixel).first);
    const Rgb black = Rgb::of(layout::kCrossColour);
    box.strokes.push_back({Stroke::Kind::line, near_edge, near_edge, far_edge, far_edge, black});
    box.strokes.push_back({Stroke::Kind::line, near_edge, far_edge, far_edge, near_edge, black});
    SetWindowTextW(box.window, wide(layout::cell_name(cell, game::Mark::cross)).c_str());
    InvalidateRect(box.window, nullptr, FALSE);
}

void GameWindow::erase_cell(int cell) {
    Cell& box = m_cells[static_cast<std::size_t>(cell)];
    box.strokes.clear();
    SetWindowTextW(box.window, wide(layout::cell_name(cell, game::Mark::empty)).c_str());
    InvalidateRect(box.window, nullptr, FALSE);
}

void GameWindow::show_cell(int cell, bool shown) {
    Cell& box = m_cells[static_cast<std::size_t>(cell)];
    if (box.shown == shown)
        return;
    box.shown = shown;
    InvalidateRect(box.window, nullptr, FALSE);
}

void GameWindow::show_lot_text(std::string_view text) {
    SetWindowTextW(m_lot_label, wide(text).c_str());
}

void GameWindow::show_result(std::string_view text) {
    SetWindowTextW(m_result_label, wide(text).c_str());
}

void GameWindow::set_result_colour(game::BgrColour colour) {
    m_result_colour = Rgb::of(colour);
    InvalidateRect(m_result_label, nullptr, FALSE);
}

void GameWindow::enable_new_game(bool enabled) {
    // The focus leaves a button that is about to refuse it, for the next in
    // the tab order, as on Linux.
    if (!enabled && GetFocus() == m_new_game_button)
        move_focus(m_new_game_button, false);
    EnableWindow(m_new_game_button, enabled ? TRUE : FALSE);
}

void GameWindow::set_board_open(bool open) {
    for (const Cell& cell : m_cells)
        m_closed_cells.mark(cell.window, !open);
}

void GameWindow::start_lot() {
    SetTimer(m_window, controls::kLotTimer, layout::kLotTickMs, nullptr);
}

void GameWindow::stop_lot() {
    KillTimer(m_window, controls::kLotTimer);
}

void GameWindow::start_blink() {
    SetTimer(m_window, controls::kBlinkTimer, layout::kBlinkTickMs, nullptr);
}

void GameWindow::stop_blink() {
    KillTimer(m_window, controls::kBlinkTimer);
}

} // namespace win32

namespace win32 {

void GameWindow::tell_first_mover(game::Side, game::Mark) {}

void GameWindow::tell_move(int, game::Mark, game::Side) {}

void GameWindow::tell_winning_line(const game::Line&) {}

} // namespace win32
