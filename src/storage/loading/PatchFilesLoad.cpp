// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/loading/PatchFilesLoad.h"

#include "format/Diagnostics.h"
#include "format/SPresetFile.h"
#include "library/RavloLibrary.h"
#include "storage/FileSystem.h"
#include "storage/LibraryDirectoryAccess.h"
#include "storage/LibraryStorageManager.h"
#include "storage/loading/PatchFileChecksum.h"

#include <algorithm>
#include <cerrno>

namespace {

// Records taken by a thread at a time: few enough that the threads finish together, many enough
// that taking them costs nothing.
constexpr qsizetype kBatch = 32;

// Used when a read by whole path gave no bytes: what stands there now decides the kind. A regular
// file that exists but gave nothing counts as unreadable.
PatchFileProblem::Kind unreadableKind(FileExistence existence)
{
    switch (existence) {
    case FileExistence::none:
        return PatchFileProblem::Kind::missing;
    case FileExistence::directory:
        return PatchFileProblem::Kind::folder;
    case FileExistence::file:
        break;
    }
    return PatchFileProblem::Kind::unreadable;
}

} // namespace

// Each record has its outcome slot from the start, so threads can fill slots without a lock and
// the vector never moves. The size comes from m_records, as the parameter has been moved from;
// m_records must therefore be declared before m_outcomes.
PatchFilesLoad::PatchFilesLoad(FileSystem& fileSystem, const QString& directory, QList<Record> records,
                               Finished finished)
    : m_fileSystem(fileSystem), m_directory(directory), m_records(std::move(records)),
      m_finished(std::move(finished)), m_outcomes(static_cast<size_t>(m_records.size()))
{}

// The threads use this object's members, so they are joined before those go. After cancel() each
// one still finishes the batch it is in, which bounds the wait.
PatchFilesLoad::~PatchFilesLoad()
{
    cancel();
    for (std::thread& thread : m_threads) {
        if (thread.joinable()) {
            thread.join();
        }
    }
}

int PatchFilesLoad::defaultThreads()
{
    // hardware_concurrency() may be 0 when unknown, which gives 2 threads; 16 cores give 4.
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 2u, 4u));
}

void PatchFilesLoad::start(int threads)
{
    // With nothing to read no thread starts, and the callback runs on the caller's thread before
    // start() returns.
    if (m_records.isEmpty()) {
        {
            std::lock_guard lock(m_mutex);
            m_allRead = true;
        }
        if (m_finished) {
            m_finished();
        }
        return;
    }
    // No more threads than batches: a small library is read by one.
    const qsizetype batches = (m_records.size() + kBatch - 1) / kBatch;
    // 70 records make (70 + 31) / 32 = 3 batches, so three threads start even if four are allowed.
    // The inner max keeps the upper bound from falling below 1, as clamp requires.
    const int count = static_cast<int>(std::clamp<qsizetype>(batches, 1, std::max(threads, 1)));
    // Set before the first thread exists, since a quick one may count itself out before the loop
    // has started the others.
    m_running = count;
    m_threads.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        m_threads.emplace_back([this] { run(); });
    }
}

void PatchFilesLoad::run()
{
    // A handle of this thread's own: each file then costs an open relative to it, one read and a
    // close.
    const std::unique_ptr<DirectoryReader> reader = m_fileSystem.openDirectory(m_directory);
    for (;;) {
        // Looked at between batches only. Relaxed order is enough because the flag guards no other
        // data.
        if (m_cancelled.load(std::memory_order_relaxed)) {
            break;
        }
        // Each call hands out a different range: for 70 records the starts are 0, 32 and 64, and
        // the last range ends at 70. A thread that gets a start past the end leaves.
        const qsizetype first = m_next.fetch_add(kBatch);
        if (first >= m_records.size()) {
            break;
        }
        const qsizetype last = std::min(first + kBatch, m_records.size());
        for (qsizetype i = first; i < last; ++i) {
            m_outcomes[static_cast<size_t>(i)] = read(m_records.at(i), reader.get());
        }
        m_done.fetch_add(last - first, std::memory_order_relaxed);
    }
    // fetch_sub returns the count before the subtraction, so 1 means that no other thread is still
    // reading.
    if (m_running.fetch_sub(1) != 1) {
        return;
    }
    // The last thread out: everything the others wrote is seen by whoever waits on the mutex.
    {
        std::lock_guard lock(m_mutex);
        m_allRead = true;
    }
    m_finishedCondition.notify_all();
    // A cancelled load also sets m_allRead, so waiters are released, but the callback is skipped
    // and some outcomes may be blank. The callback runs on a worker thread and must not destroy
    // this object, as the thread would then join itself.
    if (!m_cancelled.load() && m_finished) {
        m_finished();
    }
}

