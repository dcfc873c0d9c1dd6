/*
 * Forwards the window's signals to the rules. The window is both sender and context, so the
 * connections end with it; the rules are captured by reference and must outlive the last signal.
 */
#include "app/rules_wiring.h"

#include "game/game.h"
#include "ui/game_window.h"

namespace app {

void connect_rules(ui::GameWindow& window, game::Game& rules) {
    using ui::GameWindow;
    QObject::connect(&window, &GameWindow::new_game_pressed, &window, [&rules] { rules.new_game_pressed(); });
    QObject::connect(&window, &GameWindow::cell_clicked, &window,
                     [&rules](int cell) { rules.cell_clicked(cell); });
    QObject::connect(&window, &GameWindow::lot_tick, &window, [&rules] { rules.lot_tick(); });
    QObject::connect(&window, &GameWindow::blink_tick, &window, [&rules] { rules.blink_tick(); });
}

} // namespace app
