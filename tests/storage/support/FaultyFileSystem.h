// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "storage/FileSystem.h"
#include "storage/LocalFileSystem.h"

#include <QSet>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

// The real file system with faults on demand: the n-th changing operation from now fails (once, or
// for good), every change fails (a read-only medium), or every operation of some kinds fails. It
// counts the calls of each kind and can hold document writes until released, so a test can act
// while a save is in flight. Safe to use from the storage's worker and a test at once.
class FaultyFileSystem final : public FileSystem
{
public:
    enum class Kind
    {
        existence,
        createDirectory,
        writeFile,
        writePatchFile,
        readFile,
        removeFile,
        moveFile,
        listDirectory,
        // The steps of a batch of new patch files (adding one counts as writePatchFile).
        batchSync,
        placeFile,
        syncDirectory,
    };

    // The n-th (from 1) changing operation after this call fails; with forGood every later one too.
    void failNthChange(int n, bool forGood);
    void setReadOnly(bool readOnly);
    void failKind(Kind kind, bool fail = true);
    void clearFaults();
    // With true, directories are watched as the real file system watches them (off by default,
    // so that every save lists the directory and faults in listings show).
    void followChanges(bool follow);

    // Called before every operation (from whichever thread makes it), with its kind: a crash test
    // kills the process there.
    void setBeforeOperation(std::function<void(Kind)> hook);

    int calls(Kind kind) const;
    int changes() const;
    void resetCounts();

    // Document writes ("ravlolibrary.json") wait until release(); documentWritesStarted() counts them.
    void holdDocumentWrites(bool hold);
    int documentWritesStarted() const;
    // Waits (a bounded time) until at least `count` document writes have started.
    bool waitForDocumentWrites(int count, int timeoutMs = 10000) const;
    // Every document write takes at least this long (a slow disk).
    void setDocumentWriteDelay(std::chrono::milliseconds delay);
    // When the latest document write started.
    std::optional<std::chrono::steady_clock::time_point> lastDocumentWriteStart() const;

    FileExistence existence(const QString& path) override;
    bool createDirectory(const QString& path) override;
    bool writeFile(const QString& path, const QByteArray& data) override;
    bool exchangeFile(const QString& path, const QByteArray& data,
                      const std::function<bool(const QByteArray& old)>& keepOld, const QString& keptName,
                      std::optional<DocumentStamp>* written) override;
    bool writePatchFile(const RavloPatch& patch, const QString& path) override;
    std::optional<QByteArray> readFile(const QString& path) override;
    bool removeFile(const QString& path) override;
    bool moveFile(const QString& from, const QString& to) override;
    std::optional<QStringList> listDirectory(const QString& directory) override;
    std::unique_ptr<DirectoryWatch> watchDirectory(const QString& directory) override;
    std::unique_ptr<FileBatch> startBatch(const QString& directory) override;
    std::unique_ptr<DirectoryReader> openDirectory(const QString& directory) override;

    // Counts the call; false when it must fail. (Public for the batch and the reader it hands out.)
    bool admit(Kind kind);

private:
    // Counts a write of the library document and holds or slows it as the test asked.
    void gateDocumentWrite(const QString& path);
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    LocalFileSystem m_real;
    QHash<int, int> m_calls;
    QSet<int> m_failingKinds;
    int m_changes = 0;
    int m_failAt = 0; // 0: no counted fault
    bool m_failForGood = false;
    bool m_readOnly = false;
    bool m_follow = false;
    bool m_hold = false;
    int m_documentWrites = 0;
    std::chrono::milliseconds m_documentDelay{0};
    std::optional<std::chrono::steady_clock::time_point> m_lastDocumentWrite;
    std::function<void(Kind)> m_beforeOperation;
};
