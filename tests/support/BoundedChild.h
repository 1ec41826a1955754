// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

// Runs a piece of a test in a forked child process that is killed when it takes longer than the
// given time, so a call that would block forever or read an endless input until memory runs out
// fails the test instead of hanging or killing the test program.
struct ChildOutcome
{
    bool finished = false; // the body returned; exitCode holds its result
    bool timedOut = false;
    int exitCode = -1;
    int signal = 0;
};

ChildOutcome runBoundedChild(const std::function<int()>& body, int timeoutSeconds = 10);
