#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <functional>

namespace shell {

// The running copy's side of the channel: listens beside the single-copy lock
// and calls `come_forward` for each request from a second start of this
// user's. Anything else that connects is closed unread or after a few bytes.
class ComeForwardListener final : public QObject {
    Q_OBJECT

public:
    explicit ComeForwardListener(std::function<void()> come_forward);
    ~ComeForwardListener() override;
    ComeForwardListener(const ComeForwardListener&) = delete;
    ComeForwardListener& operator=(const ComeForwardListener&) = delete;

    // Only for the copy that holds the lock, once the application exists:
    // whatever is at the channel's path is then left over from an earlier run
    // and is replaced. Why it cannot listen, in one line, else empty.
    QString listen(const QString& directory);

private:
    void accept_connections();

    std::function<void()> m_come_forward;
    QLocalServer m_server;
    int m_open{0};
};

} // namespace shell
