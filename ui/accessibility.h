#pragma once

namespace ui {

// What a screen reader finds of the window: a frame named by its title; each
// cell a button named by its place and mark, pressed by its Press action,
// unavailable while the board is closed, with nothing inside it (cell 0's
// oval outline is only a picture); the announcer a notification.
void install_accessibility();

} // namespace ui
