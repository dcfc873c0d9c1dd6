#pragma once

#include <ostream>
#include <string>
#include <vector>

// Where the window and each of its controls stand, in pixels, at 96, 120 and
// 144 dpi (15, 12 and 10 twips to the pixel): worked out by hand from the
// layout, halves to the even neighbour (448.5 is 448, 31.5 is 32). "Game" is
// the window itself, its place on the screen and its size; the others stand
// in the window. The Linux and the Windows window's tests include this table
// and the desktop tests read it (tests/desktop/geometry.py), so each row keeps
// this form: {"name", dpi, left, top, width, height},
namespace expected {

struct ControlBox {
    const char* name;
    int dpi;
    int left;
    int top;
    int width;
    int height;
};

// clang-format off
inline constexpr ControlBox kControlBoxes[]{
    {"Game", 96, 185, 145, 299, 218},
    {"Picture1_0", 96, 76, 56, 43, 43},
    {"Picture1_1", 96, 120, 56, 43, 43},
    {"Picture1_2", 96, 164, 56, 43, 43},
    {"Picture1_3", 96, 76, 100, 43, 43},
    {"Picture1_4", 96, 120, 100, 43, 43},
    {"Picture1_5", 96, 164, 100, 43, 43},
    {"Picture1_6", 96, 76, 144, 43, 43},
    {"Picture1_7", 96, 120, 144, 43, 43},
    {"Picture1_8", 96, 164, 144, 43, 43},
    {"Label1", 96, 40, 64, 21, 99},
    {"Label2", 96, 104, 24, 97, 25},
    {"Command1", 96, 215, 72, 49, 23},
    {"Command2", 96, 215, 120, 49, 24},
    {"Shape4", 96, 6, 2, 290, 210},

    {"Game", 120, 231, 181, 374, 272},
    {"Picture1_0", 120, 95, 70, 54, 54},
    {"Picture1_1", 120, 150, 70, 54, 54},
    {"Picture1_2", 120, 205, 70, 54, 54},
    {"Picture1_3", 120, 95, 125, 54, 54},
    {"Picture1_4", 120, 150, 125, 54, 54},
    {"Picture1_5", 120, 205, 125, 54, 54},
    {"Picture1_6", 120, 95, 180, 54, 54},
    {"Picture1_7", 120, 150, 180, 54, 54},
    {"Picture1_8", 120, 205, 180, 54, 54},
    {"Label1", 120, 50, 80, 26, 124},
    {"Label2", 120, 130, 30, 121, 31},
    {"Command1", 120, 269, 90, 61, 29},
    {"Command2", 120, 269, 150, 61, 30},
    {"Shape4", 120, 7, 2, 362, 262},

    {"Game", 144, 278, 218, 448, 327},
    {"Picture1_0", 144, 114, 84, 65, 65},
    {"Picture1_1", 144, 180, 84, 65, 65},
    {"Picture1_2", 144, 246, 84, 65, 65},
    {"Picture1_3", 144, 114, 150, 65, 65},
    {"Picture1_4", 144, 180, 150, 65, 65},
    {"Picture1_5", 144, 246, 150, 65, 65},
    {"Picture1_6", 144, 114, 216, 65, 65},
    {"Picture1_7", 144, 180, 216, 65, 65},
    {"Picture1_8", 144, 246, 216, 65, 65},
    {"Label1", 144, 60, 96, 32, 148},
    {"Label2", 144, 156, 36, 146, 38},
    {"Command1", 144, 323, 108, 73, 35},
    {"Command2", 144, 323, 180, 73, 36},
    {"Shape4", 144, 8, 2, 435, 315},
};
// clang-format on

inline constexpr int twips_per_pixel(int dpi) {
    return 1440 / dpi;
}

// The rows a test reads: those `keep` takes.
template <typename Keep>
std::vector<ControlBox> boxes_where(Keep keep) {
    std::vector<ControlBox> kept;
    for (const ControlBox& box : kControlBoxes)
        if (keep(box))
            kept.push_back(box);
    return kept;
}

// A row as a test's name: Picture1_0_at96dpi.
inline std::string name_of(const ControlBox& box) {
    return std::string{box.name} + "_at" + std::to_string(box.dpi) + "dpi";
}

inline void PrintTo(const ControlBox& box, std::ostream* os) {
    *os << box.name << " at " << box.dpi << " dpi";
}

} // namespace expected
