/*
 * Turns each sentence into a registered announcement, reports it as newly shown, and keeps the ids
 * of the latest sixteen, oldest first.
 */
#include "ui/announcer.h"

#include "ui/announcement.h"

namespace ui {

namespace {

// Enough for a screen reader that reads late to find what it was told: a
// whole game says fewer.
constexpr std::size_t kKept = 16;

} // namespace

Announcer::Announcer(QWidget* parent) : QWidget{parent} {
    setObjectName(QStringLiteral("Announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

Announcer::~Announcer() {
    for (const QAccessible::Id id : m_shown)
        QAccessible::deleteAccessibleInterface(id);
}

QList<QAccessibleInterface*> Announcer::announcements() const {
    QList<QAccessibleInterface*> shown;
    for (const QAccessible::Id id : m_shown)
        shown << QAccessible::accessibleInterface(id);
    return shown;
}

void Announcer::say(const QString& sentence) {
    // Room is made before adding, so the queue stays within its limit: the seventeenth sentence
    // drops the first.
    if (m_shown.size() == kKept) {
        QAccessible::deleteAccessibleInterface(m_shown.front());
        m_shown.pop_front();
    }
    auto* announcement = new Announcement{QAccessible::queryAccessibleInterface(this), sentence};
    m_shown.push_back(QAccessible::registerAccessibleInterface(announcement));
    // Sent last, once the announcement is registered and queued, so a reader that reacts at once
    // already finds it among the announcer's children.
    QAccessibleEvent shown{announcement, QAccessible::ObjectShow};
    QAccessible::updateAccessibility(&shown);
}

} // namespace ui
