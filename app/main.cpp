// Tovrel: start-up and the end of the program.
#include "app/random_source.h"
#include "app/rules_wiring.h"
#include "game/game.h"
#include "shell/activation_token.h"
#include "shell/bring_forward.h"
#include "shell/come_forward_listener.h"
#include "shell/desktop_hints.h"
#include "shell/display_check.h"
#include "shell/quit_on_signal.h"
#include "shell/runtime_directory.h"
#include "shell/single_copy_claim.h"
#include "shell/standard_streams.h"
#include "shell/surface_drag.h"
#include "shell/toolkit_messages.h"
#include "shell/window_placement.h"
#include "shell/window_shape.h"
#include "ui/accessibility.h"
#include "ui/fonts.h"
#include "ui/game_window.h"
#include "ui/twips.h"

#include <QApplication>
#include <QScreen>
#include <QThreadPool>
#include <cstdio>
#include <memory>

namespace {

std::unique_ptr<QApplication> make_application(int& argc, char** argv) {
    const shell::DisplayCheck check;
    return std::make_unique<QApplication>(argc, argv);
}

void say(const QString& line) {
    std::fprintf(stderr, "tovrel: %s\n", qPrintable(line));
}

} // namespace

int main(int argc, char* argv[]) {
    shell::open_closed_standard_streams();
    shell::ignore_broken_pipes();
    shell::prefix_toolkit_messages();
    QCoreApplication::setApplicationName(QStringLiteral("tovrel"));
    // The desktop entry's name: on Wayland the window's app id, by which the
    // desktop finds the game's name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tovrel.Tovrel"));

    // One copy at a time, decided before anything shows. Static, so that the
    // claim is held until the program ends, however it ends.
    static shell::SingleCopyClaim claim;
    switch (claim.claim(shell::launchers_activation_token())) {
    case shell::SingleCopyClaim::Outcome::claimed:
        if (!claim.problem().isEmpty())
            say(claim.problem());
        break;
    case shell::SingleCopyClaim::Outcome::already_running:
        say(claim.problem().isEmpty() ? QStringLiteral("Tovrel is already running") : claim.problem());
        return 0;
    case shell::SingleCopyClaim::Outcome::failed:
        say(claim.problem());
        return 1;
    }
    shell::keep_runtime_directory(claim.lock().directory());

    const auto app = make_application(argc, argv);
    if (const QString unseen = shell::unseen_platform(); !unseen.isEmpty()) {
        say(unseen);
        return 1;
    }
    ui::install_accessibility();
    // The toolkit shares out a fill of many spans, as the window's gradients
    // inside its oval are, among threads of a pool that grows to one a core,
    // each with its own stack and heap. The window's fills are small: one
    // helper thread does them as fast as a dozen, for a dozenth of the memory.
    QThreadPool::globalInstance()->setMaxThreadCount(1);

    ui::GameWindow window{ui::screen_twips_per_pixel()};
    if (const QString problem = shell::unusable_scale(window); !problem.isEmpty()) {
        say(problem);
        return 1;
    }
    window.move(shell::fit_on_screen(window.geometry(), window.screen()->availableGeometry()));
    shell::make_borderless_and_unlisted(window);
    shell::name_desktop_entry(window);
    shell::cut_window_to_oval(window);
    for (QWidget* button : window.oval_buttons())
        shell::cut_to_oval(*button);
    shell::SurfaceDrag drag{window};
    shell::keep_within_reach(window);
    shell::close_on_termination_signals(window);
    claim.lock().hold_against_removal(window);
    // A second start brings this window forward, since it has no taskbar
    // button to be found by; without the channel the game plays on.
    // Once the window has gone the game is ending, and a second start that
    // hears no answer claims a game of its own.
    shell::ComeForwardListener listener{[&window](const QByteArray& activation_token) {
        if (!window.isVisible())
            return false;
        shell::bring_forward(window, activation_token);
        return true;
    }};
    for (const int channel : claim.take_channels())
        listener.listen(channel);

    game::Game rules{window, app::random_source()};
    app::connect_rules(window, rules);

    window.show();
    // The faces are looked for once the window is on its way to the screen and
    // before it first paints: reading the font configuration takes as long as
    // all the rest of the start-up, and only the first paint needs it.
    if (const QString missing = ui::install_font_substitutes(); !missing.isEmpty())
        say(missing);
    shell::activate_on_start(window, shell::launchers_activation_token());
    const int status = QApplication::exec();
    // The window has gone: a start from now on gets a game of its own, however
    // long the rest of the ending takes.
    listener.close();
    claim.release();
    return status;
}
