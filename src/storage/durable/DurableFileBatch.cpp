// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/durable/DurableFileBatch.h"

#include "format/Diagnostics.h"
#include "storage/durable/CheckedWrites.h"
#include "storage/durable/PatchFileBytes.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

// Writes patches as files into one directory and makes them durable together. add() encodes and
// writes each file, sync() is the barrier, and place() accepts a name only once that barrier has
// held. Until then the destructor counts a created file as abandoned and unlinks it.
// m_holdingFiles selects how sync() works, while m_synced closes add() and opens place().
DurableFileBatch::DurableFileBatch(const QString& directory) : m_directory(directory) {}

DurableFileBatch::~DurableFileBatch()
{
    for (const Staged& staged : std::as_const(m_staged)) {
        if (staged.fd >= 0) {
            ::close(staged.fd);
        }
        // The unlink needs the directory's descriptor, which is still open here because members
        // are destroyed after this body.
        if (!staged.placed && staged.created) {
            ::unlinkat(m_directory.fd(), staged.fileName.constData(), 0);
        }
    }
}

void DurableFileBatch::closeHeldFiles()
{
    for (Staged& staged : m_staged) {
        if (staged.fd >= 0) {
            // On Linux the descriptor is released even when close() reports EINTR, so that is
            // neither a failure nor a reason to try again. Any other error makes place() refuse
            // this one file.
            if (::close(staged.fd) != 0 && errno != EINTR) {
                staged.failed = true;
            }
            // The number may soon belong to another file; -1 keeps the destructor from closing it
            // again.
            staged.fd = -1;
        }
    }
    m_holdingFiles = false;
}

bool DurableFileBatch::add(const RavloPatch& patch, const QString& name)
{
    const auto bytes = PatchFileBytes::encode(patch);
    // A name is staged once, and nothing joins after a successful sync(), since that barrier would
    // not cover it.
    if (!bytes || !m_directory.isOpen() || m_staged.contains(name) || m_synced) {
        Diagnostics::line(Diagnostics::Topic::storage, "File write error");
        return false;
    }
    Staged staged;
    staged.fileName = QFile::encodeName(name);
    const CheckedWrites::NewFile written = CheckedWrites::writeNew(m_directory.fd(), staged.fileName, *bytes,
                                                                   m_holdingFiles ? &staged.fd : nullptr);
    if (written == CheckedWrites::NewFile::failed || written == CheckedWrites::NewFile::differentThere) {
        // Logging may change errno, so the caller gets back the value left by the write.
        const int error = errno;
        if (written == CheckedWrites::NewFile::differentThere) {
            Diagnostics::line(Diagnostics::Topic::storage, "Another file stands at " + name.toStdString() +
                                                               ": it is kept, not written over");
        }
        Diagnostics::line(Diagnostics::Topic::storage, "File write error");
        errno = error;
        return false;
    }
    staged.created = written == CheckedWrites::NewFile::written;
    m_staged.insert(name, staged);
    // The 17th file is the first past the limit of 16: all 17 are closed, and later files are
    // written without keeping a descriptor.
    if (m_holdingFiles && m_staged.size() > kSyncEachLimit) {
        closeHeldFiles();
    }
    return true;
}

bool DurableFileBatch::sync()
{
    if (!m_directory.isOpen()) {
        return false;
    }
    if (m_holdingFiles) {
        bool ok = true;
        // One failure does not end the loop, but it leaves m_synced false, so no file of the batch
        // can be placed.
        for (Staged& staged : m_staged) {
            if (staged.fd >= 0 && ::fdatasync(staged.fd) != 0) {
                ok = false;
            }
        }
        closeHeldFiles();
        m_synced = ok;
    } else {
        m_synced = CheckedWrites::syncFileSystem(m_directory.fd());
    }
    return m_synced;
}

bool DurableFileBatch::place(const QString& name)
{
    const auto found = m_staged.find(name);
    if (!m_synced || found == m_staged.end() || found->failed || found->placed) {
        return false;
    }
    // The file already has its final name; this mark only keeps the destructor from removing it.
    found->placed = true;
    return true;
}

bool DurableFileBatch::created(const QString& name) const
{
    const auto found = m_staged.constFind(name);
    return found != m_staged.constEnd() && found->created;
}

bool DurableFileBatch::syncDirectory()
{
    return m_directory.isOpen() && CheckedWrites::syncDirectory(m_directory.fd());
}
