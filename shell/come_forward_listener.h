#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <functional>

namespace shell {

// The running copy's side of the channel: calls `come_forward` for each
// request from a second start of this user's, with the activation token it
// brought (empty without one). Anything else that connects is closed unread
// or after a few bytes.
class ComeForwardListener final : public QObject {
    Q_OBJECT

public:
    explicit ComeForwardListener(std::function<void(const QByteArray&)> come_forward);
    ~ComeForwardListener() override;
    ComeForwardListener(const ComeForwardListener&) = delete;
    ComeForwardListener& operator=(const ComeForwardListener&) = delete;

    // Takes the listening socket of the single-copy claim, once the
    // application exists. Why it cannot listen, in one line, else empty.
    QString listen(int channel);
    // No more requests: the game is ending.
    void close();

private:
    void accept_connections();

    std::function<void(const QByteArray&)> m_come_forward;
    QLocalServer m_server;
    int m_open{0};
};

} // namespace shell
