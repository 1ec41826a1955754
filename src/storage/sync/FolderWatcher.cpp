// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/sync/FolderWatcher.h"

#include "storage/durable/CheckedWrites.h"

#include <QFile>
#include <QSocketNotifier>
#include <cstring>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <sys/inotify.h>
#include <unistd.h>
#endif

// Both timers are connected before startWatch() chooses the source: kernel events that restart
// m_quiet, or m_poll.
FolderWatcher::FolderWatcher(const QString& directory, QObject* parent)
    : QObject(parent), m_directory(directory)
{
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(kDefaultQuiet);
    connect(&m_quiet, &QTimer::timeout, this, &FolderWatcher::flush);
    m_poll.setInterval(kPollPeriod);
    connect(&m_poll, &QTimer::timeout, this, [this] {
        // A poll has no names, so without this flush() would find nothing to tell and return
        // silently.
        m_complete = false;
        flush();
    });
    startWatch();
}

FolderWatcher::~FolderWatcher()
{
    // The notifier must go before its descriptor is closed, or it would go on watching a closed
    // number.
    m_notifier.reset();
#ifdef Q_OS_LINUX
    if (m_fd >= 0) {
        ::close(m_fd);
    }
#endif
}

void FolderWatcher::startWatch()
{
#ifdef Q_OS_LINUX
    // Non-blocking, so that readEvents() can read until nothing is left without stalling the event
    // loop.
    m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // Written and closed, renamed in or out, made or removed: a sync tool's write ends with a
    // rename, an editor's with a close.
    const uint32_t events = IN_CLOSE_WRITE | IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                            IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
    if (m_fd >= 0 && inotify_add_watch(m_fd, QFile::encodeName(m_directory).constData(), events) < 0) {
        ::close(m_fd);
        // Makes watching() false, keeps the destructor from closing the descriptor again and lets
        // the polling below start.
        m_fd = -1;
    }
    if (m_fd >= 0) {
        m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
        connect(m_notifier.get(), &QSocketNotifier::activated, this, &FolderWatcher::readEvents);
        return;
    }
#endif
    m_poll.start();
}

void FolderWatcher::readEvents()
{
#ifdef Q_OS_LINUX
    alignas(inotify_event) char buffer[16 * 1024];
    for (;;) {
        const ssize_t length = ::read(m_fd, buffer, sizeof buffer);
        if (length < 0 && errno == EINTR) {
            continue;
        }
        if (length <= 0) {
            break;
        }
        // Records vary in length: a 16-byte header, then event.len bytes of null-padded name. With
        // a len of 32 the next record starts 48 bytes on.
        for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= length;) {
            inotify_event event;
            std::memcpy(&event, buffer + at, sizeof event);
            const char* const name = buffer + at + sizeof(inotify_event);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event.len);
            // Events were dropped, or the folder itself was moved or removed, so the names
            // gathered no longer tell everything.
            if (event.mask & (IN_Q_OVERFLOW | IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED)) {
                m_complete = false;
                continue;
            }
            if (event.len == 0) {
                continue;
            }
            const QByteArray bytes(name, qstrnlen(name, event.len));
            // This program's own temporary files come and go with every save.
            if (bytes.startsWith(CheckedWrites::kTemporaryPrefix)) {
                continue;
            }
            m_names.insert(QFile::decodeName(bytes));
        }
    }
    if (!m_names.isEmpty() || !m_complete) {
        // Starting a running timer begins its wait again: with 300 ms, changes at 0 and 200 ms are
        // told together at about 500 ms.
        m_quiet.start();
    }
#endif
}

void FolderWatcher::flush()
{
    if (m_names.isEmpty() && m_complete) {
        return;
    }
    // Both are reset before the signal, so whatever is gathered while a slot runs belongs to the
    // next one.
    const QSet<QString> names = std::exchange(m_names, {});
    const bool complete = std::exchange(m_complete, true);
    emit changed(names, complete);
}
