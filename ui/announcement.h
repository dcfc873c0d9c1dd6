#pragma once

#include <QAccessibleInterface>
#include <QString>

namespace ui {

// One thing said, as a screen reader finds it: a notification holding one
// label with the text. Each is made for its one text and never renamed, so a
// screen reader reading it late still reads what was said; its text lies in
// the label, where braille and a reader's message history look.
//
// Neither is a widget: nothing shows on screen. Registered with the toolkit's
// accessibility, they are deleted through it.
class Announcement final : public QAccessibleInterface {
public:
    Announcement(QAccessibleInterface* parent, const QString& text);
    ~Announcement() override;

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return m_parent; }
    QAccessibleInterface* child(int index) const override;
    int childCount() const override { return 1; }
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text) const override { return {}; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QAccessibleInterface* m_parent;
    QAccessible::Id m_label;
};

} // namespace ui
