#pragma once

#include <QString>
#include <ostream>

// A QString in a failure message as the sentence it holds, in UTF-8, rather
// than as a list of 2-byte objects; a QStringList prints each through it.
// Found by its argument's namespace, which is none.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
