// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/owner/HandOverMessage.h"

#include <QString>
#include <chrono>
#include <functional>

class LibraryLock;

// How a program that wants to write a library becomes its one writer, or gives its work to the
// program that is.
namespace LibraryOwnership {

enum class Outcome
{
    Owner,      // the lock is held: go on and do the work here
    HandedOver, // the owner did the work and answered (`reply`)
    InUse,      // another program held the lock all along and could not be reached
    Failed,     // the lock file cannot be used (`error`)
};

struct Claim
{
    Outcome outcome = Outcome::InUse;
    HandOverReply reply;
    QString error;
};

// A command-line run waits this long for the lock by default.
constexpr std::chrono::milliseconds kDefaultWait{5000};
// How long an owner that took a request may take to answer it (it may have a large library to
// load first).
constexpr std::chrono::milliseconds kReplyTimeout{120000};

// Tries the lock, and while another program holds it offers that program the request, again and
// again until `wait` has passed. An owner that dies while it holds the request releases the lock,
// which is then taken here.
Claim claim(LibraryLock& lock, const HandOverRequest& request, std::chrono::milliseconds wait,
            std::chrono::milliseconds replyTimeout = kReplyTimeout);

// The same, with a request that is costly to make (a folder's files read and checked): made once,
// and only when another program holds the lock.
Claim claim(LibraryLock& lock, const std::function<HandOverRequest()>& makeRequest,
            std::chrono::milliseconds wait, std::chrono::milliseconds replyTimeout = kReplyTimeout);

} // namespace LibraryOwnership
