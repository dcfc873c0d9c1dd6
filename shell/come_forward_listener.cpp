#include "shell/come_forward_listener.h"

#include "shell/come_forward_channel.h"

#include <QLocalSocket>
#include <QTimer>

namespace shell {

namespace {

// A second start sends its request at once and goes; a connection that says
// nothing is closed after this long.
constexpr int kPatienceMs = 1000;
// More connections than this at once are not from second starts.
constexpr int kMostOpen = 8;

bool from_this_user(const QLocalSocket& socket) {
    return come_forward::peer_is_this_user(static_cast<int>(socket.socketDescriptor()));
}

// Whatever it sent is thrown away first, so that it never counts as a request;
// and it is not read again as it closes.
void drop(QLocalSocket& socket) {
    socket.readAll();
    QObject::disconnect(&socket, &QLocalSocket::disconnected, nullptr, nullptr);
    QObject::disconnect(&socket, &QLocalSocket::readyRead, nullptr, nullptr);
    socket.abort();
    socket.deleteLater();
}

void drop_unless_request_so_far(QLocalSocket& socket) {
    if (!come_forward::may_become_request(socket.peek(socket.bytesAvailable())))
        drop(socket);
}

} // namespace

ComeForwardListener::ComeForwardListener(std::function<void(const QByteArray&)> come_forward)
    : m_come_forward{std::move(come_forward)} {
    connect(&m_server, &QLocalServer::newConnection, this, &ComeForwardListener::accept_connections);
}

// The server's connections go with it, and each says it is disconnected as it
// goes: by then nothing of ours may answer, least of all by coming forward.
ComeForwardListener::~ComeForwardListener() {
    for (QLocalSocket* socket : m_server.findChildren<QLocalSocket*>())
        QObject::disconnect(socket, nullptr, this, nullptr);
}

QString ComeForwardListener::listen(int channel) {
    if (m_server.listen(channel))
        return {};
    return QStringLiteral("cannot listen for a second start: %1").arg(m_server.errorString());
}

void ComeForwardListener::close() {
    m_server.close();
}

void ComeForwardListener::accept_connections() {
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        if (m_open >= kMostOpen || !from_this_user(*socket)) {
            drop(*socket);
            continue;
        }
        ++m_open;
        connect(socket, &QObject::destroyed, this, [this] { --m_open; });
        // One byte more than the longest request is read, to tell it from anything longer.
        socket->setReadBufferSize(come_forward::kLongestRequest + 1);
        connect(socket, &QLocalSocket::readyRead, this, [socket] { drop_unless_request_so_far(*socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            // The request is the whole of what a second start sends before it goes.
            const auto activation_token = come_forward::activation_token_of(socket->readAll());
            socket->deleteLater();
            if (activation_token)
                m_come_forward(*activation_token);
        });
        QTimer::singleShot(kPatienceMs, socket, [socket] { drop(*socket); });
    }
}

} // namespace shell
