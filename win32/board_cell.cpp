/*
 * Keeps a cell's marks as strokes in twips and paints them on demand. Drawing and erasing change
 * the strokes, rename the window and invalidate it; paint later scales the strokes by the density
 * place() stored last. Hiding changes only what paint shows, not the strokes. A mark is sized from
 * the control's client area as it is drawn, so the cell should have its place by then.
 */
#include "win32/board_cell.h"

#include "layout/cell_names.h"
#include "layout/designs.h"
#include "layout/layout.h"
#include "layout/marks.h"
#include "win32/focus_ring.h"
#include "win32/paint_buffer.h"
#include "win32/text.h"

namespace win32 {

namespace {

constexpr int kBorder = layout::kCellBorderPixels;

void paint_sunken_edge(Canvas& canvas) {
    int inset = 0;
    for (const layout::designs::EdgeRing& ring : layout::designs::kSunkenEdge) {
        // Each ring lies one pixel inside the last. The top and left lines stop a pixel short,
        // which leaves the top right and bottom left corners to the bottom-right colour.
        const int left = inset;
        const int top = inset;
        const int right = canvas.width() - 1 - inset;
        const int bottom = canvas.height() - 1 - inset;
        const Rgb bottom_right = Rgb::of(ring.bottom_right);
        const Rgb top_left = Rgb::of(ring.top_left);
        canvas.fill_rect(left, bottom, right - left + 1, 1, bottom_right);
        canvas.fill_rect(right, top, 1, bottom - top + 1, bottom_right);
        canvas.fill_rect(left, top, right - left, 1, top_left);
        canvas.fill_rect(left, top, 1, bottom - top, top_left);
        ++inset;
    }
}

} // namespace

void BoardCell::place(const RECT& box, int twips_per_pixel) {
    m_twips_per_pixel = twips_per_pixel;
    // Moves without repainting; the caller sees to that.
    MoveWindow(m_control, box.left, box.top, box.right - box.left, box.bottom - box.top, FALSE);
}

std::pair<int, int> BoardCell::inner_size() const {
    RECT area{};
    GetClientRect(m_control, &area);
    // A client area starts at 0, 0, so right and bottom are its size. With a 2-pixel edge, 54
    // pixels at 15 twips give (54 - 4) * 15 = 750.
    return {(area.right - 2 * kBorder) * m_twips_per_pixel, (area.bottom - 2 * kBorder) * m_twips_per_pixel};
}

void BoardCell::draw_circle() {
    const auto [width, height] = inner_size();
    const layout::CircleMark circle = layout::circle_in(width, height);
    m_strokes.push_back({Stroke::Kind::circle, circle.centre_x, circle.centre_y, circle.radius, 0,
                         Rgb::of(layout::kCircleColour)});
    set_mark(game::Mark::circle);
}

void BoardCell::draw_cross() {
    // Only the width is asked for: the same two values serve across and down, so the cross is
    // square.
    const auto [near_edge, far_edge] = layout::cross_in(inner_size().first);
    const Rgb black = Rgb::of(layout::kCrossColour);
    m_strokes.push_back({Stroke::Kind::line, near_edge, near_edge, far_edge, far_edge, black});
    m_strokes.push_back({Stroke::Kind::line, near_edge, far_edge, far_edge, near_edge, black});
    set_mark(game::Mark::cross);
}

void BoardCell::erase() {
    m_strokes.clear();
    set_mark(game::Mark::empty);
}

void BoardCell::set_mark(game::Mark mark) {
    // The new name and the repaint go together, so what is read out follows what is drawn.
    SetWindowTextW(m_control, wide(layout::cell_name(m_index, mark)).c_str());
    InvalidateRect(m_control, nullptr, FALSE);
}

bool BoardCell::set_shown(bool shown) {
    if (m_shown == shown)
        return false;
    m_shown = shown;
    InvalidateRect(m_control, nullptr, FALSE);
    return true;
}

void BoardCell::paint(HDC dc, const RECT& area, const Canvas& beneath, bool focused) const {
    PaintBuffer buffer{dc, area};
    const RECT inside{0, 0, area.right - area.left, area.bottom - area.top};
    // A hidden cell still paints, but only the picture beneath; its strokes wait until it is shown
    // again.
    if (!m_shown) {
        beneath.draw_onto(buffer.dc(), 0, 0);
        return;
    }
    Canvas canvas{inside.right, inside.bottom, Rgb::of(layout::kCellColour)};
    paint_sunken_edge(canvas);

    // The marks, in twips from the inner area's corner, the pen ten pixels
    // wide; the inner area clips them.
    Canvas inner{inside.right - 2 * kBorder, inside.bottom - 2 * kBorder, Rgb::of(layout::kCellColour)};
    // Turns twips into pixels: at 15 to a pixel, a stroke end at 750 lands on pixel 50.
    const double unit = 1.0 / m_twips_per_pixel;
    for (const Stroke& stroke : m_strokes) {
        if (stroke.kind == Stroke::Kind::circle)
            inner.stroke_ellipse(stroke.x1 * unit, stroke.y1 * unit, stroke.x2 * unit, stroke.x2 * unit,
                                 layout::kCellDrawWidthPixels, stroke.colour);
        else
            inner.stroke_line(stroke.x1 * unit, stroke.y1 * unit, stroke.x2 * unit, stroke.y2 * unit,
                              layout::kCellDrawWidthPixels, stroke.colour);
    }
    // The outline stands mostly outside the cell: a short grey arc in the
    // inner area's lower-right corner, over any mark, clipped as they are.
    if (m_outline) {
        // Halving as a double keeps the half pixel of an odd size: 75 wide gives a radius of 37.5.
        const double half_width = (m_outline->right - m_outline->left) / 2.0;
        const double half_height = (m_outline->bottom - m_outline->top) / 2.0;
        inner.stroke_ellipse(m_outline->left + half_width, m_outline->top + half_height, half_width,
                             half_height, layout::kOutlinePixels, Rgb::of(layout::kOutlineColour));
    }
    // Pasted inside the border, so a thick stroke is cut at the inner area and cannot run over the
    // sunken edge. The focus ring comes after, or this would cover it.
    canvas.paste(inner, kBorder, kBorder);
    constexpr int in = kBorder + layout::designs::kFocusInCell;
    if (focused)
        paint_focus_ring(canvas, RECT{in, in, inside.right - in, inside.bottom - in});
    canvas.draw_onto(buffer.dc(), 0, 0);
}

} // namespace win32
