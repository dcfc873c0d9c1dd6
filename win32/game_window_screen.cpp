// The window's side of the rules' calls: marks, cells, labels, button, timers.
#include "layout/cell_names.h"
#include "layout/layout.h"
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
    name_cell(cell, game::Mark::circle);
    m_narration.draw_circle(cell);
}

void GameWindow::draw_cross(int cell) {
    Cell& box = m_cells[static_cast<std::size_t>(cell)];
    const auto [near_edge, far_edge] = layout::cross_in(scale_size(box.window, m_twips_per_pixel).first);
    const Rgb black = Rgb::of(layout::kCrossColour);
    box.strokes.push_back({Stroke::Kind::line, near_edge, near_edge, far_edge, far_edge, black});
    box.strokes.push_back({Stroke::Kind::line, near_edge, far_edge, far_edge, near_edge, black});
    name_cell(cell, game::Mark::cross);
    m_narration.draw_cross(cell);
}

void GameWindow::erase_cell(int cell) {
    Cell& box = m_cells[static_cast<std::size_t>(cell)];
    box.strokes.clear();
    name_cell(cell, game::Mark::empty);
    m_narration.erase_cell(cell);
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
    m_narration.show_result(text);
}

void GameWindow::set_result_drawn() {
    m_result_colour = Rgb::of(layout::kDrawnColour);
    InvalidateRect(m_result_label, nullptr, FALSE);
}

void GameWindow::enable_new_game(bool enabled) {
    // The focus leaves a button that is about to refuse it, for the next in
    // the tab order, as on Linux.
    if (!enabled && GetFocus() == m_new_game_button)
        move_focus(m_new_game_button, false);
    EnableWindow(m_new_game_button, enabled ? TRUE : FALSE);
    m_narration.enable_new_game(enabled);
}

void GameWindow::set_board_open(bool open) {
    m_narration.set_board_open(open);
}

void GameWindow::start_lot() {
    SetTimer(m_window, controls::kLotTimer, layout::kLotTickMs, nullptr);
    m_narration.start_lot();
}

void GameWindow::stop_lot() {
    KillTimer(m_window, controls::kLotTimer);
    m_narration.stop_lot();
}

void GameWindow::start_blink() {
    SetTimer(m_window, controls::kBlinkTimer, layout::kBlinkTickMs, nullptr);
}

void GameWindow::stop_blink() {
    KillTimer(m_window, controls::kBlinkTimer);
}

void GameWindow::name_cell(int cell, game::Mark mark) {
    const Cell& box = m_cells[static_cast<std::size_t>(cell)];
    SetWindowTextW(box.window, wide(layout::cell_name(cell, mark)).c_str());
    InvalidateRect(box.window, nullptr, FALSE);
}

void GameWindow::say(std::string_view sentence) {
    m_announcer->say(sentence);
}

void GameWindow::describe_cell(int cell, std::string_view why_not_playable) {
    m_annotations.describe_cell(m_cells[static_cast<std::size_t>(cell)].window, wide(why_not_playable));
}

// Once the event at hand is done.
void GameWindow::announce_later() {
    m_announcer->ask_to_announce();
}

const std::wstring& GameWindow::description_of(int cell) const {
    return m_annotations.description_of(m_cells[static_cast<std::size_t>(cell)].window);
}

} // namespace win32
