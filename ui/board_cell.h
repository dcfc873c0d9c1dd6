#pragma once

#include "game/mark.h"
#include "ui/focus_mark.h"

#include <QColor>
#include <QLineF>
#include <QWidget>
#include <vector>

namespace ui {

// A cell of the board: a purple box with a sunken two-pixel edge that keeps
// whatever is drawn into it until it is cleared, through hiding and showing.
// Drawing is in twips from the top left of the inner area. A click, Space or
// Enter (the keypad's too), and a screen reader's Press are one and the same
// click.
class BoardCell final : public QWidget {
    Q_OBJECT

public:
    BoardCell(int index, int twips_per_pixel, QColor background, QWidget* parent);

    // The inner area, less the edge, in twips.
    int inner_width() const;
    int inner_height() const;

    void circle(double x, double y, double radius, QColor colour);
    void line(double x1, double y1, double x2, double y2, QColor colour);
    void erase();

    // The mark the cell shows, for a screen reader, which names the cell by
    // its place and its mark.
    void set_mark(game::Mark mark);

    // Hidden, the cell shows what lies beneath it, as if it were not there,
    // and lets presses through to the window; it keeps its drawing, its place
    // in the focus chain and the focus itself.
    void set_shown(bool shown);
    bool is_shown() const { return m_shown; }

    // Why a click on the cell would not be played now, or nothing while it
    // would. A screen reader reads a closed or occupied cell as unavailable,
    // and why. Clicks are reported either way: the rules decide.
    void set_reason(const QString& reason);
    bool is_playable() const { return m_reason.isEmpty(); }
    const QString& reason() const { return m_reason; }

    void click();

signals:
    // A click that will not be played, told just before the click itself.
    void refused(int index);
    void clicked(int index);
    // The focus came to the cell, by whatever means.
    void focused(int index);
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
    // Tells a screen reader what changed of the focused cell's playability and
    // reason since it was last told, once the event at hand is done.
    void tell_later();
    void tell();

    // The persistent image, kept as its strokes so that it paints sharp at
    // any pixel density.
    std::vector<Stroke> m_strokes;
    int m_index;
    int m_twips_per_pixel;
    QColor m_background;
    bool m_pressed{false};
    bool m_shown{true};
    QString m_reason;
    bool m_telling{false};
    bool m_marked{false}; // since a screen reader was last told
    bool m_told_playable{true};
    QString m_told_reason;
    FocusMark m_focus_mark;
};

} // namespace ui
