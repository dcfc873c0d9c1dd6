#include "layout/layout.h"
#include "layout/texts.h"
#include "support/ink_bands.h"
#include "utf8.h"
#include "win32/fonts.h"
#include "win32/text.h"
#include "window_fixture.h"

#include <array>
#include <commctrl.h>
#include <string>
#include <vector>

namespace {

using win32::Canvas;
using win32::Rgb;

bool close_to(Rgb pixel, Rgb colour) {
    return std::abs(pixel.red - colour.red) + std::abs(pixel.green - colour.green) +
               std::abs(pixel.blue - colour.blue) <
           90;
}

// The bands of rows that hold ink of `colour`: one to a character.
std::vector<Band> bands_of(const Canvas& label, Rgb colour) {
    return ink_bands(label.width(), label.height(), 2,
                     [&](int x, int y) { return close_to(label.at(x, y), colour); });
}

struct Column {
    const char* text;
    int characters;
};

void PrintTo(const Column& c, std::ostream* os) {
    *os << c.text;
}

class LotLabel : public WindowTest, public ::testing::WithParamInterface<Column> {};

// One character to a line, each centred across the label, all within it.
TEST_P(LotLabel, StandsOneCharacterToALine) {
    const auto [text, characters] = GetParam();
    ASSERT_NO_FATAL_FAILURE(open(96));
    window->show_lot_text(text);
    const Canvas label = snapshot(control(win32::controls::kLotLabel));
    const std::vector<Band> bands = bands_of(label, {255, 255, 128});
    ASSERT_EQ(static_cast<int>(bands.size()), characters) << text;
    for (const Band& band : bands) {
        EXPECT_GT(band.left, 0) << text << ": inside the label";
        EXPECT_NEAR((band.left + band.right + 1) / 2.0, label.width() / 2.0, 2.0) << text << ": centred";
    }
    EXPECT_LT(bands.back().bottom, label.height());
}

INSTANTIATE_TEST_SUITE_P(Texts, LotLabel,
                         ::testing::Values(Column{"先手", 2}, Column{"您先!", 3}, Column{"计算机先!", 5}));

using Labels = WindowTest;

// A drawn game turns the result blue, and nothing turns it back.
TEST_F(Labels, TheResultTurnsBlueAtADrawAndStaysBlue) {
    ASSERT_NO_FATAL_FAILURE(open(96));
    HWND result = control(win32::controls::kResultLabel);
    EXPECT_FALSE(bands_of(snapshot(result), {255, 0, 255}).empty()) << "magenta at first";
    window->set_result_drawn();
    window->show_result("和局！");
    const Canvas drawn = snapshot(result);
    EXPECT_FALSE(bands_of(drawn, {0, 0, 255}).empty()) << "blue";
    EXPECT_TRUE(bands_of(drawn, {255, 0, 255}).empty()) << "no magenta left";
    wchar_t text[16]{};
    GetWindowTextW(result, text, 16);
    EXPECT_EQ(utf8(text), "和局！");
    window->show_result("胜负");
    const Canvas next_game = snapshot(result);
    EXPECT_FALSE(bands_of(next_game, {0, 0, 255}).empty()) << "still blue in the next game";
    EXPECT_TRUE(bands_of(next_game, {255, 0, 255}).empty()) << "no magenta in the next game";
}

// The face asked for is the face written with, not a substitute.
TEST_F(Labels, AreWrittenInTheRegularScriptFace) {
    HFONT font = win32::make_font(19);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    wchar_t face[LF_FACESIZE]{};
    GetTextFaceW(dc, LF_FACESIZE, face);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(font);
    EXPECT_EQ(std::wstring{face}, win32::regular_script_face());
}

// Every character of every text has a glyph in `font`.
template <typename Texts>
void expect_glyphs_in(HFONT font, const Texts& texts) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    for (const std::string_view text : texts) {
        const std::wstring characters = win32::wide(text);
        std::vector<WORD> glyphs(characters.size());
        GetGlyphIndicesW(dc, characters.c_str(), static_cast<int>(characters.size()), glyphs.data(),
                         GGI_MARK_NONEXISTING_GLYPHS);
        for (std::size_t i = 0; i < glyphs.size(); ++i)
            EXPECT_NE(glyphs[i], 0xFFFF) << text << ", character " << i;
    }
    SelectObject(dc, old);
    DeleteDC(dc);
}

// Every text the game writes has its characters in the face: the carried
// subset was cut to them.
TEST_F(Labels, TheFaceHoldsEveryCharacterTheGameWrites) {
    HFONT font = win32::make_font(19);
    expect_glyphs_in(font, layout::kWrittenInTheFace);
    DeleteObject(font);
}

// The tooltips are written in a font that has their characters: the
// desktop's, or the game's own face.
TEST_F(Labels, TheToolTipsFontHoldsTheirCharacters) {
    ASSERT_NO_FATAL_FAILURE(open(96));
    window->add_tool_tips();
    HWND tips = nullptr;
    for (HWND tip = FindWindowExW(nullptr, nullptr, TOOLTIPS_CLASSW, nullptr);
         tip != nullptr && tips == nullptr; tip = FindWindowExW(nullptr, tip, TOOLTIPS_CLASSW, nullptr))
        if (GetWindow(tip, GW_OWNER) == window->handle())
            tips = tip;
    ASSERT_NE(tips, nullptr) << "the window's tooltips";
    expect_glyphs_in(reinterpret_cast<HFONT>(SendMessageW(tips, WM_GETFONT, 0, 0)),
                     std::array{layout::kNewGameToolTip, layout::kQuitToolTip});
}

} // namespace
