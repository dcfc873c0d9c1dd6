#pragma once

#include <algorithm>
#include <vector>

// A column of text as a player reads it: the rows of a picture that hold ink,
// grouped into bands, one to a character, each with the columns its ink spans.
struct Band {
    int top;
    int bottom;
    int left;
    int right;
};

// A gap of fewer than `shortest_gap` blank rows lies inside a character, as
// between the stroke and the dot of "!". `is_ink(x, y)` says whether a pixel
// holds ink.
template <typename IsInk>
std::vector<Band> ink_bands(int width, int height, int shortest_gap, IsInk is_ink) {
    std::vector<Band> bands;
    int blank_rows = shortest_gap;
    for (int y = 0; y < height; ++y) {
        int left = width;
        int right = -1;
        for (int x = 0; x < width; ++x) {
            if (is_ink(x, y)) {
                left = std::min(left, x);
                right = x;
            }
        }
        if (right < 0) {
            ++blank_rows;
            continue;
        }
        if (blank_rows >= shortest_gap)
            bands.push_back({y, y, left, right});
        Band& band = bands.back();
        band.bottom = y;
        band.left = std::min(band.left, left);
        band.right = std::max(band.right, right);
        blank_rows = 0;
    }
    return bands;
}
