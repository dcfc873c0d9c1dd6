#include "ui/reader_interrupt.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace ui {

namespace {

// An object on the accessibility bus: the connection's name and its path.
struct Reference {
    QString service;
    QDBusObjectPath path;
};

QDBusArgument& operator<<(QDBusArgument& argument, const Reference& reference) {
    argument.beginStructure();
    argument << reference.service << reference.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, Reference& reference) {
    argument.beginStructure();
    argument >> reference.service >> reference.path;
    argument.endStructure();
    return argument;
}

} // namespace

} // namespace ui

Q_DECLARE_METATYPE(ui::Reference)

namespace ui {

namespace {

// Where Qt puts each object on the bus, by its accessibility id.
constexpr QLatin1StringView kObjectPath{"/org/a11y/atspi/accessible/"};

QString path_of(QAccessibleInterface* object) {
    return kObjectPath + QString::number(QAccessible::uniqueId(object));
}

} // namespace

// Orca 43 queues what the game says behind its echo of the key just pressed
// (空格, a second of speech), and stops speaking at the next key: at a key a
// second nothing of a move's news was heard. Orca stops speaking when the
// board's active cell changes while the focused cell's name is not the one it
// read, as once a mark is drawn in it; on a cell it has read as it is, the
// event changes nothing. Qt 6.4 sends no such event: the board sends it
// itself, on Qt's own connection to the accessibility bus, so it comes before
// the news.
void interrupt_the_reader(QAccessibleInterface* focused_cell) {
    const QDBusConnection bus{QStringLiteral("a11y")};
    if (!bus.isConnected())
        return;
    static const QMetaType reference_type = qDBusRegisterMetaType<Reference>();
    Q_UNUSED(reference_type);
    const Reference cell{bus.baseService(), QDBusObjectPath{path_of(focused_cell)}};
    const Reference application{bus.baseService(), QDBusObjectPath{kObjectPath + QLatin1StringView{"root"}}};
    QDBusMessage changed = QDBusMessage::createSignal(path_of(focused_cell->parent()),
                                                      QStringLiteral("org.a11y.atspi.Event.Object"),
                                                      QStringLiteral("ActiveDescendantChanged"));
    changed << QString{} << 0 << 0 << QVariant::fromValue(QDBusVariant{QVariant::fromValue(cell)})
            << QVariant::fromValue(application);
    bus.send(changed);
}

} // namespace ui
