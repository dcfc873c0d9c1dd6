#pragma once

#include "layout/colour.h"
#include "layout/texts.h"

#include <array>
#include <string_view>

// Where everything stands on the window, in twips, and how it looks, for every
// front end alike. Nothing moves once the window is built.
namespace layout {

struct Box {
    int left;
    int top;
    int width;
    int height;
};

inline constexpr BgrColour kLightYellow{0x80FFFF};
inline constexpr BgrColour kPurple{0xC000C0};
inline constexpr BgrColour kMagenta{0xFF00FF};
inline constexpr BgrColour kGrey{0x808080};
inline constexpr BgrColour kWhite{0xFFFFFF};
inline constexpr BgrColour kBlack{0x000000};
inline constexpr BgrColour kBlue{0xFF0000};

// The window: its place on the screen and its size.
inline constexpr Box kWindow{2775, 2175, 4485, 3270};
inline constexpr BgrColour kWindowColour = kLightYellow;

// The nine cells, 650 twips square on a 660-twip grid, row by row.
inline constexpr int kCellSize = 650;
inline constexpr std::array<int, 3> kCellColumns{1140, 1800, 2460};
inline constexpr std::array<int, 3> kCellRows{840, 1500, 2160};
inline constexpr BgrColour kCellColour = kPurple;
inline constexpr int kCellBorderPixels = 2;
inline constexpr int kCellDrawWidthPixels = 10;
inline constexpr BgrColour kCircleColour = kWhite;
inline constexpr BgrColour kCrossColour = kBlack;
// Circles and crosses keep this far in from the cell's inner edges.
inline constexpr int kMarkMargin = 100;

constexpr Box cell_box(int index) {
    return {kCellColumns[index % 3], kCellRows[index / 3], kCellSize, kCellSize};
}

// The buttons: the start picture above the quit picture.
inline constexpr Box kNewGameButton{3230, 1080, 730, 350};
inline constexpr Box kQuitButton{3230, 1800, 730, 360};
inline constexpr BgrColour kButtonFace = kLightYellow;

// The labels: the first-player lot on the left, the result above the grid.
inline constexpr std::string_view kFontFace = "楷体_GB2312";
inline constexpr int kFontWeight = 700;

inline constexpr Box kLotLabel{600, 960, 315, 1485};
inline constexpr BgrColour kLotColour = kLightYellow;
inline constexpr double kLotPointSize = 14.25;

inline constexpr Box kResultLabel{1560, 360, 1455, 375};
inline constexpr BgrColour kResultColour = kMagenta;
// A drawn game turns the result label blue, and nothing turns it back.
inline constexpr BgrColour kDrawnColour = kBlue;
inline constexpr double kResultPointSize = 15.75;

// The background picture, stretched over a box that overhangs the window so
// that its disc covers the window's oval.
inline constexpr Box kBackground{-150, -105, 4780, 3505};

// An oval outline placed in cell 0's inner area; only a short arc of it falls
// inside the cell, in the lower-right corner.
inline constexpr Box kOutline{60, 0, 4350, 3150};
inline constexpr BgrColour kOutlineColour = kGrey;
inline constexpr int kOutlinePixels = 2;

// The timers.
inline constexpr int kLotTickMs = 20;
inline constexpr int kBlinkTickMs = 250;

// The widgets' object names, one for each control, the cells numbered by
// index: tests and screen-reader scripts find a widget by them and match it to
// its place in this table.
namespace names {
inline constexpr std::string_view kWindow = "Game";
inline constexpr std::string_view kCellPrefix = "Picture1_"; // then the cell's index, 0 to 8
inline constexpr std::string_view kNewGameButton = "Command1";
inline constexpr std::string_view kQuitButton = "Command2";
inline constexpr std::string_view kLotLabel = "Label1";
inline constexpr std::string_view kResultLabel = "Label2";
inline constexpr std::string_view kLotTimer = "Timer1";
inline constexpr std::string_view kBlinkTimer = "Timer2";
inline constexpr std::string_view kOutline = "Shape4";
} // namespace names

} // namespace layout
