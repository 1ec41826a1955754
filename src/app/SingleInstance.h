// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/owner/LibraryLock.h"
#include "storage/owner/OwnerServer.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <chrono>
#include <optional>
#include <utility>

class ContentView;
class Ravlo_Library_ManagerApp;

// One running application per library: the first holds the library's lock for its whole run and
// listens for the others. Starting the application again hands its files (or the wish for a
// window) to the running one; `ravlo-prst library import` hands it the files to take into the
// library, which it does as a file drop onto the library pane does, saves, and answers with the
// counts; `library collection add|remove` hands it a change of a collection, made as one step of
// the library's history and saved before the answer.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    enum class Start
    {
        Owner,             // this run holds the library: open the windows here
        HandedOver,        // the running application took the files: this run ends (handOverReply())
        InUse,             // another program holds the library and cannot be reached
        Unlocked,          // the lock file cannot be used: run without it (errorString() says why)
        HandedOverUnknown, // the running application took the files but did not answer in time
    };

    // A hand-over opens at most this many windows; the files beyond are refused with a message.
    static constexpr int kMaxWindowsPerHandOver = 16;
    // The running application opens them at once; one that is stopped or stuck does not hold the
    // second start for the two minutes an import may take.
    static constexpr std::chrono::milliseconds kWindowsReplyTimeout{30000};

    explicit SingleInstance(Ravlo_Library_ManagerApp& app, QObject* parent = nullptr);
    // Pending saves are written before the lock is let go.
    ~SingleInstance() override;

    // Before the library is read: takes the lock, or offers `files` (absolute paths) to the
    // running application, for up to `wait`.
    Start claim(const QStringList& files, std::chrono::milliseconds wait);
    QString errorString() const { return m_error; }
    // The running application's answer to a start that handed over.
    HandOverReply handOverReply() const { return m_handOverReply; }
    bool isListening() const { return m_server.isListening(); }

    // What another program asked, answered through `answer` once done.
    void handle(const HandOverRequest& request, const OwnerServer::Answer& answer);

private:
    void runNext();
    void importInto(ContentView* window, const HandOverRequest& request, const OwnerServer::Answer& answer);
    // Why the import cannot start (a document that cannot be read, a backup that cannot be made);
    // nothing when it may.
    std::optional<QString> refusal(const HandOverRequest& request);
    ContentView* targetWindow() const;

    Ravlo_Library_ManagerApp& m_app;
    LibraryLock m_lock;
    OwnerServer m_server;
    QString m_error;
    HandOverReply m_handOverReply;
    // Imports and collection changes run one at a time, in the order they came: a progress
    // dialog's event loop may deliver the next request.
    QList<std::pair<HandOverRequest, OwnerServer::Answer>> m_imports;
    bool m_importing = false;
};
