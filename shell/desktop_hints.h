#pragma once

class QWidget;

namespace shell {

// A window with no frame and no title bar that cannot be maximised and has no
// entry in the taskbar or the pager. Call before the window is first shown.
void make_borderless_and_unlisted(QWidget& window);

// Tells the desktop which entry the window belongs to, so that wherever it
// lists the game it shows the entry's name and icon. Qt tells it on Wayland
// (the app id) and by WM_CLASS on X11; KWin's X11 asks for more. Call before
// the window is first shown, after the application has its desktop file name.
void name_desktop_entry(QWidget& window);

} // namespace shell
