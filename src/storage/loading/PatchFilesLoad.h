// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "format/SPresetFile.h"
#include "library/PatchId.h"
#include "storage/loading/PatchFileProblem.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class DirectoryReader;
class FileSystem;
class RavloLibrary;

// Reads the patch files of a library document: for each record, the file named after its id and
// name (or, when that cannot be read, another file carrying its id), parsed and checked. Runs on
// threads of its own so the window stays usable while a large library comes in; it touches only
// the file system (whose operations are safe from any thread), never the library or the storage.
class PatchFilesLoad
{
public:
    struct Record
    {
        PatchId id = 0;
        QString name;
    };
    struct Outcome
    {
        // The one-patch file, when it loaded. Both held by pointer: a large library's outcomes
        // are made at once, before any file is read.
        std::unique_ptr<SPresetFile> file;
        std::unique_ptr<PatchFileProblem> problem;
        // The diagnostic lines of this record, printed in document order once the load is applied.
        QList<QString> lines;
    };
    // Called once, on a reading thread, when the last record has been read (not after cancel()).
    using Finished = std::function<void()>;

    PatchFilesLoad(FileSystem& fileSystem, const QString& directory, QList<Record> records,
                   Finished finished = {});
    // Stops the threads (what they have not read stays unread) and waits for them.
    ~PatchFilesLoad();
    PatchFilesLoad(const PatchFilesLoad&) = delete;
    PatchFilesLoad& operator=(const PatchFilesLoad&) = delete;

    // Two to four threads: reading many small files gains from a few requests in flight, and the
    // parsing spreads over the cores; more only compete with the window for the processor.
    static int defaultThreads();
    void start(int threads = defaultThreads());
    // Returns once every record has been read (or the load was cancelled).
    void wait();
    void cancel();
    bool isFinished() const;

    qsizetype total() const { return m_records.size(); }
    // Records read so far (any thread).
    qsizetype done() const { return m_done.load(std::memory_order_relaxed); }
    const QList<Record>& records() const { return m_records; }
    // Complete once wait() has returned; one per record, in document order.
    std::vector<Outcome>& outcomes() { return m_outcomes; }

    // The whole reading of one record, through the thread's directory handle if there is one.
    Outcome read(const Record& record, DirectoryReader* reader);

    struct Applied
    {
        int loaded = 0; // records whose file loaded
        // The records still in the library whose file did not, in document order.
        QList<PatchFileProblem> problems;
    };
    // Once wait() has returned, on the library's thread: prints every record's lines in document
    // order and gives the blocks to the library's patches, found by position or else by id (the
    // library may have changed while the files were read).
    Applied applyTo(RavloLibrary& library);

private:
    struct Attempt
    {
        std::optional<QByteArray> bytes;
        PatchFileProblem::Kind kind = PatchFileProblem::Kind::missing;
        QString detail;
    };
    Attempt readNamed(DirectoryReader* reader, const QString& name);
    void run();
    // The names of the directory's patch files that carry the id, listed once per load.
    QStringList otherFilesOf(PatchId id);

    FileSystem& m_fileSystem;
    QString m_directory;
    QList<Record> m_records;
    Finished m_finished;
    std::vector<Outcome> m_outcomes;
    std::vector<std::thread> m_threads;
    std::atomic<qsizetype> m_next{0};
    std::atomic<qsizetype> m_done{0};
    std::atomic<bool> m_cancelled{false};
    std::atomic<int> m_running{0};

    mutable std::mutex m_mutex;
    std::condition_variable m_finishedCondition;
    bool m_allRead = false; // guarded by m_mutex

    std::mutex m_listingMutex;
    bool m_listed = false;
    QHash<PatchId, QStringList> m_filesById; // guarded by m_listingMutex
};
