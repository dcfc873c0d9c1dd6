#pragma once

#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace ui {

// What a screen reader should say as the game changes, away from the focus:
// the lot's outcome, each mark, the result. Qt 6.4 reports a changed name with
// the object in place of the new text, and Orca drops that; so the window
// speaks through this notification instead, which Orca presents on its own
// each time it shows, name and all. It never shows on screen: only its
// accessible "showing" event is sent.
//
// The lot's texts flicker every 20 ms; only the last, its outcome, is said,
// when the lot ends, and whatever happened meanwhile is said after it. What
// happens within one event is said as one sentence.
class Announcer final : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    void say(const QString& text);
    // The lot's text of now; the last is said when the lot ends.
    void show_lot(const QString& text);
    void lot_ended();

private:
    void announce();

    QString m_lot;
    bool m_lot_running{false};
    QStringList m_pending;
    QTimer m_timer;
};

} // namespace ui
