#include "ui/spoken.h"

#include <QStringList>
#include <array>

namespace ui::spoken {

namespace {

const std::array<const char16_t*, 9> kPlaces{u"左上", u"中上", u"右上", u"左中", u"中央",
                                             u"右中", u"左下", u"中下", u"右下"};

QString side(game::Side side) {
    return side == game::Side::person ? QStringLiteral("您") : QStringLiteral("计算机");
}

} // namespace

QString place(int cell) {
    return QString::fromUtf16(kPlaces[static_cast<std::size_t>(cell)]);
}

QString mark(game::Mark mark) {
    switch (mark) {
    case game::Mark::circle:
        return QStringLiteral("圆圈");
    case game::Mark::cross:
        return QStringLiteral("叉");
    case game::Mark::empty:
        break;
    }
    return QStringLiteral("空");
}

QString cell_name(int cell, game::Mark mark) {
    return place(cell) + QStringLiteral("，") + spoken::mark(mark);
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
