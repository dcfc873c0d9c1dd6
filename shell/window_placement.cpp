#include "shell/window_placement.h"

#include "layout/fit.h"
#include "layout/layout.h"
#include "shell/oval_region.h"

#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <limits>

namespace shell {

namespace {

// X11 counts a window's size in 16 bits.
constexpr double kLargestDevicePixels = 32767;

// About a fingertip's width: less of the oval than this square cannot be
// pressed on and dragged back.
constexpr int kGripPixels = 24;

// The smallest icon a desktop draws: a cell smaller than this on the screen
// can neither be hit with a pointer nor show its mark.
constexpr double kSmallestCellPixels = 16;

const QScreen* nearest_screen(const QRect& window) {
    const QPoint middle = window.center();
    const QScreen* nearest = QGuiApplication::primaryScreen();
    int shortest = std::numeric_limits<int>::max();
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        const QPoint inside{std::clamp(middle.x(), area.left(), area.right()),
                            std::clamp(middle.y(), area.top(), area.bottom())};
        const int distance = (middle - inside).manhattanLength();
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

QPoint fit_on_screen(const QRect& window, const QRect& available) {
    if (available.isEmpty() || available.contains(window))
        return window.topLeft();
    return {layout::fit_along(window.x(), window.width(), available.x(), available.width()),
            layout::fit_along(window.y(), window.height(), available.y(), available.height())};
}

bool oval_shows_on(const QRect& window, const QRect& available) {
    if (available.isEmpty())
        return true;
    const QRect placed{fit_on_screen(window, available), window.size()};
    return QRegion{placed, QRegion::Ellipse}.intersects(available);
}

bool within_reach(const QRect& window, const QRegion& available, int grip) {
    const QRegion reach = oval_region(window) & available;
    // Where a square's top left corner can go: first where a row of `grip`
    // pixels starts, then where a column of such starts.
    QRegion rows = reach;
    for (int across = 1; across < grip; ++across)
        rows &= reach.translated(-across, 0);
    QRegion squares = rows;
    for (int down = 1; down < grip; ++down)
        squares &= rows.translated(0, -down);
    return !squares.isEmpty();
}

QString unusable_scale(const QWidget& window) {
    // The screen's own ratio is the factor asked for; the window's is counted
    // in whole numbers and turns a factor of nan or inf into -32768.
    const double ratio =
        window.screen() != nullptr ? window.screen()->devicePixelRatio() : window.devicePixelRatioF();
    const double width = window.width() * ratio;
    const double height = window.height() * ratio;
    const QString refusal =
        QStringLiteral("cannot show a window of %1 by %2 pixels at a device pixel ratio of %3")
            .arg(window.width())
            .arg(window.height())
            .arg(ratio);
    const QList<QScreen*> screens = QGuiApplication::screens();
    const bool shows_somewhere = std::any_of(screens.begin(), screens.end(), [&](const QScreen* screen) {
        return oval_shows_on(window.geometry(), screen->availableGeometry());
    });
    if (!std::isfinite(ratio) || ratio <= 0 || width < 1 || height < 1 || width > kLargestDevicePixels ||
        height > kLargestDevicePixels || !shows_somewhere)
        return refusal;
    const double cell = width * layout::cell_box(0).width / layout::kWindow.width;
    if (cell < kSmallestCellPixels)
        return refusal + QStringLiteral(": its cells would be %1 pixels wide, and they need %2")
                             .arg(cell, 0, 'f', 1)
                             .arg(kSmallestCellPixels);
    return {};
}

void bring_on_screen(QWidget& window) {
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
