#pragma once

#include <algorithm>

namespace layout {

// Where a window `length` long starts along one axis of an area, so that it
// lies inside: where it is if it fits there, else moved in just far enough;
// a window longer than the area starts where the area starts.
constexpr int fit_along(int start, int length, int area_start, int area_length) {
    if (length >= area_length)
        return area_start;
    return std::clamp(start, area_start, area_start + area_length - length);
}

} // namespace layout
