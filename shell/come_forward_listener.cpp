#include "shell/come_forward_listener.h"

#include "shell/come_forward_channel.h"

#include <QLocalSocket>
#include <QTimer>
#include <sys/socket.h>
#include <unistd.h>

namespace shell {

namespace {

// A second start sends its request at once and goes; a connection that says
// nothing is closed after this long.
constexpr int kPatienceMs = 1000;
// More connections than this at once are not from second starts.
constexpr int kMostOpen = 8;

bool from_this_user(const QLocalSocket& socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) ==
               0 &&
           peer.uid == ::geteuid();
}

} // namespace

ComeForwardListener::ComeForwardListener(std::function<void()> come_forward)
    : m_come_forward{std::move(come_forward)} {
    // The socket is made owner-only, inside a directory that is the user's alone.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &ComeForwardListener::accept_connections);
}

QString ComeForwardListener::listen(const QString& directory) {
    const QString path = come_forward::channel_path(directory);
    QLocalServer::removeServer(path);
    if (m_server.listen(path))
        return {};
    return QStringLiteral("cannot listen for a second start at %1: %2").arg(path, m_server.errorString());
}

void ComeForwardListener::accept_connections() {
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        if (m_open >= kMostOpen || !from_this_user(*socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ++m_open;
        connect(socket, &QObject::destroyed, this, [this] { --m_open; });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // Never more than the request is read.
        socket->setReadBufferSize(static_cast<qint64>(come_forward::kRequest.size()));
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read_request(*socket); });
        QTimer::singleShot(kPatienceMs, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
    }
}

void ComeForwardListener::read_request(QLocalSocket& socket) {
    const auto request = come_forward::kRequest;
    const auto size = static_cast<qint64>(request.size());
    const QByteArray start = socket.peek(size);
    if (start.size() < size && QByteArrayView{request}.startsWith(start))
        return; // the rest is on its way
    const bool asked = start == QByteArrayView{request} && socket.bytesAvailable() == size;
    socket.abort();
    socket.deleteLater();
    if (asked)
        m_come_forward();
}

} // namespace shell
