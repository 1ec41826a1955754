// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <csignal>

class QSocketNotifier;

// SIGTERM (logout, shutdown, `kill`), SIGHUP (the terminal went away) and SIGINT (Ctrl+C) become a
// signal of this object, delivered by the event loop, so the application can quit in order instead
// of losing what it has not written yet. The handler itself only writes one byte into a pipe that
// the event loop watches. A second such signal, once one has arrived, ends the process at once as
// that signal would by default: a quit that hangs can still be stopped. Signals ignored when the
// process started (`nohup` ignores SIGHUP) stay ignored. One object at a time per process.
class TerminationSignals : public QObject
{
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    // Puts back what the signals did before.
    ~TerminationSignals() override;

    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // False when the pipe or the handlers could not be set up (errorString() says why); the
    // signals then end the process as they always did.
    bool isWatching() const { return m_watching; }
    QString errorString() const { return m_error; }
    // The signals this object turns into received() (those not ignored at start).
    QList<int> watched() const;

signals:
    void received(int signalNumber);

private:
    void onReadable();

    int m_pipe[2] = {-1, -1};
    QSocketNotifier* m_notifier = nullptr;
    struct sigaction m_previous[3] = {};
    bool m_installed[3] = {};
    bool m_watching = false;
    QString m_error;
};
