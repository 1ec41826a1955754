// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>
#include <chrono>
#include <memory>

class QSocketNotifier;

// Tells when the entries of the library folder changed, by anyone: a file written and closed,
// renamed into or out of it, made or removed. Changes are gathered until the folder has been quiet
// for a moment (a sync tool brings many files at once) and then told together. Where the kernel
// cannot watch the folder (a network file system, another system) the folder is looked at again
// every few seconds instead, with no names.
class FolderWatcher : public QObject
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kDefaultQuiet{300};
    static constexpr std::chrono::milliseconds kPollPeriod{3000};

    explicit FolderWatcher(const QString& directory, QObject* parent = nullptr);
    ~FolderWatcher() override;

    // Whether the kernel reports the folder's changes (else it is polled).
    bool watching() const { return m_fd >= 0; }
    void setQuietPeriod(std::chrono::milliseconds quiet) { m_quiet.setInterval(quiet); }

signals:
    // The names that changed since the last signal (this program's own temporary files left
    // out); `complete` false when some may have been missed (too many at once, or polling): the
    // caller then looks at the whole folder.
    void changed(const QSet<QString>& names, bool complete);

private:
    void readEvents();
    void flush();
    void startWatch();

    QString m_directory;
    int m_fd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QTimer m_quiet;
    QTimer m_poll;
    QSet<QString> m_names;
    bool m_complete = true;
};
