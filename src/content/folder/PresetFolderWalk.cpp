// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/folder/PresetFolderWalk.h"

#include "format/paths/NativeName.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Collects the preset files of a folder tree. walk makes the root absolute, compares it with the
// skipped folder and lets walkInto gather paths and problems; the files are sorted once the whole
// tree is done. Folders are compared by device and inode, and an Identity is valid only if stat
// succeeded, so an empty or missing skipped path matches nothing. Paths stay raw bytes during the
// walk, as the system calls take them, and become text at the end.
struct Identity
{
    dev_t device = 0;
    ino_t inode = 0;
    bool valid = false;
};

// stat follows links, unlike the walk, so a path that is itself a link gives the identity of the
// folder it leads to.
Identity identityOf(const QString& path)
{
    struct stat st;
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0) {
        return {};
    }
    return {st.st_dev, st.st_ino, true};
}

QString reasonOf(int error)
{
    return QCoreApplication::translate("PresetFolderWalk", "cannot be read: %1")
        .arg(QString::fromLocal8Bit(std::strerror(error)));
}

void walkInto(const QByteArray& folder, const Identity& skipped, PresetFolderWalk::Result& result,
              QList<QByteArray>& files)
{
    DIR* dir = ::opendir(folder.constData());
    if (!dir) {
        result.problems.append({QFile::decodeName(folder), reasonOf(errno)});
        return;
    }
    const int dfd = ::dirfd(dir);
    // Subfolders wait here until this directory is closed, so the walk holds one directory open at
    // a time, however deep the tree is.
    QList<QByteArray> folders;
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        errno = 0;
        if (name == "." || name == "..") {
            continue;
        }
        struct stat st;
        // Never through a link: a link to a folder above would loop.
        if (::fstatat(dfd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
            continue; // gone since the listing
        }
        // The root "/" already ends in a slash and would otherwise give "//name".
        const QByteArray path = folder.endsWith('/') ? folder + name : folder + '/' + name;
        // A hidden folder or a file that is no preset is not wanted, so a broken name there adds
        // no problem.
        const bool wanted =
            S_ISDIR(st.st_mode)
                ? !name.startsWith('.')
                : S_ISREG(st.st_mode) && PresetFolderWalk::isPresetFileName(QFile::decodeName(name));
        if (wanted && !NativeName::survivesDecoding(name)) {
            // Held as text it would name another entry (the bad bytes become U+FFFD), perhaps one
            // that exists: it is named as refused instead.
            result.problems.append(
                {NativeName::shown(path),
                 QCoreApplication::translate("PresetFolderWalk", "cannot be read: its name is not "
                                                                 "valid UTF-8")});
            continue;
        }
        if (S_ISDIR(st.st_mode)) {
            const bool hidden = name.startsWith('.');
            // Comparing identities finds the skipped folder even when its path is spelled
            // differently.
            const bool isSkipped = skipped.valid && st.st_dev == skipped.device && st.st_ino == skipped.inode;
            if (!hidden && !isSkipped) {
                folders.append(path);
            }
        } else if (S_ISREG(st.st_mode) && PresetFolderWalk::isPresetFileName(QFile::decodeName(name))) {
            files.append(path);
        }
        errno = 0;
    }
    if (errno != 0) {
        result.problems.append({QFile::decodeName(folder), reasonOf(errno)});
    }
    ::closedir(dir);
    for (const QByteArray& sub : std::as_const(folders)) {
        walkInto(sub, skipped, result, files);
    }
}

} // namespace

bool PresetFolderWalk::isPresetFileName(const QString& name)
{
    // ".prst" has 5 characters, so a file named just that is refused, while "a.PRST" with 6
    // passes.
    return name.endsWith(QLatin1String(".prst"), Qt::CaseInsensitive) && name.size() > 5;
}

PresetFolderWalk::Result PresetFolderWalk::walk(const QString& folder, const QString& skipped)
{
    Result result;
    const QString root = QDir::cleanPath(QDir(folder).absolutePath());
    const Identity skip = identityOf(skipped);
    const Identity start = identityOf(root);
    // walkInto compares only the subfolders it meets, so the root itself has to be checked here.
    if (skip.valid && start.valid && skip.device == start.device && skip.inode == start.inode) {
        return result; // the library itself holds nothing to import
    }
    QList<QByteArray> files;
    walkInto(QFile::encodeName(root), skip, result, files);
    // Bytes of UTF-8 sort as their code points do.
    std::sort(files.begin(), files.end());
    result.files.reserve(files.size());
    for (const QByteArray& path : std::as_const(files)) {
        result.files.append(QFile::decodeName(path));
    }
    return result;
}
