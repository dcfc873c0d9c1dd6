// The window's side of the rules' calls: marks, cells, labels, button, timers.
#include "layout/cell_names.h"
#include "layout/layout.h"
#include "layout/marks.h"
#include "layout/spoken.h"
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
    set_mark(cell, game::Mark::circle);
}

void GameWindow::draw_cross(int cell) {
    Cell& box = m_cells[static_cast<std::size_t>(cell)];
    const auto [near_edge, far_edge] = layout::cross_in(scale_size(box.window, m_twips_per_pixel).first);
    const Rgb black = Rgb::of(layout::kCrossColour);
    box.strokes.push_back({Stroke::Kind::line, near_edge, near_edge, far_edge, far_edge, black});
    box.strokes.push_back({Stroke::Kind::line, near_edge, far_edge, far_edge, near_edge, black});
    set_mark(cell, game::Mark::cross);
}

void GameWindow::erase_cell(int cell) {
    Cell& box = m_cells[static_cast<std::size_t>(cell)];
    box.strokes.clear();
    set_mark(cell, game::Mark::empty);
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

// The result is said once the game has ended, with its line and the key for
// the next game (enable_new_game); the neutral text of a new game is no news.
void GameWindow::show_result(std::string_view text) {
    SetWindowTextW(m_result_label, wide(text).c_str());
    m_result = text == layout::kResultCaption ? std::string{} : std::string{text};
    m_winning_line.clear();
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
    if (enabled && m_phase != Phase::before_first_game) {
        m_phase = Phase::over;
        std::string said = m_result;
        if (!m_winning_line.empty()) {
            said += " ";
            said += m_winning_line;
            said += layout::spoken::kThen;
        }
        said += layout::spoken::kPlayAgain;
        m_announcer->say(said);
        describe_cells();
    }
}

void GameWindow::set_board_open(bool open) {
    m_board_open = open;
    describe_cells();
}

void GameWindow::start_lot() {
    SetTimer(m_window, controls::kLotTimer, layout::kLotTickMs, nullptr);
    m_phase = Phase::lot;
    m_persons_mark = game::Mark::empty;
    m_announcer->hold();
    describe_cells();
}

void GameWindow::stop_lot() {
    KillTimer(m_window, controls::kLotTimer);
    if (m_phase == Phase::lot)
        m_phase = Phase::playing;
    m_announcer->release();
}

void GameWindow::start_blink() {
    SetTimer(m_window, controls::kBlinkTimer, layout::kBlinkTickMs, nullptr);
}

void GameWindow::stop_blink() {
    KillTimer(m_window, controls::kBlinkTimer);
}

// A cell's name says its mark; a screen reader hears each move besides.
void GameWindow::tell_first_mover(game::Side first_mover, game::Mark persons_mark) {
    m_persons_mark = persons_mark;
    m_announcer->say_first(layout::spoken::first_mover(first_mover, persons_mark));
}

void GameWindow::tell_move(int cell, game::Mark mark, game::Side by) {
    m_announcer->say(layout::spoken::move(cell, mark, by));
}

void GameWindow::tell_winning_line(const game::Line& line) {
    m_winning_line = layout::spoken::line(line);
}

void GameWindow::set_mark(int cell, game::Mark mark) {
    const Cell& box = m_cells[static_cast<std::size_t>(cell)];
    m_marks[static_cast<std::size_t>(cell)] = mark;
    SetWindowTextW(box.window, wide(layout::cell_name(cell, mark)).c_str());
    InvalidateRect(box.window, nullptr, FALSE);
    describe_cells();
}

// Why each cell cannot be played: the board closed, or the cell taken.
void GameWindow::describe_cells() {
    std::string closed;
    if (!m_board_open) {
        switch (m_phase) {
        case Phase::before_first_game:
            closed = std::string{layout::spoken::kBeforeTheFirstGame} + "，" +
                     std::string{layout::spoken::kFirstGame};
            break;
        // Closed in play only for the moment the computer's opening move
        // takes, before the lot's end opens the board.
        case Phase::lot:
        case Phase::playing:
            closed = layout::spoken::kDuringTheLot;
            break;
        case Phase::over:
            closed = std::string{layout::spoken::kGameOver} + "，" + std::string{layout::spoken::kPlayAgain};
            break;
        }
    }
    for (std::size_t cell = 0; cell < m_cells.size(); ++cell) {
        const game::Mark mark = m_marks[cell];
        const std::string why = !closed.empty()             ? closed
                                : mark != game::Mark::empty ? layout::spoken::occupied(mark)
                                                            : std::string{};
        m_annotations.describe_cell(m_cells[cell].window, wide(why));
    }
}

const std::wstring& GameWindow::description_of(int cell) const {
    return m_annotations.description_of(m_cells[static_cast<std::size_t>(cell)].window);
}

} // namespace win32
