/*
 * Makes the labels' face name resolve to a Chinese face that is installed.
 * install_font_substitutes registers an ordered list of faces under that name, and
 * regular_script_font then asks for the name alone. The list needs a running GUI application,
 * since it consults QFontDatabase.
 */
#include "ui/fonts.h"

#include "layout/layout.h"
#include "ui/text.h"

#include <QFontDatabase>
#include <QStringList>
#include <algorithm>
#include <fontconfig/fontconfig.h>
#include <memory>

namespace ui {

namespace {

// Fontconfig's best face for simplified Chinese, if it has one that writes it.
QString fontconfig_chinese_face() {
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const Pattern wanted{FcNameParse(reinterpret_cast<const FcChar8*>(":lang=zh-cn")), &FcPatternDestroy};
    if (!wanted)
        return {};
    // FcFontMatch expects both substitutions to have been applied to the pattern first.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    const Pattern match{FcFontMatch(nullptr, wanted.get(), &result), &FcPatternDestroy};
    FcLangSet* languages = nullptr;
    FcChar8* family = nullptr;
    // The match is only the nearest face and may lack the language, so its own language set is
    // checked. FcLangEqual is strict about territory: a face that covers zh-tw alone is turned
    // down.
    if (!match || FcPatternGetLangSet(match.get(), FC_LANG, 0, &languages) != FcResultMatch ||
        FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>("zh-cn")) != FcLangEqual ||
        FcPatternGetString(match.get(), FC_FAMILY, 0, &family) != FcResultMatch)
        return {};
    // The family string belongs to the matched pattern, which is freed on return, so it is copied
    // here.
    return QString::fromUtf8(reinterpret_cast<const char*>(family));
}

} // namespace

QString install_font_substitutes() {
    QStringList faces{"AR PL UKai CN",    "AR PL KaitiM GB",   "AR PL UMing CN",     "Noto Serif CJK SC",
                      "Noto Sans CJK SC", "WenQuanYi Zen Hei", "Droid Sans Fallback"};
    const QStringList installed = QFontDatabase::families();
    const bool listed_one_installed = std::any_of(
        faces.begin(), faces.end(), [&](const QString& face) { return installed.contains(face); });
    QString missing;
    if (!listed_one_installed) {
        // Appended last, fontconfig's choice ranks behind the listed faces.
        if (const QString chosen = fontconfig_chinese_face(); !chosen.isEmpty())
            faces.append(chosen);
        else
            missing =
                QStringLiteral("no Chinese face is installed (such as AR PL UKai, in fonts-arphic-ukai): "
                               "the texts show as empty boxes");
    }
    QFont::insertSubstitutions(text_of(layout::kFontFace), faces);
    return missing;
}

QFont regular_script_font(double point_size) {
    QFont font{text_of(layout::kFontFace)};
    font.setPointSizeF(point_size);
    font.setWeight(static_cast<QFont::Weight>(layout::kFontWeight));
    return font;
}

} // namespace ui
