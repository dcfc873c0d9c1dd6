/*
 * Puts the words of an announcement in a child node of its own, as the name of a static text,
 * while the announcement itself has no name. No widget stands behind the label, so it is
 * registered by hand; the announcement keeps its id, looks it up on request and deletes it when it
 * goes.
 */
#include "ui/announcement.h"

#include <utility>

namespace ui {

namespace {

class AnnouncementLabel final : public QAccessibleInterface {
public:
    AnnouncementLabel(QAccessibleInterface* parent, QString text)
        : m_parent{parent}, m_text{std::move(text)} {}

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_parent->window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return m_parent; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? m_text : QString{};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override { return {}; }

private:
    // Not owned: the announcement deletes its label in its destructor, so the parent outlives it.
    QAccessibleInterface* m_parent;
    QString m_text;
};

} // namespace

// The label receives a half-built parent, which is fine as it just stores the pointer.
Announcement::Announcement(QAccessibleInterface* parent, const QString& text)
    : m_parent{parent}, m_label{QAccessible::registerAccessibleInterface(new AnnouncementLabel{this, text})} {
}

Announcement::~Announcement() {
    // Registered nodes belong to Qt's cache; left there, the label would keep a dangling parent.
    QAccessible::deleteAccessibleInterface(m_label);
}

QWindow* Announcement::window() const {
    return m_parent->window();
}

QAccessibleInterface* Announcement::child(int index) const {
    return index == 0 ? QAccessible::accessibleInterface(m_label) : nullptr;
}

int Announcement::indexOfChild(const QAccessibleInterface* child) const {
    return child == QAccessible::accessibleInterface(m_label) ? 0 : -1;
}

} // namespace ui
