// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/owner/LockHolder.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // Files of /proc report a size of 0: read to the end rather than by size.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString commOf(qint64 pid)
{
    return QString::fromUtf8(readAll(QStringLiteral("/proc/%1/comm").arg(pid)).trimmed());
}

} // namespace

QString LockHolder::describe(const QString& path)
{
    return describe(path, readAll(QStringLiteral("/proc/locks")), ::getpid(), &commOf);
}

QString LockHolder::describe(const QString& path, const QByteArray& table, qint64 ownPid,
                             QString (*comm)(qint64 pid))
{
    struct stat st
    {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        return {};
    }
    // The kernel writes the device as hexadecimal major:minor and the inode in decimal.
    const QByteArray file = QByteArray::number(major(st.st_dev), 16).rightJustified(2, '0') + ':' +
                            QByteArray::number(minor(st.st_dev), 16).rightJustified(2, '0') + ':' +
                            QByteArray::number(quint64(st.st_ino));
    for (const QByteArray& line : table.split('\n')) {
        // "1: FLOCK  ADVISORY  WRITE 4242 08:01:1234 0 EOF"; a waiter's line starts "1: -> FLOCK".
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 6 || fields.at(1) != "FLOCK" || fields.at(5) != file) {
            continue;
        }
        bool ok = false;
        const qint64 pid = fields.at(4).toLongLong(&ok);
        if (!ok || pid <= 0 || pid == ownPid) {
            continue;
        }
        const QString name = comm ? comm(pid) : QString();
        return name.isEmpty() ? QStringLiteral("process %1").arg(pid)
                              : QStringLiteral("%1, process %2").arg(name).arg(pid);
    }
    return {};
}
