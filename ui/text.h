/*
 * Converts UTF-8 to Qt text by length, needing no terminator.
 */
#pragma once

#include <QString>
#include <string_view>

namespace ui {

inline QString text_of(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace ui
