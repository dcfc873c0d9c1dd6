#pragma once

#include <QAccessibleInterface>

namespace ui {

// Stops what a screen reader is saying, so that what the game says next is
// heard at once rather than after the echo of the key that played the
// focused cell. Said before each sentence while a cell holds the focus.
void interrupt_the_reader(QAccessibleInterface* focused_cell);

} // namespace ui
