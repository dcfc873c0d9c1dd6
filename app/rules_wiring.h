#pragma once

namespace game {
class Game;
}

namespace ui {
class GameWindow;
}

namespace app {

// Passes each of the window's events on to the rules, one call per event.
void connect_rules(ui::GameWindow& window, game::Game& rules);

} // namespace app
