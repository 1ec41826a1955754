// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/owner/OwnerClient.h"

#include <QDeadlineTimer>
#include <QLocalSocket>

namespace OwnerClient {

// Sends one request over a local socket and blocks until a reply, a hang-up or the deadline. The
// outcome records how far the request got: Unreachable before a connection, NoAnswer once
// connected, Silent only after every byte was written, Answered when a reply decodes.
// LibraryOwnership::claim offers the request again after the first two but not after Silent, so
// these must stay distinct.
Result send(const QString& socketPath, const HandOverRequest& request, int connectTimeoutMs,
            int replyTimeoutMs)
{
    Result result;
    if (socketPath.isEmpty()) {
        return result;
    }
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(connectTimeoutMs)) {
        return result;
    }
    result.outcome = Outcome::NoAnswer;
    // Started after the connection, so connecting does not use up this time; writing and reading
    // share it.
    const QDeadlineTimer deadline(replyTimeoutMs);
    socket.write(HandOverMessage::frame(request));
    while (socket.bytesToWrite() > 0) {
        // An owner that does not read (stopped, or busy for good) fills the socket's buffer: the
        // request did not reach it whole, and closing here lets it go unread.
        if (deadline.hasExpired() ||
            !socket.waitForBytesWritten(int(qMax<qint64>(1, deadline.remainingTime())))) {
            return result;
        }
    }
    QByteArray buffer;
    for (;;) {
        buffer += socket.readAll();
        const std::optional<quint32> length = HandOverMessage::payloadLength(buffer);
        // A full header without a usable length cannot be waited out, so the outcome stays
        // NoAnswer.
        if (buffer.size() >= HandOverMessage::kHeaderSize && !length) {
            return result;
        }
        if (length && buffer.size() >= HandOverMessage::kHeaderSize + qsizetype(*length)) {
            const auto reply =
                HandOverMessage::replyFromPayload(buffer.mid(HandOverMessage::kHeaderSize, *length));
            if (reply) {
                result.outcome = Outcome::Answered;
                result.reply = *reply;
            }
            return result;
        }
        // Bytes that arrived just before the hang-up are still read first.
        if (socket.state() != QLocalSocket::ConnectedState) {
            if (socket.bytesAvailable() > 0) {
                continue;
            }
            return result;
        }
        if (deadline.hasExpired()) {
            if (socket.bytesAvailable() > 0) {
                continue;
            }
            result.outcome = Outcome::Silent;
            return result;
        }
        // The result is not needed: the next pass looks at the data, the connection and the
        // deadline again.
        socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
    }
}

} // namespace OwnerClient
