// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/owner/OwnerServer.h"

#include <QFile>
#include <QLocalSocket>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QVariant>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr const char* kBufferProperty = "ravloHandOverBuffer";
constexpr const char* kTakenProperty = "ravloHandOverTaken";
constexpr int kBacklog = 64;

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Whether the other end has closed, even when the socket has not noticed yet: the end of the
// stream waits in the kernel behind the bytes already read.
bool peerHasGone(const QLocalSocket& socket)
{
    const auto fd = static_cast<int>(socket.socketDescriptor());
    if (fd < 0) {
        return true;
    }
    char byte = 0;
    const ssize_t peeked = ::recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return peeked == 0 || (peeked < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
}

// The socket folder is private already; the check is for a program of another user that reached
// the socket all the same (a folder opened by mistake, a descriptor passed on).
bool isOwnUser(int fd)
{
    ucred peer{};
    socklen_t length = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && length == sizeof peer &&
           peer.uid == ::geteuid();
}

// Errors that say the process or the system is short of something for now: accepting again a
// moment later may work.
bool isShortage(int error)
{
    return error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM;
}

} // namespace

OwnerServer::OwnerServer(Handler handler, QObject* parent)
    : QObject(parent), m_handler(std::move(handler)), m_retry(new QTimer(this))
{
    m_retry->setSingleShot(true);
    m_retry->setInterval(kAcceptRetryDelay);
    connect(m_retry, &QTimer::timeout, this, [this] {
        if (m_notifier) {
            m_notifier->setEnabled(true);
            acceptPending();
        }
    });
}

OwnerServer::~OwnerServer()
{
    close();
}

bool OwnerServer::listen(const QString& socketPath)
{
    close();
    m_error.clear();
    if (socketPath.isEmpty()) {
        m_error = QStringLiteral("no private folder for the socket");
        return false;
    }
    const QByteArray native = QFile::encodeName(socketPath);
    sockaddr_un address{};
    if (size_t(native.size()) >= sizeof address.sun_path) {
        m_error = QStringLiteral("the socket path %1 is too long").arg(socketPath);
        return false;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    struct stat status
    {};
    // Only a socket is taken away: anything else at the name is not ours to remove.
    if (::lstat(native.constData(), &status) == 0 && S_ISSOCK(status.st_mode)) {
        ::unlink(native.constData());
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        m_error = errnoText(errno);
        return false;
    }
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(native.constData(), 0600) != 0 || ::listen(fd, kBacklog) != 0) {
        m_error = QStringLiteral("cannot listen at %1: %2").arg(socketPath, errnoText(errno));
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_path = socketPath;
    m_notifier = new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &OwnerServer::acceptPending);
    return true;
}

void OwnerServer::close()
{
    if (m_fd < 0) {
        return;
    }
    delete m_notifier;
    m_notifier = nullptr;
    m_retry->stop();
    ::close(m_fd);
    m_fd = -1;
    // The next owner finds the name free.
    ::unlink(QFile::encodeName(m_path).constData());
    m_path.clear();
}

void OwnerServer::acceptPending()
{
    while (m_fd >= 0) {
        const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd >= 0) {
            serve(fd);
            continue;
        }
        const int error = errno;
        if (error == EINTR || error == ECONNABORTED || error == EPROTO) {
            continue;
        }
        if (isShortage(error)) {
            // The connection waits in the backlog; the notifier would fire again at once, so it
            // rests until the retry.
            m_notifier->setEnabled(false);
            m_retry->start();
        }
        return; // EAGAIN: nothing more waits
    }
}

void OwnerServer::serve(int fd)
{
    if (!isOwnUser(fd) || m_connections >= kMaxConnections) {
        ::close(fd);
        return;
    }
    auto* socket = new QLocalSocket(this);
    if (!socket->setSocketDescriptor(qintptr(fd), QLocalSocket::ConnectedState, QIODevice::ReadWrite)) {
        ::close(fd);
        delete socket;
        return;
    }
    // Qt's own buffer holds no more than one whole frame and the byte that shows it is too long.
    socket->setReadBufferSize(HandOverMessage::kHeaderSize + qint64(HandOverMessage::kMaxPayload) + 1);
    ++m_connections;
    connect(socket, &QObject::destroyed, this, [this] { --m_connections; });
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
    // A request that does not arrive whole in time holds its place no longer.
    auto* deadline = new QTimer(socket);
    deadline->setObjectName(QStringLiteral("messageDeadline"));
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    deadline->start(kMessageTimeout);
    if (socket->bytesAvailable() > 0) {
        onReadyRead(socket);
    }
}

void OwnerServer::onReadyRead(QLocalSocket* socket)
{
    if (socket->property(kTakenProperty).toBool()) {
        // One request per connection: anything after it is not read.
        socket->readAll();
        return;
    }
    const auto drop = [socket] {
        socket->abort();
        socket->deleteLater();
    };
    QByteArray buffer = socket->property(kBufferProperty).toByteArray();
    // Taken out, so the bytes appended below go into the buffer itself instead of a copy of all
    // that came before (a message trickled in small pieces would be copied once per piece).
    socket->setProperty(kBufferProperty, QVariant());
    const std::optional<quint32> announced = HandOverMessage::payloadLength(buffer);
    // Never more than the frame announces, so a connection holds at most one frame's bytes.
    const qint64 wanted = announced ? HandOverMessage::kHeaderSize + qint64(*announced) + 1 - buffer.size()
                                    : HandOverMessage::kHeaderSize - buffer.size();
    buffer += socket->read(qMax<qint64>(1, wanted));
    const std::optional<quint32> length = HandOverMessage::payloadLength(buffer);
    if (buffer.size() >= HandOverMessage::kHeaderSize && !length) {
        drop();
        return;
    }
    if (!length || buffer.size() < HandOverMessage::kHeaderSize + qsizetype(*length)) {
        socket->setProperty(kBufferProperty, buffer);
        if (socket->bytesAvailable() > 0) {
            onReadyRead(socket);
        }
        return;
    }
    if (buffer.size() > HandOverMessage::kHeaderSize + qsizetype(*length) || socket->bytesAvailable() > 0) {
        drop();
        return;
    }
    const auto request = HandOverMessage::requestFromPayload(buffer.mid(HandOverMessage::kHeaderSize));
    if (!request) {
        drop();
        return;
    }
    if (socket->state() != QLocalSocket::ConnectedState || peerHasGone(*socket)) {
        // The asking program gave up before its request was read: it has reported a failure, so
        // the work is not done behind its back.
        drop();
        return;
    }
    socket->setProperty(kTakenProperty, true);
    if (auto* deadline = socket->findChild<QTimer*>(QStringLiteral("messageDeadline"))) {
        // The work may take long; the asking program bounds its own wait.
        deadline->stop();
    }
    const QPointer<QLocalSocket> guarded(socket);
    m_handler(*request, [guarded](const HandOverReply& reply) {
        if (!guarded || guarded->state() != QLocalSocket::ConnectedState) {
            return; // the asking program gave up waiting
        }
        guarded->write(HandOverMessage::frame(reply));
        guarded->flush();
        guarded->disconnectFromServer(); // after the bytes written
    });
}
