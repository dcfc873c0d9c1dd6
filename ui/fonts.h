#pragma once

#include <QFont>

namespace ui {

// The labels ask for "楷体_GB2312", a regular-script face that Linux desktops
// do not have; this points it at AR PL UKai, or any installed Chinese face.
void install_font_substitutes();

// The labels' face, bold, at `point_size`.
QFont regular_script_font(double point_size);

} // namespace ui
