// The window's controls, each painted into a buffer and copied at once, so
// that nothing flickers: the cells with their marks, the buttons' pictures,
// the labels' texts over the window's picture.
#include "layout/designs.h"
#include "layout/twips.h"
#include "win32/controls.h"
#include "win32/game_window.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace win32 {

namespace {

constexpr int kBorder = layout::kCellBorderPixels;

// A memory context the size of `area`, copied onto `target` when it goes.
class PaintBuffer {
public:
    PaintBuffer(HDC target, const RECT& area)
        : m_target{target}, m_area{area}, m_dc{CreateCompatibleDC(target)},
          m_bitmap{CreateCompatibleBitmap(target, area.right - area.left, area.bottom - area.top)},
          m_old{SelectObject(m_dc, m_bitmap)} {}
    ~PaintBuffer() {
        BitBlt(m_target, m_area.left, m_area.top, m_area.right - m_area.left, m_area.bottom - m_area.top,
               m_dc, 0, 0, SRCCOPY);
        SelectObject(m_dc, m_old);
        DeleteObject(m_bitmap);
        DeleteDC(m_dc);
    }
    PaintBuffer(const PaintBuffer&) = delete;
    PaintBuffer& operator=(const PaintBuffer&) = delete;
    HDC dc() const { return m_dc; }

private:
    HDC m_target;
    RECT m_area;
    HDC m_dc;
    HBITMAP m_bitmap;
    HGDIOBJ m_old;
};

void paint_sunken_edge(Canvas& canvas) {
    int inset = 0;
    for (const layout::designs::EdgeRing& ring : layout::designs::kSunkenEdge) {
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

std::wstring window_text(HWND control) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(
        static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

COLORREF colour_ref(Rgb colour) {
    return RGB(colour.red, colour.green, colour.blue);
}

} // namespace

void GameWindow::on_draw_item(const DRAWITEMSTRUCT& item) {
    const int id = static_cast<int>(item.CtlID);
    const bool focused = (item.itemState & ODS_FOCUS) != 0 && m_keyboard_used;
    if (id >= controls::cell_id(0) && id <= controls::cell_id(8))
        paint_cell(item.hDC, id - controls::kFirstCell, item.rcItem, focused);
    else if (id == controls::kNewGameButton || id == controls::kQuitButton)
        paint_button(item.hDC, item.hwndItem, item.rcItem, (item.itemState & ODS_SELECTED) != 0, focused);
    else
        paint_label(item.hDC, item.hwndItem, item.rcItem);
}

// What the window's own picture shows under a control.
Canvas GameWindow::surface_under(HWND control) const {
    RECT place{};
    GetWindowRect(control, &place);
    MapWindowPoints(nullptr, m_window, reinterpret_cast<POINT*>(&place), 2);
    return m_surface->part(place.left, place.top, place.right - place.left, place.bottom - place.top);
}

void GameWindow::paint_cell(HDC dc, int index, const RECT& area, bool focused) const {
    const Cell& cell = m_cells[static_cast<std::size_t>(index)];
    PaintBuffer buffer{dc, area};
    const RECT inside{0, 0, area.right - area.left, area.bottom - area.top};
    if (!cell.shown) {
        // Hidden by the blink: what lies beneath shows, as if it were not there.
        surface_under(cell.window).draw_onto(buffer.dc(), 0, 0);
        return;
    }
    Canvas canvas{inside.right, inside.bottom, Rgb::of(layout::kCellColour)};
    paint_sunken_edge(canvas);

    // The marks, in twips from the inner area's corner, the pen ten pixels
    // wide; the inner area clips them.
    Canvas inner{inside.right - 2 * kBorder, inside.bottom - 2 * kBorder, Rgb::of(layout::kCellColour)};
    const double unit = 1.0 / m_twips_per_pixel;
    for (const Stroke& stroke : cell.strokes) {
        if (stroke.kind == Stroke::Kind::circle)
            inner.stroke_ellipse(stroke.x1 * unit, stroke.y1 * unit, stroke.x2 * unit, stroke.x2 * unit,
                                 layout::kCellDrawWidthPixels, stroke.colour);
        else
            inner.stroke_line(stroke.x1 * unit, stroke.y1 * unit, stroke.x2 * unit, stroke.y2 * unit,
                              layout::kCellDrawWidthPixels, stroke.colour);
    }
    canvas.paste(inner, kBorder, kBorder);

    // The oval outline stands in cell 0's inner area, mostly outside the
    // cell: a short grey arc in its lower-right corner, over any mark.
    if (index == 0) {
        const RECT outline = pixels(layout::kOutline);
        const double half_width = (outline.right - outline.left) / 2.0;
        const double half_height = (outline.bottom - outline.top) / 2.0;
        canvas.stroke_ellipse(kBorder + outline.left + half_width, kBorder + outline.top + half_height,
                              half_width, half_height, layout::kOutlinePixels,
                              Rgb::of(layout::kOutlineColour));
    }
    constexpr int in = kBorder + layout::designs::kFocusInCell;
    if (focused)
        paint_focus_mark(canvas, RECT{in, in, inside.right - in, inside.bottom - in});
    canvas.draw_onto(buffer.dc(), 0, 0);
}

void GameWindow::paint_button(HDC dc, HWND button, const RECT& area, bool pressed, bool focused) const {
    PaintBuffer buffer{dc, area};
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    const Canvas& picture = button == m_new_game_button ? *m_new_game_picture : *m_quit_picture;
    // Pressed, the picture sinks by a pixel.
    Canvas face{width, height, Rgb::of(layout::kButtonFace)};
    face.paste(picture, pressed ? 1 : 0, pressed ? 1 : 0);

    // Cut to the button's oval by hand as well as by its region: a child's
    // region cuts its input everywhere but its painting not everywhere.
    Canvas shown = surface_under(button);
    const double radius_x = width / 2.0;
    const double radius_y = height / 2.0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double dx = (x + 0.5 - radius_x) / radius_x;
            const double dy = (y + 0.5 - radius_y) / radius_y;
            const double outside = (std::hypot(dx, dy) - 1) * std::min(radius_x, radius_y);
            shown.blend(x, y, face.at(x, y), std::clamp(0.5 - outside, 0.0, 1.0));
        }
    }
    constexpr int in_x = layout::designs::kFocusInButtonX;
    constexpr int in_y = layout::designs::kFocusInButtonY;
    if (focused)
        paint_focus_mark(shown, RECT{in_x, in_y, width - in_x, height - in_y});
    shown.draw_onto(buffer.dc(), 0, 0);
}

void GameWindow::paint_label(HDC dc, HWND label, const RECT& area) const {
    PaintBuffer buffer{dc, area};
    const RECT inside{0, 0, area.right - area.left, area.bottom - area.top};
    surface_under(label).draw_onto(buffer.dc(), 0, 0);
    const bool is_lot = label == m_lot_label;
    HGDIOBJ old_font = SelectObject(buffer.dc(), is_lot ? m_lot_font : m_result_font);
    SetBkMode(buffer.dc(), TRANSPARENT);
    SetTextColor(buffer.dc(), colour_ref(is_lot ? Rgb::of(layout::kLotColour) : m_result_colour));
    std::wstring text = window_text(label);
    if (is_lot) {
        // One character to a line, each centred; where the lines would run
        // past the label's foot, they close up to share its height.
        TEXTMETRICW metrics{};
        GetTextMetricsW(buffer.dc(), &metrics);
        const int natural = metrics.tmHeight + metrics.tmExternalLeading;
        const int count = static_cast<int>(text.size());
        const double pitch =
            count == 0 ? natural : std::min<double>(natural, inside.bottom / static_cast<double>(count));
        for (int line = 0; line < count; ++line) {
            const int top = static_cast<int>(std::lround(line * pitch));
            RECT row{0, top, inside.right, top + natural};
            DrawTextW(buffer.dc(), &text[static_cast<std::size_t>(line)], 1, &row,
                      DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
        }
    } else {
        RECT box = inside;
        DrawTextW(buffer.dc(), text.c_str(), static_cast<int>(text.size()), &box,
                  DT_CENTER | DT_TOP | DT_WORDBREAK | DT_NOPREFIX);
    }
    SelectObject(buffer.dc(), old_font);
}

void GameWindow::paint_focus_mark(Canvas& canvas, const RECT& box) const {
    const auto ring = [&canvas](const RECT& r, Rgb colour) {
        canvas.fill_rect(r.left, r.top, r.right - r.left, 1, colour);
        canvas.fill_rect(r.left, r.bottom - 1, r.right - r.left, 1, colour);
        canvas.fill_rect(r.left, r.top, 1, r.bottom - r.top, colour);
        canvas.fill_rect(r.right - 1, r.top, 1, r.bottom - r.top, colour);
    };
    ring(box, Rgb::of(layout::designs::kFocusOutside));
    ring(RECT{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1},
         Rgb::of(layout::designs::kFocusInside));
}

} // namespace win32
