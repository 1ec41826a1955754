// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/owner/OwnerServer.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QVariant>
#include <cerrno>
#include <sys/socket.h>

namespace {

constexpr const char* kBufferProperty = "ravloHandOverBuffer";
constexpr const char* kTakenProperty = "ravloHandOverTaken";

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

} // namespace

OwnerServer::OwnerServer(Handler handler, QObject* parent)
    : QObject(parent), m_handler(std::move(handler)), m_server(new QLocalServer(this))
{
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &OwnerServer::onNewConnection);
}

OwnerServer::~OwnerServer()
{
    close();
}

bool OwnerServer::listen(const QString& socketPath)
{
    if (socketPath.isEmpty()) {
        return false;
    }
    QLocalServer::removeServer(socketPath);
    return m_server->listen(socketPath);
}

void OwnerServer::close()
{
    if (m_server->isListening()) {
        // Removes the socket file too: the next owner finds the name free.
        m_server->close();
    }
}

bool OwnerServer::isListening() const
{
    return m_server->isListening();
}

QString OwnerServer::errorString() const
{
    return m_server->errorString();
}

void OwnerServer::onNewConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        if (socket->bytesAvailable() > 0) {
            onReadyRead(socket);
        }
    }
}

void OwnerServer::onReadyRead(QLocalSocket* socket)
{
    if (socket->property(kTakenProperty).toBool()) {
        // One request per connection: anything after it is not read.
        socket->readAll();
        return;
    }
    QByteArray buffer = socket->property(kBufferProperty).toByteArray() + socket->readAll();
    const std::optional<quint32> length = HandOverMessage::payloadLength(buffer);
    if (buffer.size() >= HandOverMessage::kHeaderSize && !length) {
        socket->abort();
        return;
    }
    if (!length || buffer.size() < HandOverMessage::kHeaderSize + qsizetype(*length)) {
        socket->setProperty(kBufferProperty, buffer);
        return;
    }
    if (buffer.size() > HandOverMessage::kHeaderSize + qsizetype(*length)) {
        socket->abort();
        return;
    }
    socket->setProperty(kBufferProperty, QVariant());
    const auto request = HandOverMessage::requestFromPayload(buffer.mid(HandOverMessage::kHeaderSize));
    if (!request) {
        socket->abort();
        return;
    }
    if (socket->state() != QLocalSocket::ConnectedState || peerHasGone(*socket)) {
        // The asking program gave up before its request was read: it has reported a failure, so
        // the work is not done behind its back.
        return;
    }
    socket->setProperty(kTakenProperty, true);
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
