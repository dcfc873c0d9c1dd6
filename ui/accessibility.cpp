#include "ui/accessibility.h"

#include "ui/announcer.h"
#include "ui/game_window.h"
#include "ui/picture_box.h"

#include <QAccessibleWidget>

namespace ui {

namespace {

class CellAccessible final : public QAccessibleWidget {
public:
    explicit CellAccessible(PictureBox* cell) : QAccessibleWidget{cell, QAccessible::Button} {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.disabled = !cell()->is_open();
        return state;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Description && !cell()->is_open())
            return QStringLiteral("现在不能下");
        return QAccessibleWidget::text(kind);
    }

    // A picture of a cell: no parts of its own.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }

    void doAction(const QString& action) override {
        if (action == pressAction())
            cell()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    PictureBox* cell() const { return static_cast<PictureBox*>(widget()); }
};

template <typename Widget>
bool is(const QString& class_name) {
    return class_name == QLatin1String(Widget::staticMetaObject.className());
}

} // namespace

void install_accessibility() {
    QAccessible::installFactory([](const QString& class_name, QObject* object) -> QAccessibleInterface* {
        if (!object->isWidgetType())
            return nullptr;
        auto* widget = static_cast<QWidget*>(object);
        if (is<PictureBox>(class_name))
            return new CellAccessible{static_cast<PictureBox*>(widget)};
        if (is<GameWindow>(class_name))
            return new QAccessibleWidget{widget, QAccessible::Window};
        if (is<Announcer>(class_name))
            return new QAccessibleWidget{widget, QAccessible::Notification};
        return nullptr;
    });
}

} // namespace ui
