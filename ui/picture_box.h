#pragma once

#include <QColor>
#include <QLineF>
#include <QWidget>
#include <vector>

namespace ui {

// A cell of the board: a purple box with a sunken two-pixel edge that keeps
// whatever is drawn into it until it is cleared, through hiding and showing.
// Drawing is in twips from the top left of the inner area.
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

signals:
    void clicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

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
};

// Screen readers see each cell as a button named by its place and mark.
void install_cell_accessibility();

} // namespace ui
