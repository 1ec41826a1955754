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

Claim claim(LibraryLock& lock, const HandOverRequest& request, std::chrono::milliseconds wait,
            std::chrono::milliseconds replyTimeout)
{
    return claim(
        lock, [&request] { return request; }, wait, replyTimeout);
}

Claim claim(LibraryLock& lock, const std::function<HandOverRequest()>& makeRequest,
            std::chrono::milliseconds wait, std::chrono::milliseconds replyTimeout)
{
    Claim result;
    std::optional<HandOverRequest> request;
    QDeadlineTimer deadline(wait);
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
        if (!request) {
            request = makeRequest();
            // Making it is not waiting for the holder.
            deadline.setRemainingTime(wait);
        }
        const OwnerClient::Result sent = OwnerClient::send(socket, *request, 1000, int(replyTimeout.count()));
        if (sent.outcome == OwnerClient::Outcome::Answered) {
            result.outcome = Outcome::HandedOver;
            result.reply = sent.reply;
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
