/*
 * Paints the game's pictures and cells into a Canvas and compares single pixels with the colours
 * in layout::designs. PictureDesign paints the background or button picture at a scale of 1 or 2
 * and checks one sample point in each run. CellDesign opens the window at a density, has it draw a
 * cell as if focused, and checks the edge and focus rings from the outside in. Both turn the
 * canvas's colours into designs::Rgba through rgba before comparing.
 */
#include "layout/designs.h"
#include "layout/layout.h"
#include "support/design_samples.h"
#include "win32/artwork.h"
#include "window_fixture.h"

#include <string>

namespace {

namespace designs = layout::designs;
using design_samples::Picture;
using design_samples::Sample;
using win32::Canvas;

designs::Rgba rgba(win32::Rgb colour) {
    return {colour.red, colour.green, colour.blue};
}

// A picture painted at its design size, at `scale` pixels to the design's.
Canvas painted(Picture picture, int scale) {
    const bool background = picture == Picture::background;
    const int width = scale * (background ? designs::background::kSize : designs::button::kWidth);
    const int height = scale * (background ? designs::background::kSize : designs::button::kHeight);
    Canvas canvas{width, height, {0, 0, 0}};
    // The area fills the whole canvas, so a design coordinate times the scale is a canvas
    // coordinate.
    const win32::artwork::Area area{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (background)
        win32::artwork::paint_background_picture(canvas, area);
    else
        win32::artwork::paint_button_picture(canvas, area, L"开始");
    return canvas;
}

class PictureDesign : public ::testing::TestWithParam<std::tuple<Sample, int>> {};

TEST_P(PictureDesign, ShowsTheDesignsColour) {
    const auto& [sample, scale] = GetParam();
    const Canvas canvas = painted(sample.picture, scale);
    // Scaled before the fraction is cut off: a sample at 10.5 would be read at pixel 10 at scale 1
    // and at pixel 21 at scale 2.
    const designs::Rgba shown =
        rgba(canvas.at(static_cast<int>(sample.x * scale), static_cast<int>(sample.y * scale)));
    EXPECT_TRUE(design_samples::close_to(shown, sample.colour, sample.tolerance))
        << "shows " << shown.red << ", " << shown.green << ", " << shown.blue << "; the design's "
        << sample.colour.red << ", " << sample.colour.green << ", " << sample.colour.blue;
}

INSTANTIATE_TEST_SUITE_P(Samples, PictureDesign,
                         ::testing::Combine(::testing::ValuesIn(design_samples::kSamples),
                                            ::testing::Values(1, 2)),
                         [](const auto& info) {
                             // A test's name has to be unique, so the scale joins the sample's
                             // name, written as a density: 1 gives "At96Dpi", 2 gives "At192Dpi".
                             return std::string{std::get<0>(info.param).name} + "At" +
                                    std::to_string(std::get<1>(info.param) * 96) + "Dpi";
                         });

// What a focused cell paints, as the window draws it while the keyboard moves.
Canvas focused_cell(HWND window, HWND cell) {
    RECT area{};
    GetClientRect(cell, &area);
    // Plays the part of Windows for an owner-drawn button: it fills in the draw request and sends
    // it to the parent window, but with the canvas's device context in place of the screen's.
    return painted(area, [window, cell](HDC dc, const RECT& inside) {
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_BUTTON;
        item.CtlID = static_cast<UINT>(GetDlgCtrlID(cell));
        item.itemAction = ODA_DRAWENTIRE;
        // The request itself says the cell is focused, so the cell need not hold the real focus.
        item.itemState = ODS_FOCUS;
        item.hwndItem = cell;
        item.hDC = dc;
        item.rcItem = inside;
        // SendMessageW returns only when the drawing is done, so the request can live on the
        // stack.
        SendMessageW(window, WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
    });
}

// A cell's sunken edge and the focus ring inside it, ring by ring from the
// outside in, each a pixel wide at any density, as Windows draws its edges.
class CellDesign : public WindowTest, public ::testing::WithParamInterface<int> {
protected:
    // Checks the ring that lies `pixels` in from each side. It reads the middle of each side,
    // clear of the corners where the two colours meet. In a cell 60 wide, ring 2 is read at x = 2
    // and at x = 57.
    static void expect_ring(const Canvas& cell, int pixels, designs::Rgba top_left,
                            designs::Rgba bottom_right, const char* what) {
        const int middle_x = cell.width() / 2;
        const int middle_y = cell.height() / 2;
        EXPECT_EQ(rgba(cell.at(pixels, middle_y)), top_left) << what << ", left";
        EXPECT_EQ(rgba(cell.at(middle_x, pixels)), top_left) << what << ", top";
        EXPECT_EQ(rgba(cell.at(cell.width() - 1 - pixels, middle_y)), bottom_right) << what << ", right";
        EXPECT_EQ(rgba(cell.at(middle_x, cell.height() - 1 - pixels)), bottom_right) << what << ", bottom";
    }
};

TEST_P(CellDesign, TheSunkenEdgeAndTheFocusRingAreTheDesigns) {
    ASSERT_NO_FATAL_FAILURE(open(GetParam()));
    // The keyboard moves: a step off the board's edge.
    SendMessageW(cell(0), WM_KEYDOWN, VK_LEFT, 0);
    const Canvas picture = focused_cell(window->handle(), cell(5));
    int pixels = 0;
    // The design lists the edge's rings from the outermost in, so the index of a ring is also its
    // distance from the side.
    for (const designs::EdgeRing& ring : designs::kSunkenEdge)
        expect_ring(picture, pixels++, ring.top_left, ring.bottom_right, "edge");
    // The focus ring is counted from inside the cell's border. No factor for the density enters,
    // so the same distances are checked at 96 and at 192.
    const int focus = layout::kCellBorderPixels + designs::kFocusInCell;
    expect_ring(picture, focus, designs::kFocusOutside, designs::kFocusOutside, "focus ring, outside");
    expect_ring(picture, focus + 1, designs::kFocusInside, designs::kFocusInside, "focus ring, inside");
}

INSTANTIATE_TEST_SUITE_P(Densities, CellDesign, ::testing::Values(96, 192),
                         [](const auto& info) { return "At" + std::to_string(info.param) + "Dpi"; });

} // namespace
