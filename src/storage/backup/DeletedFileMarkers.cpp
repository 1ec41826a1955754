// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/backup/DeletedFileMarkers.h"

#include "storage/backup/BackupFiles.h"
#include "storage/backup/BackupStore.h"
#include "storage/backup/StoredFileReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// No log of a delete is larger: 64 bits of id and a hash per line for every patch of a library.
constexpr qint64 kLargestLog = qint64(1) << 28;

// A number in the marker's own text wins. With no text, the file's time of change counts, or 0
// when the name is not a regular file; text that is no number also gives 0.
qint64 markerFileTime(const QString& path)
{
    const QByteArray text = BackupFiles::readSmallFile(path, 32).value_or(QByteArray());
    if (!text.isEmpty()) {
        return text.toLongLong();
    }
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode)
               ? qint64(st.st_mtim.tv_sec)
               : 0;
}

std::optional<PatchId> idOf(QByteArrayView text)
{
    // A failed conversion returns 0 as well, so only the flag tells bad text from id 0.
    bool ok = false;
    const PatchId id = text.toULongLong(&ok);
    return ok ? std::optional<PatchId>(id) : std::nullopt;
}

// Adds one marker per whole line, in the order written, which deletedFile() relies on to prefer
// the later line. The time comes from the name: "1700000000-4242-1.deleted" gives 1700000000, and
// 0 if that part is no number.
void readLog(const QFileInfo& log, QList<DeletedFileMarkers::Marker>& markers)
{
    const QString name = log.fileName();
    bool ok = false;
    const qint64 time = QStringView(name).left(name.indexOf(QLatin1Char('-'))).toLongLong(&ok);
    const std::optional<QByteArray> text = StoredFileReader::read(log.filePath(), kLargestLog).bytes;
    if (!text) {
        return;
    }
    for (QByteArrayView rest(*text); !rest.isEmpty();) {
        const qsizetype end = rest.indexOf('\n');
        if (end < 0) {
            break; // cut short: the file it names never left the library
        }
        const QByteArrayView line = rest.first(end);
        rest = rest.sliced(end + 1);
        const qsizetype space = line.indexOf(' ');
        // For "42 <hash>" the space is at 2: the id is the first two bytes, the hash starts at 3.
        // A line without a space, or starting with one, gets no id and is skipped.
        const QByteArray hash = space > 0 ? line.sliced(space + 1).toByteArray() : QByteArray();
        const std::optional<PatchId> id = space > 0 ? idOf(line.first(space)) : std::nullopt;
        if (id && BackupStore::isHash(hash)) {
            // All markers of a log share its path and time, so rotation expires them together and
            // removes the log once.
            markers.append({log.filePath(), *id, hash, ok ? time : 0});
        }
    }
}

} // namespace

QList<DeletedFileMarkers::Marker> DeletedFileMarkers::read(const QString& folder)
{
    QList<Marker> markers;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
        const QString name = entry.fileName();
        if (name.endsWith(QLatin1String(kLogSuffix))) {
            readLog(entry, markers);
            continue;
        }
        // Without a dot the id stays empty, so the name is passed over whatever the hash below
        // holds.
        const qsizetype dot = name.indexOf(QLatin1Char('.'));
        const std::optional<PatchId> id =
            dot > 0 ? idOf(QStringView(name).left(dot).toLatin1()) : std::nullopt;
        const QByteArray hash = name.mid(dot + 1).toLatin1();
        if (id && BackupStore::isHash(hash)) {
            markers.append({entry.filePath(), *id, hash, markerFileTime(entry.filePath())});
        }
    }
    return markers;
}

QByteArray DeletedFileMarkers::logName(qint64 time)
{
    // Atomic, so threads naming logs in the same second get different numbers; DeletedFileBatch
    // opens its log with O_EXCL and would fail on a repeated name.
    static std::atomic<unsigned long long> counter{0};
    return QByteArray::number(time) + '-' + QByteArray::number(qint64(::getpid())) + '-' +
           QByteArray::number(counter.fetch_add(1) + 1) + kLogSuffix;
}

QByteArray DeletedFileMarkers::logLine(PatchId id, const QByteArray& hash)
{
    // The newline comes last because readLog() takes it as the sign of a complete line.
    return QByteArray::number(id) + ' ' + hash + '\n';
}
