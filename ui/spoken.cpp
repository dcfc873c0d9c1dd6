#include "ui/spoken.h"

#include "layout/cell_names.h"
#include "ui/text.h"

#include <QStringList>

namespace ui::spoken {

namespace {

QString side(game::Side side) {
    return side == game::Side::person ? QStringLiteral("您") : QStringLiteral("计算机");
}

} // namespace

// The names every front end gives the cells and the marks.
QString place(int cell) {
    return text_of(layout::place_name(cell));
}

QString mark(game::Mark mark) {
    return text_of(layout::mark_name(mark));
}

QString cell_name(int cell, game::Mark mark) {
    return text_of(layout::cell_name(cell, mark));
}

QString first_mover(game::Side first_mover, game::Mark persons_mark) {
    return side(first_mover) + QStringLiteral("先，您执") + mark(persons_mark);
}

QString move(int cell, game::Mark mark, game::Side by) {
    return side(by) + QStringLiteral("：") + cell_name(cell, mark);
}

QString line(const game::Line& line) {
    QStringList places;
    for (const int cell : line)
        places << place(cell);
    return QStringLiteral("连成一线：") + places.join(QStringLiteral("、"));
}

QString occupied(game::Mark mark) {
    return QStringLiteral("已有") + spoken::mark(mark);
}

} // namespace ui::spoken
