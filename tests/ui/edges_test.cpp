#include "ink.h"
#include "window_fixture.h"

namespace {

// Every cell's sunken edge as a player sees it: two rings of one pixel each,
// shadow above and to the left, light below and to the right.
enum class Side { top, left, bottom, right };

struct EdgeRing {
    const char* name;
    int inset; // 0 for the outer ring, 1 for the inner
    Side side;
    QColor colour;
};

void PrintTo(const EdgeRing& ring, std::ostream* os) {
    *os << ring.name;
}

const QColor kShadow{128, 128, 128};
const QColor kDarkShadow{64, 64, 64};
const QColor kHighlight{255, 255, 255};
const QColor kLight{212, 208, 200};

class Edges : public WindowTest, public ::testing::WithParamInterface<EdgeRing> {};

// Along the whole side of the ring, short of its two corners, in every cell;
// cell 0 carries the oval's arc in its inner corner, never over its edge.
TEST_P(Edges, EachRingSideHasItsColourInEveryCell) {
    const EdgeRing& ring = GetParam();
    for (int index = 0; index < 9; ++index) {
        const Picture shown{cell(index)->grab().toImage()};
        const int size = cell(index)->width();
        const int far = size - 1 - ring.inset;
        for (double along = ring.inset + 1; along < far; along += 1 / shown.ratio()) {
            for (double across = 0; across < 1; across += 1 / shown.ratio()) {
                const double x = ring.side == Side::left    ? ring.inset + across
                                 : ring.side == Side::right ? far + across
                                                            : along;
                const double y = ring.side == Side::top      ? ring.inset + across
                                 : ring.side == Side::bottom ? far + across
                                                             : along;
                const QColor colour = shown.at_logical(x, y);
                ASSERT_EQ(colour, ring.colour) << "cell " << index << " at " << x << ", " << y << " shows "
                                               << colour.name().toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SunkenEdge, Edges,
                         ::testing::Values(EdgeRing{"OuterTop", 0, Side::top, kShadow},
                                           EdgeRing{"OuterLeft", 0, Side::left, kShadow},
                                           EdgeRing{"OuterBottom", 0, Side::bottom, kHighlight},
                                           EdgeRing{"OuterRight", 0, Side::right, kHighlight},
                                           EdgeRing{"InnerTop", 1, Side::top, kDarkShadow},
                                           EdgeRing{"InnerLeft", 1, Side::left, kDarkShadow},
                                           EdgeRing{"InnerBottom", 1, Side::bottom, kLight},
                                           EdgeRing{"InnerRight", 1, Side::right, kLight}),
                         [](const auto& info) { return std::string{info.param.name}; });

} // namespace