void PatchFilesLoad::wait()
{
    std::unique_lock lock(m_mutex);
    // The condition covers a load that ended before this call as well as spurious wakeups. It
    // needs a start() to become true, and it may do so before the callback has run.
    m_finishedCondition.wait(lock, [this] { return m_allRead; });
}

void PatchFilesLoad::cancel()
{
    m_cancelled = true;
}

bool PatchFilesLoad::isFinished() const
{
    std::lock_guard lock(m_mutex);
    return m_allRead;
}

// The directory is listed once, by the first thread that misses a file; others wait on the mutex
// and then share the index by id. A failed listing is not tried again, because m_listed is set
// first.
QStringList PatchFilesLoad::otherFilesOf(PatchId id)
{
    std::lock_guard lock(m_listingMutex);
    if (!m_listed) {
        m_listed = true;
        if (const auto names = m_fileSystem.listDirectory(m_directory)) {
            for (const QString& name : *names) {
                if (const auto owner = LibraryStorageManager::patchIdOfFileName(name)) {
                    m_filesById[*owner].append(name);
                }
            }
        }
    }
    return m_filesById.value(id);
}

PatchFilesLoad::Attempt PatchFilesLoad::readNamed(DirectoryReader* reader, const QString& name)
{
    Attempt attempt;
    const QString path = m_directory + QLatin1Char('/') + name;
    // Without a directory reader every file is read by its whole path instead.
    if (!reader) {
        attempt.bytes = m_fileSystem.readFile(path);
        if (!attempt.bytes) {
            attempt.kind = unreadableKind(m_fileSystem.existence(path));
        }
        return attempt;
    }
    RegularFileReader::Result result = reader->readPresetFile(name);
    switch (result.outcome) {
    case RegularFileReader::Outcome::read:
        attempt.bytes = std::move(result.bytes);
        return attempt;
    case RegularFileReader::Outcome::cannotOpen:
        // Only ENOENT means missing; other errors, such as a refused permission, end as unreadable
        // with the reader's reason.
        if (result.error == ENOENT) {
            attempt.kind = PatchFileProblem::Kind::missing;
            return attempt;
        }
        break;
    case RegularFileReader::Outcome::notRegular:
        // Something else that is not a regular file, such as a pipe, ends as unreadable.
        if (m_fileSystem.existence(path) == FileExistence::directory) {
            attempt.kind = PatchFileProblem::Kind::folder;
            return attempt;
        }
        break;
    case RegularFileReader::Outcome::tooLarge:
        attempt.kind = PatchFileProblem::Kind::damaged;
        attempt.detail = result.reason();
        return attempt;
    case RegularFileReader::Outcome::readFailed:
        break;
    }
    attempt.kind = PatchFileProblem::Kind::unreadable;
    attempt.detail = result.reason();
    return attempt;
}

