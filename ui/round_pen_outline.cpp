#include "ui/round_pen_outline.h"

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace ui {

namespace {

// Curves are laid down as straight pieces no further than this from them, in
// device pixels: well under a level of antialiasing.
constexpr double kFlatness = 0.02;

std::vector<QLineF> straight_pieces(const QPainterPath& path) {
    std::vector<QLineF> pieces;
    QPointF at;
    QPointF start;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.isMoveTo()) {
            if (at != start)
                pieces.emplace_back(at, start);
            at = start = element;
        } else if (element.isLineTo()) {
            pieces.emplace_back(at, element);
            at = element;
        } else if (element.isCurveTo()) {
            const QPointF c1 = element;
            const QPointF c2 = path.elementAt(i + 1);
            const QPointF end = path.elementAt(i + 2);
            i += 2;
            // A cubic strays from its chords by at most 3/4 of its control
            // points' largest second difference over the pieces' count squared.
            const QPointF bend1 = at - 2 * c1 + c2;
            const QPointF bend2 = c1 - 2 * c2 + end;
            const double bend =
                std::sqrt(std::max(QPointF::dotProduct(bend1, bend1), QPointF::dotProduct(bend2, bend2)));
            const int count = std::max(1, static_cast<int>(std::ceil(std::sqrt(0.75 * bend / kFlatness))));
            QPointF from = at;
            for (int step = 1; step <= count; ++step) {
                const double t = static_cast<double>(step) / count;
                const double u = 1 - t;
                const QPointF to = u * u * u * at + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * end;
                pieces.emplace_back(from, to);
                from = to;
            }
            at = end;
        }
    }
    if (at != start)
        pieces.emplace_back(at, start);
    return pieces;
}

// The part of a square pixel a straight rim covers when the pixel's centre
// lies `inside` it, the rim's normal making components `major` >= `minor` >= 0
// (of length one) with the pixel's sides.
double covered_by_rim(double inside, double major, double minor) {
    const double half_sum = 0.5 * (major + minor);
    if (inside <= -half_sum)
        return 0;
    if (inside >= half_sum)
        return 1;
    const double half_difference = 0.5 * (major - minor);
    if (std::abs(inside) <= half_difference)
        return 0.5 + inside / major;
    const double corner = half_sum - std::abs(inside);
    const double triangle = corner * corner / (2 * major * minor);
    return inside < 0 ? triangle : 1 - triangle;
}

// The nearest point of the edges to a pixel's centre, as an offset from it.
struct Nearest {
    double dx{0};
    double dy{0};
    double distance_squared{std::numeric_limits<double>::infinity()};
};

} // namespace

void paint_round_pen_outline(QPainter& painter, const QPainterPath& path, double width, QColor colour) {
    const QTransform to_device = painter.deviceTransform();
    const double reach = width / 2 * std::sqrt(std::abs(to_device.determinant()));
    const QPainterPath device_path = to_device.map(path);
    const double margin = reach + 1;
    const QRect area = device_path.boundingRect().adjusted(-margin, -margin, margin, margin).toAlignedRect();

    std::vector<Nearest> nearest(static_cast<std::size_t>(area.width()) * area.height());
    for (const QLineF& piece : straight_pieces(device_path.translated(-area.topLeft()))) {
        const QPointF along = piece.p2() - piece.p1();
        const double length_squared = QPointF::dotProduct(along, along);
        const int left = std::max(0, static_cast<int>(std::min(piece.x1(), piece.x2()) - margin));
        const int right =
            std::min(area.width() - 1, static_cast<int>(std::max(piece.x1(), piece.x2()) + margin));
        const int top = std::max(0, static_cast<int>(std::min(piece.y1(), piece.y2()) - margin));
        const int bottom =
            std::min(area.height() - 1, static_cast<int>(std::max(piece.y1(), piece.y2()) + margin));
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                const QPointF centre{x + 0.5, y + 0.5};
                const QPointF from_start = centre - piece.p1();
                const double t =
                    length_squared == 0
                        ? 0
                        : std::clamp(QPointF::dotProduct(from_start, along) / length_squared, 0.0, 1.0);
                const QPointF offset = from_start - t * along;
                const double distance_squared = QPointF::dotProduct(offset, offset);
                Nearest& best = nearest[static_cast<std::size_t>(y) * area.width() + x];
                if (distance_squared < best.distance_squared)
                    best = {offset.x(), offset.y(), distance_squared};
            }
        }
    }

    // No pixel further than this from the edges is touched by the band.
    const double outermost_squared = (reach + M_SQRT1_2) * (reach + M_SQRT1_2);
    QImage ink{area.size(), QImage::Format_ARGB32_Premultiplied};
    for (int y = 0; y < area.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(ink.scanLine(y));
        for (int x = 0; x < area.width(); ++x) {
            const Nearest& edge = nearest[static_cast<std::size_t>(y) * area.width() + x];
            double covered = 0;
            if (edge.distance_squared == 0) {
                covered = covered_by_rim(reach, 1, 0);
            } else if (edge.distance_squared < outermost_squared) {
                const double distance = std::sqrt(edge.distance_squared);
                const double major = std::max(std::abs(edge.dx), std::abs(edge.dy)) / distance;
                const double minor = std::min(std::abs(edge.dx), std::abs(edge.dy)) / distance;
                covered = covered_by_rim(reach - distance, major, minor);
            }
            QColor shade = colour;
            shade.setAlphaF(static_cast<float>(covered * colour.alphaF()));
            line[x] = qPremultiply(shade.rgba());
        }
    }

    painter.save();
    // Back to the device's own pixels, the ink's top left at the area's.
    painter.setWorldTransform(QTransform::fromTranslate(area.left(), area.top()) * to_device.inverted() *
                              painter.worldTransform());
    painter.drawImage(QPointF{0, 0}, ink);
    painter.restore();
}

} // namespace ui
