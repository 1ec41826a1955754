// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/owner/LibraryOwnership.h"

#include "storage/owner/LibraryLock.h"
#include "storage/owner/OwnerChannel.h"
#include "storage/owner/OwnerClient.h"

#include <QDeadlineTimer>
#include <QThread>
#include <algorithm>
#include <optional>

namespace LibraryOwnership {

namespace {

constexpr qint64 kConnectTimeoutMs = 1000;
// The least a send is given, so a wait of 0 still asks an owner once.
constexpr qint64 kLeastSendMs = 50;

qint64 replyTimeoutMs(const Waits& waits, const QDeadlineTimer& deadline)
{
    if (waits.reply) {
        return waits.reply->count();
    }
    return std::max<qint64>(kLeastSendMs, deadline.remainingTime());
}

qint64 connectTimeoutMs(const Waits& waits, const QDeadlineTimer& deadline)
{
    return waits.reply ? kConnectTimeoutMs
                       : std::clamp<qint64>(deadline.remainingTime(), kLeastSendMs, kConnectTimeoutMs);
}

// The parts after the first, once the owner has answered it: each is its own import there.
void sendTheRest(const QString& socket, const QList<HandOverRequest>& parts, const Waits& waits,
                 const QDeadlineTimer& deadline, Claim& result)
{
    for (qsizetype n = 1; n < parts.size() && result.reply.exitCode == 0; ++n) {
        const OwnerClient::Result sent = OwnerClient::send(
            socket, parts[n], int(connectTimeoutMs(waits, deadline)), int(replyTimeoutMs(waits, deadline)));
        if (sent.outcome != OwnerClient::Outcome::Answered) {
            // The parts before were done; this one may be, or not.
            result.outcome = Outcome::HandedOverUnknown;
            return;
        }
        result.reply.added += sent.reply.added;
        result.reply.alreadyThere += sent.reply.alreadyThere;
        result.reply.exitCode = sent.reply.exitCode;
        result.reply.error = sent.reply.error;
    }
}

} // namespace

Claim claim(LibraryLock& lock, const HandOverRequest& request, Waits waits)
{
    return claim(
        lock, [&request] { return request; }, waits);
}

Claim claim(LibraryLock& lock, const std::function<HandOverRequest()>& makeRequest, Waits waits)
{
    Claim result;
    std::optional<QList<HandOverRequest>> parts;
    QDeadlineTimer deadline(waits.wait);
    const QString socket = OwnerChannel::socketPath(lock.directory());
    std::chrono::milliseconds pause{20};
    for (;;) {
        switch (lock.tryLock()) {
        case LibraryLock::State::Held:
            result.outcome = Outcome::Owner;
            return result;
        case LibraryLock::State::Failed:
        case LibraryLock::State::Unlocked:
            result.outcome = Outcome::Failed;
            result.error = lock.errorString();
            return result;
        case LibraryLock::State::Busy:
            break;
        }
        if (!parts) {
            parts = HandOverMessage::split(makeRequest());
            // Making it is not waiting for the holder.
            deadline.setRemainingTime(waits.wait);
        }
        const OwnerClient::Result sent =
            OwnerClient::send(socket, parts->constFirst(), int(connectTimeoutMs(waits, deadline)),
                              int(replyTimeoutMs(waits, deadline)));
        if (sent.outcome == OwnerClient::Outcome::Answered) {
            result.outcome = Outcome::HandedOver;
            result.reply = sent.reply;
            sendTheRest(socket, *parts, waits, deadline, result);
            return result;
        }
        if (sent.outcome == OwnerClient::Outcome::Silent) {
            // The owner has the request and may yet do the work: sending it again could do it twice.
            result.outcome = Outcome::HandedOverUnknown;
            return result;
        }
        if (deadline.hasExpired()) {
            // One last try: the holder may have let go while the request was on its way.
            if (lock.tryLock() == LibraryLock::State::Held) {
                result.outcome = Outcome::Owner;
                return result;
            }
            result.outcome = Outcome::InUse;
            return result;
        }
        // A command-line run holds the lock for moments, a starting application until it listens:
        // short pauses first, then calmer ones.
        QThread::msleep(
            static_cast<unsigned long>(std::min<qint64>(pause.count(), deadline.remainingTime())));
        pause = std::min(pause * 2, std::chrono::milliseconds(200));
    }
}

} // namespace LibraryOwnership
