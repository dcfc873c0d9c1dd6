// Tovrel: start-up and the end of the program.
#include "game/game.h"
#include "game/seeded_random.h"
#include "ui/desktop_hints.h"
#include "ui/display_check.h"
#include "ui/fonts.h"
#include "ui/game_window.h"
#include "ui/picture_box.h"
#include "ui/quit_on_signal.h"
#include "ui/rules_wiring.h"
#include "ui/single_copy_lock.h"
#include "ui/surface_drag.h"
#include "ui/twips.h"

#include <QApplication>
#include <cstdio>
#include <memory>

namespace {

// The check is a local, so it lives until the application has been constructed and is destroyed on
// return. QApplication keeps the reference to argc, which is why it is passed down from main by
// reference.
std::unique_ptr<QApplication> make_application(int& argc, char* argv[]) {
    const ui::DisplayCheck check;
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("tovrel"));

    // One copy at a time, decided before anything shows. Static, so that the
    // lock goes with the program however it exits.
    static ui::SingleCopyLock lock;
    // Both refusals return before any QApplication exists, so they report on stderr. A second copy
    // ends with status 0, a missing directory with 1.
    switch (lock.acquire()) {
    case ui::SingleCopyLock::Outcome::acquired:
        break;
    case ui::SingleCopyLock::Outcome::already_running:
        std::fputs("tovrel: Tovrel is already running\n", stderr);
        return 0;
    case ui::SingleCopyLock::Outcome::no_private_directory:
        std::fputs("tovrel: no private runtime directory for the single-copy lock\n", stderr);
        return 1;
    }

    // Declared before the window, and so destroyed after it: widgets need a living application.
    const auto app = make_application(argc, argv);
    ui::install_font_substitutes();
    ui::install_cell_accessibility();

    ui::GameWindow window{ui::screen_twips_per_pixel()};
    ui::make_borderless_and_unlisted(window);
    window.cut_to_ovals();
    ui::SurfaceDrag drag{window};
    ui::close_on_termination_signals(window);

    game::SeededRandom random;
    random.randomize();
    game::Game rules{window, random};
    ui::connect_rules(window, rules);
    // Called once the rules are wired and before the window is shown, so the starting values are
    // in place when it first appears.
    rules.set_start_values();

    window.show();
    return QApplication::exec();
}
