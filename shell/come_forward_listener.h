#pragma once

#include <QObject>
#include <functional>

namespace shell {

// The running copy's side of the channel: calls `come_forward` for each
// request from a second start of this user's, with the activation token it
// brought (empty without one), and answers the second start when that says
// the game came forward. Anything else that connects is closed unread or
// after a few bytes.
class ComeForwardListener final : public QObject {
    Q_OBJECT

public:
    // `come_forward` answers whether the game came forward: not once it is ending.
    explicit ComeForwardListener(std::function<bool(const QByteArray&)> come_forward);
    ~ComeForwardListener() override;
    ComeForwardListener(const ComeForwardListener&) = delete;
    ComeForwardListener& operator=(const ComeForwardListener&) = delete;

    // Takes a listening socket of the single-copy claim, once the application exists.
    void listen(int channel);
    // No more requests: the game is ending. A second start that is still
    // waiting for its answer sees the channel close, and claims the game anew.
    void close();

private:
    void accept_connections(int channel);
    void take(int connection);

    std::function<bool(const QByteArray&)> m_come_forward;
    int m_open{0};
};

} // namespace shell
