// Tovrel: start-up and the end of the program.
#include "app/rules_wiring.h"
#include "game/game.h"
#include "game/seeded_random.h"
#include "shell/desktop_hints.h"
#include "shell/display_check.h"
#include "shell/quit_on_signal.h"
#include "shell/single_copy_lock.h"
#include "shell/surface_drag.h"
#include "shell/window_shape.h"
#include "ui/fonts.h"
#include "ui/game_window.h"
#include "ui/picture_box.h"
#include "ui/twips.h"

#include <QApplication>
#include <cstdio>
#include <memory>

namespace {

std::unique_ptr<QApplication> make_application(int& argc, char* argv[]) {
    const shell::DisplayCheck check;
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("tovrel"));

    // One copy at a time, decided before anything shows. Static, so that the
    // lock goes with the program however it exits.
    static shell::SingleCopyLock lock;
    switch (lock.acquire()) {
    case shell::SingleCopyLock::Outcome::acquired:
        break;
    case shell::SingleCopyLock::Outcome::already_running:
        std::fputs("tovrel: Tovrel is already running\n", stderr);
        return 0;
    case shell::SingleCopyLock::Outcome::no_private_directory:
        std::fputs("tovrel: no private runtime directory for the single-copy lock\n", stderr);
        return 1;
    }

    const auto app = make_application(argc, argv);
    ui::install_font_substitutes();
    ui::install_cell_accessibility();

    ui::GameWindow window{ui::screen_twips_per_pixel()};
    shell::make_borderless_and_unlisted(window);
    shell::cut_window_to_oval(window);
    for (QWidget* button : window.oval_buttons())
        shell::cut_to_oval(*button);
    shell::SurfaceDrag drag{window};
    shell::close_on_termination_signals(window);

    game::SeededRandom random;
    random.randomize();
    game::Game rules{window, random};
    app::connect_rules(window, rules);

    window.show();
    return QApplication::exec();
}
