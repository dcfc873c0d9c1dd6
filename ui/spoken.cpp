/*
 * Turns a cell's UTF-8 name into Qt text.
 */
#include "ui/spoken.h"

#include "layout/cell_names.h"
#include "ui/text.h"

namespace ui::spoken {

QString cell_name(int cell, game::Mark mark) {
    return text_of(layout::cell_name(cell, mark));
}

} // namespace ui::spoken
