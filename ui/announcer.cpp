#include "ui/announcer.h"

#include <QAccessible>

namespace ui {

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
    if (!m_lot_running && !m_timer.isActive())
        m_timer.start(0);
}

void Announcer::show_lot(const QString& text) {
    m_lot = text;
    m_lot_running = true;
    m_timer.stop();
}

void Announcer::lot_ended() {
    m_lot_running = false;
    m_timer.start(0);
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
