// The window paints itself whole, each control as that control paints
// itself: its first frame on the screen is then its final one, shown in one
// picture, and not control by control over an empty window.
#include "window_fixture.h"

namespace {

class WholeFrame : public WindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(WholeFrame, HoldsEveryControlAsTheControlPaintsItself) {
    ASSERT_NO_FATAL_FAILURE(open(GetParam()));
    window->draw_circle(4);
    window->draw_cross(0);
    window->show_cell(8, false);
    window->show_lot_text("计算机先!");
    window->show_result("和局！");
    const win32::Canvas whole = snapshot(window->handle());
    int compared = 0;
    for (HWND child = GetWindow(window->handle(), GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        const RECT at = place_of(child);
        if (at.right == 0 || at.bottom == 0)
            continue; // the announcer, which shows nothing
        const win32::Canvas own = snapshot(child);
        int differing = 0;
        for (int y = 0; y < at.bottom; ++y)
            for (int x = 0; x < at.right; ++x)
                differing += whole.at(at.left + x, at.top + y) == own.at(x, y) ? 0 : 1;
        EXPECT_EQ(differing, 0) << "pixels of control " << GetDlgCtrlID(child) << " unlike its own picture";
        ++compared;
    }
    EXPECT_EQ(compared, 13) << "the cells, the labels and the buttons";
}

INSTANTIATE_TEST_SUITE_P(Densities, WholeFrame, ::testing::Values(96, 144));

} // namespace
