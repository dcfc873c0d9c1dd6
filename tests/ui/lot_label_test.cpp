#include "ink.h"
#include "window_fixture.h"

#include <algorithm>
#include <vector>

namespace {

// The lot label's characters as a player reads them: bands of ink down the
// label, one for each character, each standing wholly inside the label and
// centred across it.
struct Band {
    int top;
    int bottom;
    int left;
    int right;
};

struct Column {
    std::vector<Band> bands;
    int width;
    int height;
    double ratio;
};

// Rows of the label holding its light yellow ink, grouped into bands, in
// device pixels. A gap shorter than two pixels lies inside a character, as
// between the stroke and the dot of "!".
Column read_column(ui::GameWindow& window, const QLabel& label) {
    const Picture shown{window.grab(label.geometry()).toImage()};
    const auto is_ink = [](QColor colour) { return colour.green() > 100; };
    Column column{{}, shown.device(label.width()), shown.device(label.height()), shown.ratio()};
    const int shortest_gap = shown.device(2);
    int blank_rows = shortest_gap;
    for (int y = 0; y < column.height; ++y) {
        int left = column.width;
        int right = -1;
        for (int x = 0; x < column.width; ++x) {
            if (is_ink(shown.at(x, y))) {
                left = std::min(left, x);
                right = x;
            }
        }
        if (right < 0) {
            ++blank_rows;
            continue;
        }
        if (blank_rows >= shortest_gap)
            column.bands.push_back({y, y, left, right});
        Band& band = column.bands.back();
        band.bottom = y;
        band.left = std::min(band.left, left);
        band.right = std::max(band.right, right);
        blank_rows = 0;
    }
    return column;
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
