// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/owner/HandOverMessage.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <future>

// Points the private folder of the channel at a temporary folder for one test, so no socket is
// made outside it.
class PrivateRuntimeFolder
{
public:
    PrivateRuntimeFolder()
        : m_old(qgetenv("XDG_RUNTIME_DIR")), m_hadOld(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
    {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_folder.path()));
    }
    ~PrivateRuntimeFolder()
    {
        if (m_hadOld) {
            qputenv("XDG_RUNTIME_DIR", m_old);
        } else {
            qunsetenv("XDG_RUNTIME_DIR");
        }
    }
    QString path() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
    QByteArray m_old;
    bool m_hadOld;
};

// Runs `work` on another thread while this one serves the event loop, and gives its result.
template <typename Work> auto whileServing(Work work)
{
    auto future = std::async(std::launch::async, std::move(work));
    while (future.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return future.get();
}

inline HandOverRequest requestOf(HandOverRequest::Kind kind, QStringList paths)
{
    HandOverRequest request;
    request.kind = kind;
    request.paths = std::move(paths);
    return request;
}
