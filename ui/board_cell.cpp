#include "ui/board_cell.h"

#include "layout/designs.h"
#include "layout/layout.h"
#include "ui/colour.h"
#include "ui/spoken.h"
#include "ui/text.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <utility>

namespace ui {

namespace {

constexpr int kBorder = layout::kCellBorderPixels;

// The sunken edge, filled as strips so that it stays whole at any pixel
// density.
void paint_sunken_edge(QPainter& painter, const QRect& box) {
    int inset = 0;
    for (const layout::designs::EdgeRing& ring : layout::designs::kSunkenEdge) {
        const QRect r = box.adjusted(inset, inset, -inset, -inset);
        const QColor bottom_right = to_qcolor(ring.bottom_right);
        const QColor top_left = to_qcolor(ring.top_left);
        painter.fillRect(QRect{r.left(), r.bottom(), r.width(), 1}, bottom_right);
        painter.fillRect(QRect{r.right(), r.top(), 1, r.height()}, bottom_right);
        painter.fillRect(QRect{r.left(), r.top(), r.width() - 1, 1}, top_left);
        painter.fillRect(QRect{r.left(), r.top(), 1, r.height() - 1}, top_left);
        ++inset;
    }
}

} // namespace

BoardCell::BoardCell(int index, int twips_per_pixel, QColor background, QWidget* parent)
    : QWidget{parent}, m_index{index}, m_twips_per_pixel{twips_per_pixel}, m_background{background} {
    setObjectName(text_of(layout::names::kCellPrefix) + QString::number(index));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(spoken::cell_name(index, game::Mark::empty));
}

int BoardCell::inner_width() const {
    return (width() - 2 * kBorder) * m_twips_per_pixel;
}

int BoardCell::inner_height() const {
    return (height() - 2 * kBorder) * m_twips_per_pixel;
}

void BoardCell::circle(double x, double y, double radius, QColor colour) {
    m_strokes.push_back({Stroke::Kind::circle, QLineF{x, y, x + radius, y}, colour});
    update();
}

void BoardCell::line(double x1, double y1, double x2, double y2, QColor colour) {
    m_strokes.push_back({Stroke::Kind::line, QLineF{x1, y1, x2, y2}, colour});
    update();
}

void BoardCell::erase() {
    m_strokes.clear();
    update();
}

void BoardCell::set_mark(game::Mark mark) {
    setAccessibleName(spoken::cell_name(m_index, mark));
    m_marked = mark != game::Mark::empty;
}

void BoardCell::set_reason(const QString& reason) {
    m_reason = reason;
    tell_later();
}

// One press of a key may close and open the board and mark a cell: a screen
// reader is told once what changed of it all, when the event is done. Sent
// more than it can read at once, it throws away what it was to say.
void BoardCell::tell_later() {
    if (m_telling)
        return;
    m_telling = true;
    QTimer::singleShot(0, this, &BoardCell::tell);
}

// Only the focused cell's availability and reason are news; a screen reader
// reads another's afresh when the focus comes to it. A reason that only says
// the mark just played is no news either: the announcement says the move.
void BoardCell::tell() {
    m_telling = false;
    const bool marked = std::exchange(m_marked, false);
    if (!hasFocus())
        return;
    if (is_playable() != m_told_playable) {
        m_told_playable = is_playable();
        QAccessible::State changed;
        changed.disabled = true;
        QAccessibleStateChangeEvent event{this, changed};
        QAccessible::updateAccessibility(&event);
    }
    if (reason() != m_told_reason) {
        m_told_reason = reason();
        if (!marked) {
            QAccessibleEvent described{this, QAccessible::DescriptionChanged};
            QAccessible::updateAccessibility(&described);
        }
    }
}

QRectF BoardCell::inner_area() const {
    return QRectF{rect().adjusted(kBorder, kBorder, -kBorder, -kBorder)};
}

void BoardCell::set_shown(bool shown) {
    if (shown == m_shown)
        return;
    m_shown = shown;
    // Not opaque while hidden: the window paints its picture beneath.
    setAttribute(Qt::WA_OpaquePaintEvent, shown);
    setAttribute(Qt::WA_TransparentForMouseEvents, !shown);
    update();
}

void BoardCell::click() {
    if (!is_playable())
        emit refused(m_index);
    emit clicked(m_index);
}

void BoardCell::paintEvent(QPaintEvent*) {
    if (!m_shown)
        return;
    QPainter painter{this};
    painter.fillRect(rect(), m_background);
    paint_sunken_edge(painter, rect());
    const QRectF inner = inner_area();

    painter.save();
    painter.setClipRect(inner);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(inner.topLeft());
    const double scale = 1.0 / m_twips_per_pixel;
    painter.scale(scale, scale);
    for (const auto& stroke : m_strokes) {
        // The pen is ten pixels wide whatever the scale.
        painter.setPen(QPen{stroke.colour,
                            layout::kCellDrawWidthPixels * static_cast<double>(m_twips_per_pixel),
                            Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin});
        if (stroke.kind == Stroke::Kind::circle)
            painter.drawEllipse(stroke.geometry.p1(), stroke.geometry.length(), stroke.geometry.length());
        else
            painter.drawLine(stroke.geometry);
    }
    painter.restore();
    constexpr int in = layout::designs::kFocusInCell;
    m_focus_mark.paint(painter, *this, inner_area().toRect().adjusted(in, in, -in, -in));
}

// A click is a press and a release on the same cell, as with any button.
void BoardCell::mousePressEvent(QMouseEvent* event) {
    m_focus_mark.mouse_used();
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void BoardCell::mouseReleaseEvent(QMouseEvent* event) {
    const bool released_inside =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (released_inside)
        click();
}

void BoardCell::keyPressEvent(QKeyEvent* event) {
    const auto step = [this](int columns, int rows) { emit step_requested(m_index, columns, rows); };
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        click();
        break;
    case Qt::Key_Left:
        step(-1, 0);
        break;
    case Qt::Key_Right:
        step(1, 0);
        break;
    case Qt::Key_Up:
        step(0, -1);
        break;
    case Qt::Key_Down:
        step(0, 1);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    m_focus_mark.key_used();
    update();
    event->accept();
}

void BoardCell::focusInEvent(QFocusEvent* event) {
    m_focus_mark.focus_in(event->reason());
    update();
    // A screen reader reads the availability and the reason as the focus comes.
    m_told_playable = is_playable();
    m_told_reason = reason();
    QWidget::focusInEvent(event);
    emit focused(m_index);
}

void BoardCell::focusOutEvent(QFocusEvent* event) {
    m_focus_mark.focus_out();
    update();
    QWidget::focusOutEvent(event);
}

} // namespace ui
