#pragma once

#include <QFont>
#include <QString>

namespace ui {

// The labels ask for "楷体_GB2312", a regular-script face that Linux desktops
// do not have; this points it at AR PL UKai or another listed Chinese face,
// else at the face fontconfig chooses for simplified Chinese. When there is no
// Chinese face at all, answers a line saying what is missing; else nothing.
QString install_font_substitutes();

// The labels' face, bold, at `point_size`.
QFont regular_script_font(double point_size);

} // namespace ui
