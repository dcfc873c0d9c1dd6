#pragma once

class QWidget;

namespace shell {

// A window with no frame and no title bar that cannot be maximised and has no
// entry in the taskbar or the pager. Call before the window is first shown.
void make_borderless_and_unlisted(QWidget& window);

} // namespace shell
