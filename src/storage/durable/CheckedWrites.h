// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

struct stat;

// Writes whose every step is checked: each write's count (a short write is continued, a failed
// one reported), the sync, the close. A failed step leaves errno set and returns false. Names are
// relative to an open directory.
namespace CheckedWrites {

// The start of the names of this program's temporary files: hidden, and never mistaken for a patch
// file (they do not end with ".prst").
inline constexpr char kTemporaryPrefix[] = ".ravlo-";
inline constexpr char kTemporarySuffix[] = ".tmp";

bool writeAll(int fd, const char* data, qint64 size);

// Creates a new temporary file in the directory and writes the bytes into it, synced when `sync`
// is true. Gives the file's name, or nothing (the file removed again) when any step failed. With
// `keepOpen` the file stays open and its descriptor goes there; otherwise it is closed (and the
// close checked).
QByteArray writeTemporary(int directoryFd, const QByteArray& bytes, bool sync, int* keepOpen = nullptr);

// What writeNew() found and did.
enum class NewFile
{
    written,        // created and written whole
    alreadyThere,   // a file with the very same bytes stands at the name: it is kept as it is
    completed,      // the start of the same bytes stood there (a write that was stopped): its end added
    differentThere, // something else stands at the name: nothing is written (errno EEXIST)
    failed,         // the file could not be written whole: it is removed again, errno set
};

// Creates `name` in the directory, exclusively, and writes the bytes into it: the one write of a
// new file, under its final name (written unnamed and then linked there where the system can, so
// that a kill never leaves the name on a file cut short). Whatever stands at the name already is never
// written over (a file holding the start of the same bytes only gets its missing end). With `keepOpen` the
// descriptor stays open for a later sync (for alreadyThere, one opened for reading); otherwise the file is
// closed and the close checked.
NewFile writeNew(int directoryFd, const QByteArray& name, const QByteArray& bytes, int* keepOpen = nullptr);

// Moves `from` to `to` within the directory; fails when anything stands at `to`.
bool placeWithoutReplacing(int directoryFd, const QByteArray& from, const QByteArray& to);

// Makes the directory's entries durable.
bool syncDirectory(int directoryFd);
// Makes everything written to the file system that holds the directory durable (one barrier for
// many files). Reports write-back errors of any of them.
bool syncFileSystem(int directoryFd);

// Replaces the file at `path` with the bytes, durably: a synced temporary file beside it renamed
// over it, then the directory synced. A file that is a symbolic link has its target replaced;
// anything that is not a regular file is never replaced (ENOTSUP style failure, EISDIR/EINVAL).
// The old file's permissions are kept.
bool replaceFile(const QString& path, const QByteArray& bytes);

// As replaceFile, but the new file takes the old one's place in one step with it
// (renameat2 RENAME_EXCHANGE), so whatever another program put at the path until that very moment
// is seen instead of overwritten: its bytes go to `keepOld`, and when that says so (or they cannot
// be read) the old file stays under `keptName` in the same directory (or that name with "-2",
// "-3"... before its extension: never over anything), else it is removed. Without an old file or where the
// system cannot exchange, a plain replacing rename. `written`, when given, gets the status of the new file.
bool exchangeFile(const QString& path, const QByteArray& bytes,
                  const std::function<bool(const QByteArray& old)>& keepOld, const QString& keptName,
                  struct stat* written = nullptr);

} // namespace CheckedWrites
