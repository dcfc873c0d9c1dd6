#pragma once

#include "ui/focus_mark.h"

#include <QColor>
#include <QLineF>
#include <QWidget>
#include <vector>

namespace ui {

// A cell of the board: a purple box with a sunken two-pixel edge that keeps
// whatever is drawn into it until it is cleared, through hiding and showing.
// Drawing is in twips from the top left of the inner area. A click, Space or
// Enter, and a screen reader's Press are one and the same click.
class PictureBox final : public QWidget {
    Q_OBJECT

public:
    PictureBox(int index, int twips_per_pixel, QColor back_color, QWidget* parent);

    // The inner area, less the edge, in twips.
    int scale_width() const;
    int scale_height() const;

    void circle(double x, double y, double radius, QColor colour);
    void line(double x1, double y1, double x2, double y2, QColor colour);
    void cls();

    // What the cell shows, for a screen reader: its place and its mark.
    void set_mark_name(const QString& mark);

    // Hidden, the cell shows what lies beneath it, as if it were not there,
    // and lets presses through to the window; it keeps its drawing, its place
    // in the focus chain and the focus itself.
    void set_shown(bool shown);
    bool is_shown() const { return m_shown; }

    // Whether a click would be played now; a screen reader reads a closed
    // cell as unavailable. Clicks are reported either way: the rules decide.
    void set_open(bool open);
    bool is_open() const { return m_open; }

    void click();

signals:
    void clicked(int index);
    // An arrow key: move the focus by this many columns and rows.
    void step_requested(int index, int columns, int rows);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct Stroke {
        enum class Kind { circle, line } kind;
        QLineF geometry; // a line's ends, or a circle's centre and a point on its rim
        QColor colour;
    };

    QRectF inner_area() const;

    // The persistent image, kept as its strokes so that it paints sharp at
    // any pixel density.
    std::vector<Stroke> m_strokes;
    int m_index;
    int m_twips_per_pixel;
    QColor m_back_color;
    bool m_pressed{false};
    bool m_shown{true};
    bool m_open{false};
    FocusMark m_focus_mark;
};

} // namespace ui
