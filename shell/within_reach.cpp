/*
 * Moves the window back onto a screen when a change of screens leaves too little of its oval to
 * take hold of. keep_within_reach() connects to the signals of each screen, those present and
 * those added later, and each signal queues a check through check_soon(). The check joins the
 * available areas of the screens and calls bring_on_screen() only when no grip square fits.
 */
#include "shell/within_reach.h"

#include "shell/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <limits>

namespace shell {

namespace {

// About a fingertip's width: less of the oval than this square cannot be
// pressed on and dragged back.
constexpr int kGripPixels = 24;

const QScreen* nearest_screen(const QRect& window) {
    const QPoint middle = window.center();
    const QScreen* nearest = QGuiApplication::primaryScreen();
    int shortest = std::numeric_limits<int>::max();
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        // The point of the area closest to the window's middle, or the middle itself when inside,
        // giving distance 0. With an area spanning x 0 to 1919, a middle at x 2000 clamps to 1919,
        // 81 away.
        const QPoint inside{std::clamp(middle.x(), area.left(), area.right()),
                            std::clamp(middle.y(), area.top(), area.bottom())};
        const int distance = (middle - inside).manhattanLength();
        // Strictly less, so on a tie the screen listed first wins.
        if (distance < shortest) {
            shortest = distance;
            nearest = screen;
        }
    }
    return nearest;
}

void bring_back_unless_within_reach(QWidget& window) {
    QRegion available;
    for (const QScreen* screen : QGuiApplication::screens())
        available += screen->availableGeometry();
    if (!within_reach(window.geometry(), available, kGripPixels))
        bring_on_screen(window);
}

// Once the toolkit has taken in the whole change, the window's own screen among it.
void check_soon(QWidget& window) {
    QTimer::singleShot(0, &window, [&window] { bring_back_unless_within_reach(window); });
}

void watch_screen(QWidget& window, QScreen* screen) {
    QObject::connect(screen, &QScreen::geometryChanged, &window, [&window] { check_soon(window); });
    QObject::connect(screen, &QScreen::availableGeometryChanged, &window, [&window] { check_soon(window); });
}

} // namespace

void bring_on_screen(QWidget& window) {
    // With no screen at all the window stays where it is.
    if (const QScreen* screen = nearest_screen(window.geometry()))
        window.move(fit_on_screen(window.geometry(), screen->availableGeometry()));
}

void keep_within_reach(QWidget& window) {
    for (QScreen* screen : QGuiApplication::screens())
        watch_screen(window, screen);
    QObject::connect(qGuiApp, &QGuiApplication::screenAdded, &window, [&window](QScreen* screen) {
        watch_screen(window, screen);
        check_soon(window);
    });
    QObject::connect(qGuiApp, &QGuiApplication::screenRemoved, &window, [&window] { check_soon(window); });
}

} // namespace shell
