#include "game/game.h"
#include "game/seeded_random.h"
#include "ui/fonts.h"
#include "ui/game_window.h"
#include "ui/rules_wiring.h"
#include "ui/twips.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app{argc, argv};
    ui::install_font_substitutes();

    ui::GameWindow window{ui::screen_twips_per_pixel()};
    game::SeededRandom random;
    game::Game rules{window, random};
    ui::connect_rules(window, rules);

    random.randomize();
    rules.set_start_values();
    window.show();
    return QApplication::exec();
}
