#pragma once

#include <QLabel>

namespace ui {

// A label one character wide: its text stands one character to a line, read
// from top to bottom, each centred in the column. Qt's own wrapping keeps a
// character together with the punctuation after it, which would not fit.
class ColumnLabel final : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ui
