#pragma once

#include <QAccessible>
#include <QList>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <deque>

namespace ui {

// What a screen reader should say as the game changes, away from the focus:
// who moves first, each move and whose it is, the result, why a press was not
// played. Qt 6.4 reports a changed name with the object in place of the new
// text, and a screen reader reads an object's name when it comes to it, not
// when it was sent; so each thing said is an announcement of its own, never
// renamed, that shows once (see Announcement). The announcer itself is a
// status bar that never shows on screen, holding the latest announcements.
//
// What happens within one event is said as one sentence, in the order it
// happened. While the lot runs nothing is said; its outcome, once told, comes
// first, before whatever the person played meanwhile.
class Announcer final : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);
    ~Announcer() override;

    void say(const QString& text);
    // An answer to a key or press, said at once, even while the lot runs.
    void say_now(const QString& text);
    // Said before everything still waiting.
    void say_first(const QString& text);
    // Nothing is said from hold() to release().
    void hold();
    void release();

    // The announcements a screen reader may still read, oldest first.
    QList<QAccessibleInterface*> announcements() const;

private:
    void announce();
    void show(const QString& sentence);

    QStringList m_pending;
    bool m_held{false};
    QTimer m_timer;
    std::deque<QAccessible::Id> m_shown;
};

} // namespace ui
