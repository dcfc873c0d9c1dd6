/*
 * Keeps a label's text in its Win32 control and draws it over a picture the caller hands in.
 * Setting the text or colour only marks the control for repainting; the drawing happens in paint,
 * which reads the text back from the control. The font depends on the screen's density, so place
 * has to run before the first paint and again whenever the density changes.
 */
#include "win32/label.h"

#include "win32/fonts.h"
#include "win32/paint_buffer.h"
#include "win32/text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace win32 {

namespace {

std::wstring window_text(HWND control) {
    // One place more than the length, for the terminating null that GetWindowTextW writes; the
    // resize then cuts to the characters really copied.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(
        static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

} // namespace

Label::Label(HWND control, Flow flow, double points, Rgb colour)
    : m_control{control}, m_flow{flow}, m_points{points}, m_colour{colour} {}

Label::~Label() {
    DeleteObject(m_font);
}

void Label::place(const RECT& box, int dpi) {
    // FALSE: moving repaints nothing, so the caller has to see to that.
    MoveWindow(m_control, box.left, box.top, box.right - box.left, box.bottom - box.top, FALSE);
    // On the first call the font is still null, and DeleteObject merely fails.
    DeleteObject(m_font);
    m_font = make_label_font(m_points, dpi);
}

// The label draws its own text over the window's picture: nothing is erased.
void Label::set_text(std::string_view text) {
    SetWindowTextW(m_control, wide(text).c_str());
    InvalidateRect(m_control, nullptr, FALSE);
}

void Label::set_colour(Rgb colour) {
    m_colour = colour;
    InvalidateRect(m_control, nullptr, FALSE);
}

void Label::paint(HDC dc, const RECT& area, const Canvas& beneath) const {
    PaintBuffer buffer{dc, area};
    const RECT inside{0, 0, area.right - area.left, area.bottom - area.top};
    beneath.draw_onto(buffer.dc(), 0, 0);
    HGDIOBJ old_font = SelectObject(buffer.dc(), m_font);
    SetBkMode(buffer.dc(), TRANSPARENT);
    SetTextColor(buffer.dc(), RGB(m_colour.red, m_colour.green, m_colour.blue));
    std::wstring text = window_text(m_control);
    if (m_flow == Flow::column) {
        // One character to a line, each centred; where the lines would run
        // past the label's foot, they close up to share its height.
        TEXTMETRICW metrics{};
        GetTextMetricsW(buffer.dc(), &metrics);
        const int natural = metrics.tmHeight + metrics.tmExternalLeading;
        const int count = static_cast<int>(text.size());
        // With a natural height of 20, six characters in a label 90 high get a pitch of 15 and
        // start at 0, 15, 30 and on to 75.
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
    // The label's font has to leave the context before place or the destructor may delete it.
    SelectObject(buffer.dc(), old_font);
}

} // namespace win32
