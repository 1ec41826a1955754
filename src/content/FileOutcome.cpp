// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/FileOutcome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

// Explains a failed file exchange to the user, from the state of the file system or the byte where
// parsing stopped. Each static function tests causes in turn and returns the first that fits, with
// a fallback at the end, so the order of the tests decides the answer. The file system is looked
// at after the failure and may have changed since. The path and the reason are joined by a line
// break, and an empty one is left out.
QString FileOutcome::details() const
{
    if (path.isEmpty()) {
        return reason;
    }
    if (reason.isEmpty()) {
        return QDir::toNativeSeparators(path);
    }
    return QDir::toNativeSeparators(path) + QLatin1Char('\n') + reason;
}

QString FileOutcome::readReason(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        // A link whose target is gone says so: the name is there, the file is not.
        return info.isSymLink()
                   ? QCoreApplication::translate("FileOutcome", "The file it links to does not exist.")
                   : QCoreApplication::translate("FileOutcome", "The file does not exist.");
    }
    if (info.isDir()) {
        return QCoreApplication::translate("FileOutcome", "It is a folder, not a preset file.");
    }
    // Must come before the open below: opening a pipe for reading can block until something writes
    // to it.
    if (!info.isFile()) {
        return QCoreApplication::translate("FileOutcome",
                                           "It is not a regular file (a device, a pipe or a socket).");
    }
    // Opened only to learn the error; if it opens now, the fallback blames the reading itself.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return file.error() == QFileDevice::PermissionsError
                   ? QCoreApplication::translate("FileOutcome",
                                                 "Permission denied: you may not read this file.")
                   : QCoreApplication::translate("FileOutcome", "The file could not be opened: %1.")
                         .arg(file.errorString());
    }
    return QCoreApplication::translate("FileOutcome", "The file could not be read whole.");
}

QString FileOutcome::parseReason(qint64 failedAt, qint64 size)
{
    // Tested first, since a stop at byte 0 would otherwise be reported as a foreign file.
    if (size == 0) {
        return QCoreApplication::translate("FileOutcome", "The file is empty.");
    }
    if (failedAt <= 0) {
        return QCoreApplication::translate("FileOutcome", "It is not a Ravlo preset file.");
    }
    // With a size of 500, a stop at 500 means the file is cut short, a stop at 120 means damage at
    // byte 120.
    if (failedAt >= size) {
        return QCoreApplication::translate("FileOutcome",
                                           "The file is damaged: it ends at byte %1, before its last patch.")
            .arg(size);
    }
    return QCoreApplication::translate("FileOutcome", "The file is damaged at byte %1.").arg(failedAt);
}

QString FileOutcome::writeReason(const QString& path)
{
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    if (!folder.exists()) {
        return QCoreApplication::translate("FileOutcome", "The folder %1 does not exist.")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    }
    if (info.exists() && info.isDir()) {
        return QCoreApplication::translate("FileOutcome", "A folder of that name is in the way.");
    }
    // An existing file is judged by its own permission, a new one by its folder's.
    if ((info.exists() && !info.isWritable()) || (!info.exists() && !folder.isWritable())) {
        return QCoreApplication::translate("FileOutcome", "Permission denied: you may not write there.");
    }
    const QStorageInfo volume(folder.absoluteFilePath());
    if (volume.isValid() && volume.isReadOnly()) {
        return QCoreApplication::translate("FileOutcome", "The disk is read-only.");
    }
    // Fewer than 65536 free bytes count as full; an invalid volume reports -1, hence the isValid
    // test.
    if (volume.isValid() && volume.bytesAvailable() < 64 * 1024) {
        return QCoreApplication::translate("FileOutcome", "The disk is full.");
    }
    return QCoreApplication::translate("FileOutcome", "The file could not be written.");
}
