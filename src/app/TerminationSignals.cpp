// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TerminationSignals.h"

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kSignals[3] = {SIGTERM, SIGHUP, SIGINT};

// Touched by the handler: a plain descriptor and a lock-free atomic are all it may use.
std::atomic<int> g_writeEnd{-1};
std::atomic<int> g_first{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void onTerminationSignal(int number)
{
    if (g_first.exchange(number) != 0) {
        // Already quitting: end now. The signal is blocked while its handler runs, so the default
        // action happens as soon as this returns.
        ::signal(number, SIG_DFL);
        ::raise(number);
        return;
    }
    const int savedErrno = errno;
    const int fd = g_writeEnd.load();
    if (fd >= 0) {
        const auto byte = static_cast<unsigned char>(number);
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent)
{
    if (g_writeEnd.load() >= 0) {
        m_error = QStringLiteral("signals are already watched by another object");
        return;
    }
    if (::pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        m_pipe[0] = m_pipe[1] = -1;
        return;
    }
    g_first.store(0);
    g_writeEnd.store(m_pipe[1]);
    m_notifier = new QSocketNotifier(m_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::onReadable);

    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    // Interrupted system calls go on: the rest of the program never sees EINTR from these.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int number : kSignals) {
        sigaddset(&action.sa_mask, number);
    }
    for (int i = 0; i < 3; ++i) {
        struct sigaction current = {};
        if (::sigaction(kSignals[i], nullptr, &current) != 0) {
            continue;
        }
        if (current.sa_handler == SIG_IGN) {
            // Whoever started us asked for this signal to be ignored (nohup, a background job).
            continue;
        }
        if (::sigaction(kSignals[i], &action, &m_previous[i]) == 0) {
            m_installed[i] = true;
            m_watching = true;
        } else {
            m_error = QString::fromLocal8Bit(std::strerror(errno));
        }
    }
}

TerminationSignals::~TerminationSignals()
{
    for (int i = 0; i < 3; ++i) {
        if (m_installed[i]) {
            ::sigaction(kSignals[i], &m_previous[i], nullptr);
        }
    }
    if (m_pipe[1] >= 0) {
        g_writeEnd.store(-1);
        ::close(m_pipe[1]);
        ::close(m_pipe[0]);
    }
}

QList<int> TerminationSignals::watched() const
{
    QList<int> out;
    for (int i = 0; i < 3; ++i) {
        if (m_installed[i]) {
            out << kSignals[i];
        }
    }
    return out;
}

void TerminationSignals::onReadable()
{
    unsigned char bytes[16];
    ssize_t got = 0;
    while ((got = ::read(m_pipe[0], bytes, sizeof bytes)) > 0) {
        for (ssize_t i = 0; i < got; ++i) {
            emit received(int(bytes[i]));
        }
    }
}
