#pragma once

#include <QAccessible>
#include <QList>
#include <QString>
#include <QWidget>
#include <deque>

namespace ui {

// Where a screen reader hears what the narration says, away from the focus:
// who moves first, each move and whose it is, the result, why a press was not
// played. Qt 6.4 reports a changed name with the object in place of the new
// text, and a screen reader reads an object's name when it comes to it, not
// when it was sent; so each thing said is an announcement of its own, never
// renamed, that shows once (see Announcement). The announcer itself is a
// status bar that never shows on screen, holding the latest announcements.
class Announcer final : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);
    ~Announcer() override;

    // Said at once, as an announcement of its own.
    void say(const QString& sentence);

    // The announcements a screen reader may still read, oldest first.
    QList<QAccessibleInterface*> announcements() const;

private:
    std::deque<QAccessible::Id> m_shown;
};

} // namespace ui
