/*
 * Text that does not start with a number gives 0, because from_chars then leaves value untouched.
 */
#include "game/mark.h"

#include <charconv>

namespace game {

int numeric_value(std::string_view text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace game
