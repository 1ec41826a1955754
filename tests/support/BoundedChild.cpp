// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/BoundedChild.h"

#include <cerrno>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

ChildOutcome runBoundedChild(const std::function<int()>& body, int timeoutSeconds)
{
    ChildOutcome outcome;
    const pid_t child = ::fork();
    if (child < 0) {
        return outcome;
    }
    if (child == 0) {
        // The default action of SIGALRM ends the child; nothing of the test's state is flushed.
        ::signal(SIGALRM, SIG_DFL);
        ::alarm(static_cast<unsigned>(timeoutSeconds));
        ::_exit(body() & 0xFF);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) {
        outcome.finished = true;
        outcome.exitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        outcome.signal = WTERMSIG(status);
        outcome.timedOut = outcome.signal == SIGALRM;
    }
    return outcome;
}
