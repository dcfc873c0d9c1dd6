/*
 * Picks one face for the whole process and makes fonts from it. Installed faces are tried by name
 * in order; if none is found, the font in the program's resources is registered and its name used.
 * The choice is made on first use and kept.
 */
#include "win32/fonts.h"

#include "layout/layout.h"
#include "win32/resources.h"
#include "win32/text.h"

#include <cmath>

namespace win32 {

namespace {

int CALLBACK note_found(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    // Zero ends the enumeration: one match is enough.
    return 0;
}

bool system_has(const std::wstring& face) {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    // The copy adds no terminator; the zeroed structure and the spare last place provide it.
    face.copy(wanted.lfFaceName, LF_FACESIZE - 1);
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, note_found, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

// The subset of AR PL UKai in the program's resources, for this process
// alone, under the name the subset was given.
void load_carried_face() {
    HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(TOVREL_FONT), RT_RCDATA);
    HGLOBAL loaded = found != nullptr ? LoadResource(nullptr, found) : nullptr;
    if (loaded == nullptr)
        return;
    DWORD faces = 0;
    // The font must be registered before a font is created under its name.
    AddFontMemResourceEx(LockResource(loaded), SizeofResource(nullptr, found), nullptr, &faces);
}

std::wstring choose_face() {
    // The face's old name, then the names newer Windows give it.
    for (const std::wstring& face : {wide(layout::kFontFace), std::wstring{L"KaiTi"}, std::wstring{L"楷体"}})
        if (system_has(face))
            return face;
    load_carried_face();
    return L"Tovrel Kai";
}

} // namespace

const std::wstring& regular_script_face() {
    static const std::wstring face = choose_face();
    return face;
}

HFONT make_font(int pixel_height) {
    LOGFONTW font{};
    // A negative height asks for the characters' height, without the internal leading a positive
    // one would include.
    font.lfHeight = -pixel_height;
    font.lfWeight = layout::kFontWeight;
    font.lfCharSet = GB2312_CHARSET;
    font.lfOutPrecision = OUT_TT_PRECIS;
    font.lfQuality = ANTIALIASED_QUALITY;
    regular_script_face().copy(font.lfFaceName, LF_FACESIZE - 1);
    return CreateFontIndirectW(&font);
}

// A point is 1/72 inch: 12 points at 96 dpi make 16 pixels, at 144 dpi 24.
HFONT make_label_font(double points, int dpi) {
    return make_font(static_cast<int>(std::lround(points * dpi / 72.0)));
}

} // namespace win32
