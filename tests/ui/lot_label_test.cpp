#include "ink.h"
#include "support/ink_bands.h"
#include "window_fixture.h"

#include <vector>

namespace {

// The lot label's characters as a player reads them: a band of ink down the
// label for each character, each standing wholly inside the label and centred
// across it.
struct Column {
    std::vector<Band> bands;
    int width;
    int height;
    double ratio;
};

// The label's light yellow ink, in device pixels.
Column read_column(ui::GameWindow& window, const QLabel& label) {
    const Picture shown{window.grab(label.geometry()).toImage()};
    const int width = shown.device(label.width());
    const int height = shown.device(label.height());
    return {
        ink_bands(width, height, shown.device(2), [&](int x, int y) { return shown.at(x, y).green() > 100; }),
        width, height, shown.ratio()};
}

struct LotText {
    const char* name;
    const char* text;
};

void PrintTo(const LotText& lot, std::ostream* os) {
    *os << lot.name;
}

class LotLabel : public WindowTest, public ::testing::WithParamInterface<LotText> {};

TEST_P(LotLabel, StandsOneCharacterToALineEachCentred) {
    const QString text = QString::fromUtf8(GetParam().text);
    // The caption the window is built with, or a text of the lot.
    if (label("Label1")->text() != text)
        window.show_lot_text(GetParam().text);
    const Column column = read_column(window, *label("Label1"));
    ASSERT_EQ(static_cast<qsizetype>(column.bands.size()), text.size()) << "a band of ink for each character";
    for (std::size_t index = 0; index < column.bands.size(); ++index) {
        const Band& band = column.bands[index];
        const std::string character = text.mid(static_cast<qsizetype>(index), 1).toStdString();
        EXPECT_GT(band.left, 0) << character << " fits inside the label";
        EXPECT_LT(band.right, column.width - 1) << character << " fits inside the label";
        EXPECT_LT(band.bottom, column.height - 1) << character << " fits inside the label";
        EXPECT_LE(std::abs(band.left + band.right + 1 - column.width), 2 * column.ratio)
            << character << " is centred: ink from " << band.left << " to " << band.right << " of "
            << column.width;
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, LotLabel,
                         ::testing::Values(LotText{"Caption", "先手"}, LotText{"ComputerFirst", "计算机先!"},
                                           LotText{"YouFirst", "您先!"}),
                         [](const auto& info) { return std::string{info.param.name}; });

} // namespace
