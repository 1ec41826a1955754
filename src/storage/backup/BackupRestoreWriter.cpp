// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/backup/BackupRestoreWriter.h"

#include "storage/LibraryStorageManager.h"
#include "storage/backup/BackupFiles.h"
#include "storage/durable/CheckedWrites.h"
#include "storage/durable/DirectoryHandle.h"

#include <QFile>
#include <QSet>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Restores in phases: list the patch files now in the folder, stage each file that differs under a
// temporary name, sync once, rename the staged files into place, then remove listed files the
// backup does not name. The list `staged` links the phases: it keeps the order of the renames, and
// it tells the failure path which temporaries to delete. A failure before the first rename leaves
// the library's own files as they were; a later one leaves a folder that is partly restored.
struct Staged
{
    QByteArray temporary;
    QByteArray name;
};

} // namespace

bool BackupRestoreWriter::write(const QString& directory, const BackupContents& contents,
                                const QHash<QString, QByteArray>& live, const BackupCheck& check,
                                QString& error)
{
    // Taken before anything is written, so the removal at the end considers just the files that
    // were there at the start.
    const auto current = BackupFiles::libraryFiles(directory, error);
    if (!current) {
        return false;
    }
    const DirectoryHandle folder(directory);
    if (!folder.isOpen()) {
        error = BackupFiles::failure(QStringLiteral("cannot open the folder"), directory, folder.openError());
        return false;
    }
    QList<Staged> staged;
    // Gives false so that a caller can return its result directly, after the temporaries still in
    // `staged` are deleted.
    const auto fail = [&](const QString& reason) {
        for (const Staged& s : std::as_const(staged)) {
            ::unlinkat(folder.fd(), s.temporary.constData(), 0);
        }
        error = reason;
        return false;
    };
    const auto stage = [&](const QByteArray& bytes, const QString& name) {
        const QByteArray temporary = CheckedWrites::writeTemporary(folder.fd(), bytes, false);
        if (temporary.isEmpty()) {
            return fail(BackupFiles::failure(QStringLiteral("cannot write"),
                                             directory + QLatin1Char('/') + name, errno));
        }
        staged.append({temporary, QFile::encodeName(name)});
        return true;
    };
    for (const BackupContents::File& file : contents.files) {
        // Nothing is put in the place of what is not a regular file (the user's folder, a link).
        struct stat st;
        const QByteArray name = QFile::encodeName(file.name);
        // A name that is not there yet makes fstatat fail and goes on to be written.
        // AT_SYMLINK_NOFOLLOW looks at the link itself, so even a link to a regular file is
        // refused.
        if (::fstatat(folder.fd(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(st.st_mode)) {
            return fail(QStringLiteral("%1/%2 is not a regular file").arg(directory, file.name));
        }
        // A name absent from `live` gives an empty value; without the isEmpty() test, a file with
        // no recorded hash would match it and never be restored.
        if (!file.hash.isEmpty() && live.value(file.name) == file.hash) {
            continue;
        }
        QString problem;
        const auto bytes = check.readFile(file, problem);
        if (!bytes) {
            return fail(QStringLiteral("the file %1 of the backup %2").arg(file.name, problem));
        }
        // With no hash recorded, the bytes have to be read before they can be compared.
        if (file.hash.isEmpty() && live.value(file.name) == BackupStore::hashOf(*bytes)) {
            continue;
        }
        if (!stage(*bytes, file.name)) {
            return false;
        }
    }
    // Staged after the patch files, so it is also the last one renamed.
    if (contents.document && !stage(*contents.document, LibraryStorageManager::kDocumentName)) {
        return false;
    }
    // Must come before the first rename: otherwise a power cut could leave a library name on a
    // file whose bytes never reached the disk.
    if (!staged.isEmpty() && !CheckedWrites::syncFileSystem(folder.fd())) {
        return fail(BackupFiles::failure(QStringLiteral("cannot write"), directory, errno));
    }
    for (qsizetype i = 0; i < staged.size(); ++i) {
        if (::renameat(folder.fd(), staged[i].temporary.constData(), folder.fd(),
                       staged[i].name.constData()) != 0) {
            // Saved before the unlinks in fail() can overwrite errno. If entry 2 of 5 fails,
            // entries 0 and 1 are in place and are dropped from the list, so staged[0] is the
            // failed one and three temporaries are deleted.
            const int failed = errno;
            staged.remove(0, i);
            return fail(BackupFiles::failure(QStringLiteral("cannot move into place"),
                                             directory + QLatin1Char('/') + QFile::decodeName(staged[0].name),
                                             failed));
        }
    }
    QSet<QString> wanted;
    for (const BackupContents::File& file : contents.files) {
        wanted.insert(file.name);
    }
    if (contents.document) {
        wanted.insert(LibraryStorageManager::kDocumentName);
    }
    for (const BackupFiles::Entry& e : *current) {
        if (!wanted.contains(e.name) &&
            !BackupFiles::removeFile(directory + QLatin1Char('/') + e.name, error)) {
            return false;
        }
    }
    // Makes the renames and removals themselves durable; when it fails, the folder already shows
    // the restored files.
    if (!CheckedWrites::syncDirectory(folder.fd())) {
        error = BackupFiles::failure(QStringLiteral("cannot sync the folder"), directory, errno);
        return false;
    }
    return true;
}
