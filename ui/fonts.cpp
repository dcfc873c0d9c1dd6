#include "ui/fonts.h"

#include "ui/layout.h"

#include <QStringList>

namespace ui {

namespace {

QString face_name() {
    return QString::fromUtf8(layout::kFontFace.data(), layout::kFontFace.size());
}

} // namespace

void install_font_substitutes() {
    QFont::insertSubstitutions(face_name(),
                               {"AR PL UKai CN", "AR PL KaitiM GB", "AR PL UMing CN", "Noto Serif CJK SC",
                                "Noto Sans CJK SC", "WenQuanYi Zen Hei", "Droid Sans Fallback"});
}

QFont regular_script_font(double point_size) {
    QFont font{face_name()};
    font.setPointSizeF(point_size);
    font.setWeight(static_cast<QFont::Weight>(layout::kFontWeight));
    return font;
}

} // namespace ui
