#include "ui/announcer.h"

#include <QAccessible>

namespace ui {

namespace {

// Longer than a few of the lot's 20 ms ticks, short enough to follow at once.
constexpr int kLotSettlesMs = 150;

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

void Announcer::say(const QString& text) {
    m_pending << text;
    if (!m_timer.isActive())
        m_timer.start(0);
}

void Announcer::show_lot(const QString& text) {
    m_lot = text;
    m_timer.start(kLotSettlesMs);
}

void Announcer::announce() {
    QStringList sentence = m_pending;
    if (!m_lot.isEmpty())
        sentence.prepend(m_lot);
    m_lot.clear();
    m_pending.clear();
    setAccessibleName(sentence.join(QLatin1Char(' ')));
    QAccessibleEvent shown{this, QAccessible::ObjectShow};
    QAccessible::updateAccessibility(&shown);
}

} // namespace ui
