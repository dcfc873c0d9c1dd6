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
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &Announcer::announce);
}

Announcer::~Announcer() {
    for (const QAccessible::Id id : m_shown)
        QAccessible::deleteAccessibleInterface(id);
}

void Announcer::say(const QString& text) {
    m_pending << text;
    if (!m_held)
        m_timer.start(0);
}

void Announcer::say_now(const QString& text) {
    show(text);
}

void Announcer::say_first(const QString& text) {
    m_pending.prepend(text);
    if (!m_held)
        m_timer.start(0);
}

void Announcer::hold() {
    m_held = true;
    m_timer.stop();
}

void Announcer::release() {
    m_held = false;
    if (!m_pending.isEmpty())
        m_timer.start(0);
}

QList<QAccessibleInterface*> Announcer::announcements() const {
    QList<QAccessibleInterface*> shown;
    for (const QAccessible::Id id : m_shown)
        shown << QAccessible::accessibleInterface(id);
    return shown;
}

void Announcer::announce() {
    if (m_pending.isEmpty())
        return;
    const QString sentence = m_pending.join(QStringLiteral("。"));
    m_pending.clear();
    show(sentence);
}

void Announcer::show(const QString& sentence) {
    if (m_shown.size() == kKept) {
        QAccessible::deleteAccessibleInterface(m_shown.front());
        m_shown.pop_front();
    }
    auto* announcement = new Announcement{QAccessible::queryAccessibleInterface(this), sentence};
    m_shown.push_back(QAccessible::registerAccessibleInterface(announcement));
    QAccessibleEvent shown{announcement, QAccessible::ObjectShow};
    QAccessible::updateAccessibility(&shown);
}

} // namespace ui
