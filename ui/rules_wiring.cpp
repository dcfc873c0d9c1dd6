/*
 * Passes the window's clicks and timer ticks on to the game rules.
 */
#include "ui/rules_wiring.h"

#include "game/game.h"
#include "ui/game_window.h"

namespace ui {

// The lambdas hold `rules` by reference, so it must outlive `window`, whose end cuts the
// connections.
void connect_rules(GameWindow& window, game::Game& rules) {
    QObject::connect(&window, &GameWindow::command1_click, &window, [&rules] { rules.command1_click(); });
    QObject::connect(&window, &GameWindow::picture1_click, &window,
                     [&rules](int index) { rules.picture1_click(index); });
    QObject::connect(&window, &GameWindow::timer1_timer, &window, [&rules] { rules.timer1_timer(); });
    QObject::connect(&window, &GameWindow::timer2_timer, &window, [&rules] { rules.timer2_timer(); });
}

} // namespace ui
