#include "ui/spoken.h"

#include "layout/cell_names.h"

namespace ui::spoken {

// The words every front end says.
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
    return text_of(layout::spoken::first_mover(first_mover, persons_mark));
}

QString move(int cell, game::Mark mark, game::Side by) {
    return text_of(layout::spoken::move(cell, mark, by));
}

QString line(const game::Line& line) {
    return text_of(layout::spoken::line(line));
}

QString occupied(game::Mark mark) {
    return text_of(layout::spoken::occupied(mark));
}

} // namespace ui::spoken
