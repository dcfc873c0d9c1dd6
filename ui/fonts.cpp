#include "ui/fonts.h"

#include "ui/layout.h"
#include "ui/text.h"

#include <QStringList>

namespace ui {

void install_font_substitutes() {
    QFont::insertSubstitutions(text_of(layout::kFontFace),
                               {"AR PL UKai CN", "AR PL KaitiM GB", "AR PL UMing CN", "Noto Serif CJK SC",
                                "Noto Sans CJK SC", "WenQuanYi Zen Hei", "Droid Sans Fallback"});
}

QFont regular_script_font(double point_size) {
    QFont font{text_of(layout::kFontFace)};
    font.setPointSizeF(point_size);
    font.setWeight(static_cast<QFont::Weight>(layout::kFontWeight));
    return font;
}

} // namespace ui
