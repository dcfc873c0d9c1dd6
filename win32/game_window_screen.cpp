// The window's side of the rules' calls: marks, cells, labels, button, timers.
#include "layout/layout.h"
#include "win32/controls.h"
#include "win32/game_window.h"
#include "win32/text.h"

namespace win32 {

void GameWindow::draw_circle(int index) {
    cell(index).draw_circle();
    m_narration.draw_circle(index);
}

void GameWindow::draw_cross(int index) {
    cell(index).draw_cross();
    m_narration.draw_cross(index);
}

void GameWindow::erase_cell(int index) {
    cell(index).erase();
    m_narration.erase_cell(index);
}

void GameWindow::show_cell(int index, bool shown) {
    cell(index).set_shown(shown);
}

void GameWindow::show_lot_text(std::string_view text) {
    m_lot_label.set_text(text);
}

void GameWindow::show_result(std::string_view text) {
    m_result_label.set_text(text);
    m_narration.show_result(text);
}

void GameWindow::set_result_drawn() {
    m_result_label.set_colour(Rgb::of(layout::kDrawnColour));
}

void GameWindow::enable_new_game(bool enabled) {
    // The focus leaves a button that is about to refuse it, for the next in
    // the tab order, as on Linux.
    HWND button = m_new_game_button.handle();
    if (!enabled && GetFocus() == button)
        move_focus(button, false);
    EnableWindow(button, enabled ? TRUE : FALSE);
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

void GameWindow::say(std::string_view sentence) {
    m_announcer.say(sentence);
}

void GameWindow::describe_cell(int index, std::string_view why_not_playable) {
    m_annotations.describe_cell(cell(index).handle(), wide(why_not_playable));
}

// Once the event at hand is done.
void GameWindow::announce_later() {
    m_announcer.ask_to_announce();
}

const std::wstring& GameWindow::description_of(int index) const {
    return m_annotations.description_of(m_cells[static_cast<std::size_t>(index)].handle());
}

} // namespace win32
