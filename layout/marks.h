#pragma once

#include "layout/layout.h"

namespace layout {

// Where a mark stands in a cell, in twips from the top left of its inner
// area; both front ends draw it with a pen kCellDrawWidthPixels wide.
struct CircleMark {
    float centre_x;
    float centre_y;
    float radius;
};

// The cross joins (near, near) to (far, far) and (near, far) to (far, near).
struct CrossMark {
    float near_edge;
    float far_edge;
};

// Centred in the cell, the radius 100 twips short of half the inner width.
constexpr CircleMark circle_in(int inner_width, int inner_height) {
    return {static_cast<float>(inner_width * 0.5), static_cast<float>(inner_height * 0.5),
            static_cast<float>(inner_width * 0.5 - kMarkMargin)};
}

// Its ends 100 twips in from the edges, from the inner width alone: the cell
// is square.
constexpr CrossMark cross_in(int inner_width) {
    return {static_cast<float>(kMarkMargin), static_cast<float>(inner_width - kMarkMargin)};
}

} // namespace layout
