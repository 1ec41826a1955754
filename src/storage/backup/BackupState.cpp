// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/backup/BackupState.h"

#include "storage/backup/StoredFileReader.h"
#include "storage/durable/CheckedWrites.h"
#include "storage/durable/DirectoryHandle.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QIODevice>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QByteArray kFormat = QByteArrayLiteral("ravlo-backup-state 1");
constexpr qsizetype kHashBytes = 32;
constexpr qint64 kLargestState = qint64(1) << 30;

QByteArray sha256(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

} // namespace

QHash<QString, QByteArray> BackupState::hashes() const
{
    QHash<QString, QByteArray> byName;
    byName.reserve(files.size());
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        byName.insert(it.key(), it->hash);
    }
    return byName;
}

QByteArray BackupState::encode() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << kFormat << backupName << documentHash << hasDocument << qint64(files.size());
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const BackupFiles::Entry& e = it->entry;
        out << it.key() << quint64(e.device) << quint64(e.inode) << e.size << e.modifiedNs << e.changedNs
            << it->hash;
    }
    bytes.append(sha256(bytes));
    return bytes;
}

std::optional<BackupState> BackupState::decode(const QByteArray& bytes)
{
    if (bytes.size() < kHashBytes) {
        return std::nullopt;
    }
    const QByteArray body = bytes.left(bytes.size() - kHashBytes);
    if (sha256(body) != bytes.right(kHashBytes)) {
        return std::nullopt;
    }
    QDataStream in(body);
    in.setVersion(QDataStream::Qt_6_4);
    BackupState state;
    QByteArray format;
    qint64 count = -1;
    in >> format >> state.backupName >> state.documentHash >> state.hasDocument >> count;
    if (format != kFormat || count < 0 || count > body.size()) {
        return std::nullopt;
    }
    state.files.reserve(qsizetype(count));
    for (qint64 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QString name;
        quint64 device = 0;
        quint64 inode = 0;
        File file;
        in >> name >> device >> inode >> file.entry.size >> file.entry.modifiedNs >> file.entry.changedNs >>
            file.hash;
        file.entry.name = name;
        file.entry.device = dev_t(device);
        file.entry.inode = ino_t(inode);
        state.files.insert(name, file);
    }
    if (in.status() != QDataStream::Ok || !in.atEnd()) {
        return std::nullopt;
    }
    return state;
}

std::optional<BackupState> BackupState::load(const QString& backupFolder)
{
    const auto read = StoredFileReader::read(backupFolder + QLatin1Char('/') + kFileName, kLargestState);
    return read.bytes ? decode(*read.bytes) : std::nullopt;
}

bool BackupState::save(const QString& backupFolder) const
{
    const DirectoryHandle folder(backupFolder);
    if (!folder.isOpen()) {
        return false;
    }
    const QByteArray temporary = CheckedWrites::writeTemporary(folder.fd(), encode(), true);
    if (temporary.isEmpty()) {
        return false;
    }
    if (::renameat(folder.fd(), temporary.constData(), folder.fd(),
                   QFile::encodeName(kFileName).constData()) != 0) {
        ::unlinkat(folder.fd(), temporary.constData(), 0);
        return false;
    }
    return true;
}
