#include "ui/column_label.h"

#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <memory>
#include <vector>

namespace ui {

// Each character is laid out as Qt lays out a line of a label, on a line of
// its own: Qt's own breaking would keep a character and the "!" after it
// together. Where the lines would run past the label's foot, as five lines of
// this face do, they close up to share its height.
void ColumnLabel::paintEvent(QPaintEvent*) {
    const QString shown = text();
    std::vector<std::unique_ptr<QTextLayout>> lines;
    QTextBoundaryFinder characters{QTextBoundaryFinder::Grapheme, shown};
    for (qsizetype start = 0, end = characters.toNextBoundary(); end != -1;
         start = end, end = characters.toNextBoundary()) {
        auto& layout =
            lines.emplace_back(std::make_unique<QTextLayout>(shown.mid(start, end - start), font()));
        layout->setTextOption(QTextOption{Qt::AlignHCenter});
        layout->beginLayout();
        QTextLine line = layout->createLine();
        line.setLineWidth(width());
        line.setLeadingIncluded(true);
        layout->endLayout();
    }
    if (lines.empty())
        return;
    const qreal natural = lines.front()->lineAt(0).height();
    const qreal pitch = std::min(natural, static_cast<qreal>(height()) / static_cast<qreal>(lines.size()));

    QPainter painter{this};
    painter.setPen(palette().color(QPalette::WindowText));
    qreal top = 0;
    for (const auto& layout : lines) {
        layout->draw(&painter, QPointF{0, top});
        top += pitch;
    }
}

} // namespace ui
