// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/owner/HandOverMessage.h"

#include <QString>
#include <chrono>
#include <functional>
#include <optional>

class LibraryLock;

// How a program that wants to write a library becomes its one writer, or gives its work to the
// program that is.
namespace LibraryOwnership {

enum class Outcome
{
    Owner,             // the lock is held: go on and do the work here
    HandedOver,        // the owner did the work and answered (`reply`)
    HandedOverUnknown, // the owner took the request but did not answer in time: it may still do it
    InUse,             // another program held the lock all along and could not be reached
    Failed,            // the lock file cannot be used (`error`)
};

struct Claim
{
    Outcome outcome = Outcome::InUse;
    // The owner's answer; for a request sent in parts, the counts of every part answered so far.
    HandOverReply reply;
    QString error;
};

// A command-line run waits this long for the lock by default.
constexpr std::chrono::milliseconds kDefaultWait{5000};
// How long an owner that took a request may take to answer it by default (it may have a large
// library to load first).
constexpr std::chrono::milliseconds kReplyTimeout{120000};

struct Waits
{
    // For the lock, or for an owner that takes the request.
    std::chrono::milliseconds wait = kDefaultWait;
    // For the answer of an owner that took the request; nothing: the answer too must come within
    // `wait` of the start, so the whole claim never takes longer (`--wait SECONDS` given).
    std::optional<std::chrono::milliseconds> reply = kReplyTimeout;
};

// Tries the lock, and while another program holds it offers that program the request, again and
// again until `wait` has passed. An owner that dies while it holds the request releases the lock,
// which is then taken here. An import too large for one message goes in parts, one after another.
Claim claim(LibraryLock& lock, const HandOverRequest& request, Waits waits);

// The same, with a request that is costly to make (a folder's files read and checked): made once,
// and only when another program holds the lock.
Claim claim(LibraryLock& lock, const std::function<HandOverRequest()>& makeRequest, Waits waits);

inline Claim claim(LibraryLock& lock, const HandOverRequest& request, std::chrono::milliseconds wait,
                   std::chrono::milliseconds replyTimeout = kReplyTimeout)
{
    return claim(lock, request, Waits{wait, replyTimeout});
}

} // namespace LibraryOwnership
