// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/PatchFileIndex.h"

#include "storage/DirectoryWatch.h"
#include "storage/FileSystem.h"
#include "storage/LibraryStorageManager.h"

// Builds a table from patch id to file names and keeps it true by replaying changes. files() first
// tries catchUp(), which needs a finished listing and a live watch; lacking either, it drops the
// table and lists again. added(), removed() and the watch's changes all pass through
// applyChange(), where a name raises m_generation only if it alters the table.
PatchFileIndex::PatchFileIndex(FileSystem& fileSystem, const QString& directory)
    : m_fileSystem(fileSystem), m_directory(directory)
{}

PatchFileIndex::~PatchFileIndex() = default;

bool PatchFileIndex::apply(FilesById& files, const QString& name, bool added)
{
    const auto id = LibraryStorageManager::patchIdOfFileName(name);
    if (!id) {
        return false;
    }
    if (added) {
        // The first name of an id creates its list; a second file with the same id joins it.
        QStringList& names = files[*id];
        if (names.contains(name)) {
            return false;
        }
        names.append(name);
        return true;
    }
    const auto found = files.find(*id);
    if (found == files.end() || found->removeAll(name) == 0) {
        return false;
    }
    // No id is left with an empty list, so finding an id means it has a file.
    if (found->isEmpty()) {
        files.erase(found);
    }
    return true;
}

void PatchFileIndex::applyChange(const QString& name, bool added)
{
    // Before the first listing there is no table to correct; the listing will find the change
    // itself.
    if (m_current && apply(m_files, name, added)) {
        ++m_generation;
    }
}

void PatchFileIndex::added(const QString& name)
{
    applyChange(name, true);
}

void PatchFileIndex::removed(const QString& name)
{
    applyChange(name, false);
}

bool PatchFileIndex::catchUp()
{
    if (!m_current || !m_watch) {
        return false;
    }
    const auto changes = m_watch->takeChanges();
    if (!changes) {
        // Without an account of the changes the table cannot be trusted; dropping the watch makes
        // files() start another and list again.
        m_watch.reset();
        return false;
    }
    // The system reports this program's own changes too; applied again they change nothing.
    for (const DirectoryWatch::Change& change : *changes) {
        applyChange(change.name, change.added);
    }
    return true;
}

PatchFileIndex::FilesById* PatchFileIndex::files()
{
    if (catchUp()) {
        return &m_files;
    }
    m_current = false;
    m_files.clear();
    ++m_generation;
    // Watching first: a change made while the listing runs is in the listing, in the watch's
    // account, or in both, and applying it twice is harmless.
    if (!m_watch) {
        m_watch = m_fileSystem.watchDirectory(m_directory);
    } else {
        m_watch->takeChanges();
    }
    const auto names = m_fileSystem.listDirectory(m_directory);
    ++m_listings;
    if (!names) {
        m_watch.reset();
        return nullptr;
    }
    m_files.reserve(names->size());
    for (const QString& name : *names) {
        if (const auto id = LibraryStorageManager::patchIdOfFileName(name)) {
            m_files[*id].append(name);
        }
    }
    m_current = true;
    return &m_files;
}
