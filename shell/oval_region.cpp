/*
 * Builds an ellipse row by row as one-pixel-high spans, from top to bottom without overlap, as
 * setRects() requires; an empty rectangle yields an empty region.
 */
#include "shell/oval_region.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace shell {

QRegion oval_region(const QRect& rect) {
    const double half_width = rect.width() / 2.0;
    const double half_height = rect.height() / 2.0;
    std::vector<QRect> rows;
    for (int row = 0; row < rect.height(); ++row) {
        // For a 4 by 4 rectangle, row 0 gives -0.75, reach 1.32 and inset 1, so two pixels.
        const double down = (row + 0.5 - half_height) / half_height;
        const double reach = half_width * std::sqrt(std::max(0.0, 1 - down * down));
        // Each row's span is centred on the rectangle's middle.
        const int inset = static_cast<int>(std::lround(half_width - reach));
        if (rect.width() - 2 * inset > 0)
            rows.emplace_back(rect.x() + inset, rect.y() + row, rect.width() - 2 * inset, 1);
    }
    QRegion oval;
    oval.setRects(rows.data(), static_cast<int>(rows.size()));
    return oval;
}

} // namespace shell
