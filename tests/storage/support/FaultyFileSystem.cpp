// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/FaultyFileSystem.h"

#include "storage/LibraryStorageManager.h"

#include <cerrno>
#include <chrono>
#include <thread>

namespace {

// Reads, listings and existence checks are not changes: they never advance the change counter, and
// neither a read-only setting nor a counted fault refuses them. Only failKind can make admit turn
// them down.
bool isChange(FaultyFileSystem::Kind kind)
{
    using Kind = FaultyFileSystem::Kind;
    return kind == Kind::createDirectory || kind == Kind::writeFile || kind == Kind::writePatchFile ||
           kind == Kind::removeFile || kind == Kind::moveFile || kind == Kind::batchSync ||
           kind == Kind::placeFile || kind == Kind::syncDirectory;
}

// Each step asks the owning file system first, and the && keeps a refused step from ever reaching
// the real batch. The batch holds a plain reference to that file system, so it must not outlive
// it.
class FaultyBatch final : public FileBatch
{
public:
    FaultyBatch(FaultyFileSystem& faults, std::unique_ptr<FileBatch> real)
        : m_faults(faults), m_real(std::move(real))
    {}
    bool add(const RavloPatch& patch, const QString& name) override
    {
        return m_faults.admit(FaultyFileSystem::Kind::writePatchFile) && m_real->add(patch, name);
    }
    bool sync() override { return m_faults.admit(FaultyFileSystem::Kind::batchSync) && m_real->sync(); }
    bool place(const QString& name) override
    {
        return m_faults.admit(FaultyFileSystem::Kind::placeFile) && m_real->place(name);
    }
    bool syncDirectory() override
    {
        return m_faults.admit(FaultyFileSystem::Kind::syncDirectory) && m_real->syncDirectory();
    }

private:
    FaultyFileSystem& m_faults;
    std::unique_ptr<FileBatch> m_real;
};

class FaultyReader final : public DirectoryReader
{
public:
    FaultyReader(FaultyFileSystem& faults, std::unique_ptr<DirectoryReader> real)
        : m_faults(faults), m_real(std::move(real))
    {}
    RegularFileReader::Result readPresetFile(const QString& name) override
    {
        if (!m_faults.admit(FaultyFileSystem::Kind::readFile)) {
            // A refused read comes back as an ordinary I/O failure with EIO and no bytes, so the
            // caller takes its path for a file that exists but cannot be read.
            return RegularFileReader::Result{RegularFileReader::Outcome::readFailed, {}, EIO};
        }
        return m_real->readPresetFile(name);
    }

private:
    FaultyFileSystem& m_faults;
    std::unique_ptr<DirectoryReader> m_real;
};

} // namespace

void FaultyFileSystem::failNthChange(int n, bool forGood)
{
    std::lock_guard lock(m_mutex);
    // The relative n becomes an absolute position in the running count: after 7 changes, n = 2
    // stores 9.
    m_failAt = m_changes + n;
    m_failForGood = forGood;
}

void FaultyFileSystem::setReadOnly(bool readOnly)
{
    std::lock_guard lock(m_mutex);
    m_readOnly = readOnly;
}

void FaultyFileSystem::failKind(Kind kind, bool fail)
{
    std::lock_guard lock(m_mutex);
    if (fail) {
        m_failingKinds.insert(static_cast<int>(kind));
    } else {
        m_failingKinds.remove(static_cast<int>(kind));
    }
}

// Lifts only the faults. The counts, the hook, the watch setting, and any hold or delay on
// document writes stay as they were.
void FaultyFileSystem::clearFaults()
{
    std::lock_guard lock(m_mutex);
    m_failingKinds.clear();
    m_failAt = 0;
    m_failForGood = false;
    m_readOnly = false;
}

void FaultyFileSystem::followChanges(bool follow)
{
    std::lock_guard lock(m_mutex);
    m_follow = follow;
}

int FaultyFileSystem::calls(Kind kind) const
{
    std::lock_guard lock(m_mutex);
    return m_calls.value(static_cast<int>(kind));
}

int FaultyFileSystem::changes() const
{
    std::lock_guard lock(m_mutex);
    return m_changes;
}

void FaultyFileSystem::resetCounts()
{
    std::lock_guard lock(m_mutex);
    // m_changes stays, because m_failAt is a position in that count and a pending fault would
    // otherwise move.
    m_calls.clear();
}

void FaultyFileSystem::holdDocumentWrites(bool hold)
{
    {
        std::lock_guard lock(m_mutex);
        m_hold = hold;
    }
    // Notified after the mutex is released, so a held writer that wakes can take it at once.
    m_changed.notify_all();
}

int FaultyFileSystem::documentWritesStarted() const
{
    std::lock_guard lock(m_mutex);
    return m_documentWrites;
}

bool FaultyFileSystem::waitForDocumentWrites(int count, int timeoutMs) const
{
    std::unique_lock lock(m_mutex);
    // The predicate is tested before waiting, so a count already reached returns immediately;
    // false means the time ran out first.
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [&] { return m_documentWrites >= count; });
}

void FaultyFileSystem::setDocumentWriteDelay(std::chrono::milliseconds delay)
{
    std::lock_guard lock(m_mutex);
    m_documentDelay = delay;
}

