// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/PatchId.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

class DirectoryWatch;
class FileSystem;

// The entries of the library directory that are patch files, grouped by the id their name ends
// with. Where the file system can follow the directory's changes, one listing serves every later
// operation and the system's account of the changes keeps it true, whoever made them; elsewhere
// each operation lists the directory again.
class PatchFileIndex
{
public:
    using FilesById = QHash<PatchId, QStringList>;

    PatchFileIndex(FileSystem& fileSystem, const QString& directory);
    ~PatchFileIndex();
    PatchFileIndex(const PatchFileIndex&) = delete;
    PatchFileIndex& operator=(const PatchFileIndex&) = delete;

    // The files as the directory holds them now; nothing when it cannot be listed. Valid until
    // the next call; the caller reports its own changes through added() and removed().
    FilesById* files();
    // This program's own changes, so the index stays true until the system reports them too.
    void added(const QString& name);
    void removed(const QString& name);
    // A name changed in the list files() gave.
    void renamedInPlace() { ++m_generation; }

    // Times the directory was listed (a measure of what the index saves).
    int listings() const { return m_listings; }
    // Changes whenever the patch files may have changed since: a new listing, or a file added,
    // removed or renamed by anyone. Whatever was concluded about them at one generation holds as
    // long as it stays the same.
    quint64 generation() const { return m_generation; }

private:
    bool catchUp();
    // Adds or removes the name; true when that changed the files.
    static bool apply(FilesById& files, const QString& name, bool added);
    void applyChange(const QString& name, bool added);

    FileSystem& m_fileSystem;
    QString m_directory;
    std::unique_ptr<DirectoryWatch> m_watch;
    FilesById m_files;
    bool m_current = false;
    int m_listings = 0;
    quint64 m_generation = 0;
};
