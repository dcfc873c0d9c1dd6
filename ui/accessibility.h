#pragma once

namespace ui {

// What a screen reader finds of the window: a frame named by its title; the
// board a panel holding a grid of three rows and three columns (a table
// interface, not a table's role), describing where the game stands; each cell a table cell named by its place
// and mark, pressed by its Press action, unavailable while a press would not be played and saying why; a
// button pressed by its Press action, unavailable but still reached by the Tab key while it ignores presses;
// the announcer a status bar of announcements.
void install_accessibility();

} // namespace ui