// Tries the expected name, then other files carrying the id, then parses and checks the bytes. The
// outcome leaves here with either a file or a problem. Log lines are kept in it, so that applyTo()
// can give them out in record order whichever thread finished first.
PatchFilesLoad::Outcome PatchFilesLoad::read(const Record& record, DirectoryReader* reader)
{
    Outcome outcome;
    const QString expectedName = LibraryStorageManager::patchFileName(record.id, record.name);
    const QString expected = m_directory + QLatin1Char('/') + expectedName;
    QString path = expected;
    const Attempt first = readNamed(reader, expectedName);
    std::optional<QByteArray> bytes = first.bytes;
    if (!bytes) {
        // A file whose rename did not happen (a failed rename, or a save that stopped between the
        // rename and the document) is still the patch's file: it carries the id.
        for (const QString& name : otherFilesOf(record.id)) {
            if (name == expectedName) {
                continue;
            }
            if (Attempt other = readNamed(reader, name); other.bytes) {
                bytes = std::move(other.bytes);
                path = m_directory + QLatin1Char('/') + name;
                break;
            }
        }
    }
    auto fail = [&](PatchFileProblem::Kind kind, const QString& where, const QString& detail) {
        outcome.problem =
            std::make_unique<PatchFileProblem>(PatchFileProblem{record.id, record.name, where, kind, detail});
    };
    // This asks whether any file was read, not whether it held bytes: a file of no bytes goes on
    // and is reported as empty below. The problem names the expected file and its error, even when
    // other names were tried.
    if (!bytes) {
        outcome.lines.append(QStringLiteral("Could not open ") +
                             LibraryDirectoryAccess::locationText(expected));
        fail(first.kind, expected, first.detail);
        return outcome;
    }

    Diagnostics::ThreadCapture capture;
    std::optional<SPresetFile> file = SPresetFile::fromData(*bytes);
    outcome.lines = capture.take();
    if (!file) {
        if (bytes->isEmpty()) {
            fail(PatchFileProblem::Kind::empty, path, QString());
        } else {
            fail(PatchFileProblem::Kind::damaged, path,
                 outcome.lines.isEmpty() ? QStringLiteral("not a preset file") : outcome.lines.constFirst());
        }
        return outcome;
    }
    // This has to come before the checksum, whose offset is summed over patches and userIRs by the
    // same index.
    if (file->patches.size() != 1 || file->userIRs.size() != 1) {
        outcome.lines.append(QStringLiteral("Not a one-patch file: ") +
                             LibraryDirectoryAccess::locationText(path));
        fail(PatchFileProblem::Kind::damaged, path,
             QStringLiteral("%1 patches where one is expected").arg(file->patches.size()));
        return outcome;
    }
    // The reader takes any bytes of the right sizes: a changed byte inside a block shows only in the
    // checksum, and loading it would give the patch a sound that is not its own.
    if (!PatchFileChecksum::matches(*file, *bytes)) {
        outcome.lines.append(QStringLiteral("Wrong checksum in ") +
                             LibraryDirectoryAccess::locationText(path));
        fail(PatchFileProblem::Kind::damaged, path, QStringLiteral("wrong checksum"));
        return outcome;
    }
    outcome.file = std::make_unique<SPresetFile>(std::move(*file));
    return outcome;
}

// Reads the outcomes without a lock, so the threads must be done: call it after wait() or from the
// callback.
PatchFilesLoad::Applied PatchFilesLoad::applyTo(RavloLibrary& library)
{
    Applied applied;
    for (size_t i = 0; i < m_outcomes.size(); ++i) {
        const Outcome& outcome = m_outcomes[i];
        for (const QString& line : outcome.lines) {
            Diagnostics::line(Diagnostics::Topic::storage, line);
        }
        // A problem is dropped if its patch has since left the library, while loaded counts every
        // file read. A slot that a cancelled load never reached has neither and is not counted.
        if (outcome.file) {
            ++applied.loaded;
        } else if (outcome.problem && library.indexOf(outcome.problem->id)) {
            applied.problems.append(*outcome.problem);
        }
    }
    QHash<PatchId, qsizetype> byId;
    bool hashed = false;
    library.attachBlocks([&](qsizetype index, const RavloPatch& patch) -> const SPresetFile* {
        // While the library keeps the order of the records, the index leads straight to the
        // outcome and no hash is needed.
        if (index < m_records.size() && m_records.at(index).id == patch.id) {
            return m_outcomes[static_cast<size_t>(index)].file.get();
        }
        // Built once, at the first patch out of place. If records 1, 2, 3 meet a library of 1, 3,
        // index 1 holds id 3 where the record has 2, and the hash leads to outcome 2. Records
        // without a file are left out, and the first of a repeated id wins.
        if (!hashed) {
            hashed = true;
            for (qsizetype j = 0; j < m_records.size(); ++j) {
                if (m_outcomes[static_cast<size_t>(j)].file && !byId.contains(m_records.at(j).id)) {
                    byId.insert(m_records.at(j).id, j);
                }
            }
        }
        const auto found = byId.constFind(patch.id);
        // The pointer is still owned by m_outcomes; null stands for a patch that has no file to
        // take blocks from.
        return found == byId.constEnd() ? nullptr : m_outcomes[static_cast<size_t>(*found)].file.get();
    });
    return applied;
}
