// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/owner/HandOverMessage.h"

#include <QString>

// The asking end of the channel: one request, one answer, waiting in place (no event loop needed).
namespace OwnerClient {

enum class Outcome
{
    Answered,    // `reply` holds the owner's answer
    Unreachable, // nobody listens at the socket
    NoAnswer,    // connected, but the owner hung up without an answer, or never took the whole request
    Silent,      // the whole request went out, but no answer came in time: the owner may do the work
};

struct Result
{
    Outcome outcome = Outcome::Unreachable;
    HandOverReply reply;
};

// Every wait is bounded: `connectTimeoutMs` for the connection, `replyTimeoutMs` for sending the
// request and reading its answer.
Result send(const QString& socketPath, const HandOverRequest& request, int connectTimeoutMs,
            int replyTimeoutMs);

} // namespace OwnerClient