std::optional<std::chrono::steady_clock::time_point> FaultyFileSystem::lastDocumentWriteStart() const
{
    std::lock_guard lock(m_mutex);
    return m_lastDocumentWrite;
}

void FaultyFileSystem::setBeforeOperation(std::function<void(Kind)> hook)
{
    std::lock_guard lock(m_mutex);
    m_beforeOperation = std::move(hook);
}

bool FaultyFileSystem::admit(Kind kind)
{
    std::function<void(Kind)> hook;
    {
        std::lock_guard lock(m_mutex);
        // The hook is copied under the lock but run outside it, since the mutex is not recursive
        // and a hook that asks this object for its counts would deadlock. Two threads may
        // therefore be in the hook at once.
        hook = m_beforeOperation;
    }
    if (hook) {
        hook(kind);
    }
    std::lock_guard lock(m_mutex);
    // Counted before any fault is checked, so calls() includes refused operations.
    ++m_calls[static_cast<int>(kind)];
    // Returning here leaves m_changes alone: an operation refused by its kind does not use up a
    // place in failNthChange's count.
    if (m_failingKinds.contains(static_cast<int>(kind))) {
        return false;
    }
    if (!isChange(kind)) {
        return true;
    }
    ++m_changes;
    if (m_readOnly) {
        return false;
    }
    // With m_failAt at 9, the 8th change passes and the 9th fails; the 10th passes again unless
    // m_failForGood is set.
    if (m_failAt != 0 && (m_changes == m_failAt || (m_failForGood && m_changes > m_failAt))) {
        return false;
    }
    return true;
}

FileExistence FaultyFileSystem::existence(const QString& path)
{
    // Called for the count and the hook; the answer does not alter the result.
    admit(Kind::existence);
    return m_real.existence(path);
}

bool FaultyFileSystem::createDirectory(const QString& path)
{
    return admit(Kind::createDirectory) && m_real.createDirectory(path);
}

bool FaultyFileSystem::writeFile(const QString& path, const QByteArray& data)
{
    // The gate comes before admit, so a fault set while the write is held still applies to it once
    // it is released.
    gateDocumentWrite(path);
    return admit(Kind::writeFile) && m_real.writeFile(path, data);
}

// Document writes, however they are made, are counted as writes of a file and can be held.
bool FaultyFileSystem::exchangeFile(const QString& path, const QByteArray& data,
                                    const std::function<bool(const QByteArray& old)>& keepOld,
                                    const QString& keptName, std::optional<DocumentStamp>* written)
{
    gateDocumentWrite(path);
    return admit(Kind::writeFile) && m_real.exchangeFile(path, data, keepOld, keptName, written);
}

void FaultyFileSystem::gateDocumentWrite(const QString& path)
{
    // The slash makes the whole file name match, so a longer name that merely ends the same way is
    // not held.
    if (path.endsWith(QLatin1Char('/') + LibraryStorageManager::kDocumentName)) {
        std::chrono::milliseconds delay{0};
        {
            std::unique_lock lock(m_mutex);
            // Counted before the wait below, so waitForDocumentWrites can return while this write
            // is still held.
            ++m_documentWrites;
            m_lastDocumentWrite = std::chrono::steady_clock::now();
            m_changed.notify_all();
            // Waiting gives up the mutex, so other operations and the test's own calls go on
            // meanwhile.
            m_changed.wait(lock, [this] { return !m_hold; });
            delay = m_documentDelay;
        }
        // Slept outside the lock, so a slow document write does not stall other threads.
        std::this_thread::sleep_for(delay);
    }
}

bool FaultyFileSystem::writePatchFile(const RavloPatch& patch, const QString& path)
{
    return admit(Kind::writePatchFile) && m_real.writePatchFile(patch, path);
}

std::optional<QByteArray> FaultyFileSystem::readFile(const QString& path)
{
    if (!admit(Kind::readFile)) {
        return std::nullopt;
    }
    return m_real.readFile(path);
}

bool FaultyFileSystem::removeFile(const QString& path)
{
    return admit(Kind::removeFile) && m_real.removeFile(path);
}

bool FaultyFileSystem::moveFile(const QString& from, const QString& to)
{
    return admit(Kind::moveFile) && m_real.moveFile(from, to);
}

std::optional<QStringList> FaultyFileSystem::listDirectory(const QString& directory)
{
    if (!admit(Kind::listDirectory)) {
        return std::nullopt;
    }
    return m_real.listDirectory(directory);
}

std::unique_ptr<DirectoryWatch> FaultyFileSystem::watchDirectory(const QString& directory)
{
    {
        std::lock_guard lock(m_mutex);
        // Checked only when a watch is requested; one already handed out is unaffected by a later
        // followChanges.
        if (!m_follow) {
            return nullptr;
        }
    }
    return m_real.watchDirectory(directory);
}

// Starting a batch is neither counted nor refused; faults apply to its steps.
std::unique_ptr<FileBatch> FaultyFileSystem::startBatch(const QString& directory)
{
    return std::make_unique<FaultyBatch>(*this, m_real.startBatch(directory));
}

std::unique_ptr<DirectoryReader> FaultyFileSystem::openDirectory(const QString& directory)
{
    return std::make_unique<FaultyReader>(*this, m_real.openDirectory(directory));
}
