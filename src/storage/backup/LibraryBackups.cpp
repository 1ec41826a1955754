// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/backup/LibraryBackups.h"

#include "storage/LibraryStorageManager.h"
#include "storage/backup/BackupFiles.h"
#include "storage/backup/BackupName.h"
#include "storage/backup/BackupRotation.h"

#include <QDir>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <nlohmann/json.hpp>

namespace {

// Hidden folders of the backup folder: a backup being assembled, and the files of a restore
// waiting to be moved into the library.
const QString kAssemblyPrefix = QStringLiteral(".making-");
const QString kStagingPrefix = QStringLiteral(".restoring-");
constexpr qint64 kSummaryLimit = 4096;

using Entries = QList<BackupFiles::Entry>;

// The files of the library equal those of the backup folder (its summary aside).
bool sameFiles(const QString& libraryDir, const Entries& library, const QString& backupDir, Entries backup)
{
    backup.removeIf([](const BackupFiles::Entry& e) { return e.name == LibraryBackups::kSummaryName; });
    if (library.size() != backup.size()) {
        return false;
    }
    for (qsizetype i = 0; i < library.size(); ++i) {
        if (library[i].name != backup[i].name ||
            !BackupFiles::sameContents(libraryDir + QLatin1Char('/') + library[i].name, library[i],
                                       backupDir + QLatin1Char('/') + backup[i].name, backup[i])) {
            return false;
        }
    }
    return true;
}

QByteArray summaryText(const Entries& files)
{
    qint64 patches = 0;
    qint64 bytes = 0;
    for (const BackupFiles::Entry& e : files) {
        bytes += e.size;
        if (e.name != LibraryStorageManager::kDocumentName) {
            ++patches;
        }
    }
    const nlohmann::json summary{{"patches", patches}, {"bytes", bytes}};
    return QByteArray::fromStdString(summary.dump()) + '\n';
}

// Patch count and size from the summary, or counted from the files when it is missing or damaged.
void describe(const QString& backupDir, BackupInfo& info)
{
    if (const auto text = BackupFiles::readSmallFile(
            backupDir + QLatin1Char('/') + LibraryBackups::kSummaryName, kSummaryLimit)) {
        try {
            const auto summary = nlohmann::json::parse(text->constData(), text->constData() + text->size());
            info.patchCount = summary.at("patches").get<qint64>();
            info.bytes = summary.at("bytes").get<qint64>();
            return;
        } catch (const nlohmann::json::exception&) {
        }
    }
    QString ignored;
    const auto files = BackupFiles::regularFiles(backupDir, ignored);
    info.patchCount = 0;
    info.bytes = 0;
    for (const BackupFiles::Entry& e : files.value_or(Entries{})) {
        if (e.name == LibraryBackups::kSummaryName) {
            continue;
        }
        info.bytes += e.size;
        if (LibraryStorageManager::patchIdOfFileName(e.name)) {
            ++info.patchCount;
        }
    }
}

} // namespace

LibraryBackups::LibraryBackups(const QString& libraryDirectory, Clock clock)
    : m_directory(libraryDirectory), m_clock(std::move(clock))
{}

QString LibraryBackups::folder() const
{
    return m_directory + QLatin1Char('/') + kFolderName;
}

QString LibraryBackups::pathOf(const QString& name) const
{
    return folder() + QLatin1Char('/') + name;
}

bool LibraryBackups::linksFor(const QString& name) const
{
    // The document is always a copy: it is small beside the patch files, and a text editor that
    // changes it in place (as some do with a file of several links) would change the backup too.
    return m_useHardLinks && name != LibraryStorageManager::kDocumentName;
}

QDateTime LibraryBackups::now() const
{
    const QDateTime time = m_clock ? m_clock() : QDateTime::currentDateTimeUtc();
    // Names carry whole seconds.
    return QDateTime::fromSecsSinceEpoch(time.toSecsSinceEpoch(), Qt::UTC);
}

std::optional<QList<BackupInfo>> LibraryBackups::list(QString* error) const
{
    QList<BackupInfo> backups;
    QDir dir(folder());
    if (!dir.exists()) {
        return backups;
    }
    // Only folders, never links: a backup is a folder this program made.
    const QStringList names =
        dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks | QDir::Hidden, QDir::Name);
    if (!QFileInfo(folder()).isReadable()) {
        if (error) {
            *error = QStringLiteral("cannot read the folder %1").arg(folder());
        }
        return std::nullopt;
    }
    QList<BackupName> parsed;
    for (const QString& name : names) {
        if (const auto n = BackupName::parse(name)) {
            parsed.append(*n);
        }
    }
    std::sort(parsed.begin(), parsed.end(),
              [](const BackupName& a, const BackupName& b) { return newerThan(a, b); });
    for (const BackupName& n : parsed) {
        BackupInfo info;
        info.name = n.text();
        info.time = n.time;
        describe(pathOf(info.name), info);
        backups.append(info);
    }
    return backups;
}

bool LibraryBackups::exists(const QString& name) const
{
    if (!BackupName::parse(name)) {
        return false;
    }
    const QFileInfo info(pathOf(name));
    return info.isDir() && !info.isSymLink();
}

std::optional<QString> LibraryBackups::newest() const
{
    const auto backups = list();
    if (!backups || backups->isEmpty()) {
        return std::nullopt;
    }
    return backups->constFirst().name;
}

void LibraryBackups::removeLeftovers() const
{
    // What an interrupted backup or restore left behind: never a backup of its own.
    const QStringList names =
        QDir(folder()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QString& name : names) {
        if (name.startsWith(kAssemblyPrefix) || name.startsWith(kStagingPrefix)) {
            BackupFiles::removeTree(pathOf(name));
        }
    }
}

BackupResult LibraryBackups::make()
{
    BackupResult result = makeUnrotated();
    if (result.status == BackupResult::Status::made) {
        rotate();
    }
    return result;
}

BackupResult LibraryBackups::makeUnrotated()
{
    BackupResult result;
    const auto files = BackupFiles::libraryFiles(m_directory, result.error);
    if (!files) {
        return result;
    }
    if (files->isEmpty()) {
        result.status = BackupResult::Status::emptyLibrary;
        return result;
    }
    if (const auto previous = newest()) {
        QString ignored;
        const auto held = BackupFiles::regularFiles(pathOf(*previous), ignored);
        if (held && sameFiles(m_directory, *files, pathOf(*previous), *held)) {
            result.status = BackupResult::Status::unchanged;
            result.name = *previous;
            return result;
        }
    }

    const QFileInfo backupFolder(folder());
    if (!backupFolder.exists() && !BackupFiles::makeDirectory(folder(), result.error)) {
        return result;
    }
    if (backupFolder.exists() && (!backupFolder.isDir() || backupFolder.isSymLink())) {
        result.error = QStringLiteral("%1 is not a folder").arg(folder());
        return result;
    }
    removeLeftovers();

    const QDateTime time = now();
    // Later than every backup there is, so the newest stays the one made last even when the clock
    // went back.
    if (const auto previous = newest()) {
        const auto last = BackupName::parse(*previous);
        if (last && last->time >= time) {
            result.name = BackupName::format(last->time, last->sequence + 1);
        }
    }
    if (result.name.isEmpty()) {
        result.name = BackupName::format(time);
    }
    const QString assembly = pathOf(kAssemblyPrefix + result.name);
    if (!BackupFiles::makeDirectory(assembly, result.error)) {
        return result;
    }
    bool ok = true;
    for (const BackupFiles::Entry& e : *files) {
        if (!BackupFiles::linkOrCopy(m_directory + QLatin1Char('/') + e.name,
                                     assembly + QLatin1Char('/') + e.name, linksFor(e.name), result.error)) {
            ok = false;
            break;
        }
    }
    if (ok) {
        // The summary only spares the listing a count: a disk too full for it still gets its
        // backup.
        QString ignored;
        BackupFiles::writeNewFile(assembly + QLatin1Char('/') + kSummaryName, summaryText(*files), ignored);
    }
    ok = ok && BackupFiles::syncDirectory(assembly, result.error);
    ok = ok && BackupFiles::renameEntry(assembly, pathOf(result.name), result.error);
    ok = ok && BackupFiles::syncDirectory(folder(), result.error);
    if (!ok) {
        BackupFiles::removeTree(assembly);
        result.name.clear();
        return result;
    }
    result.status = BackupResult::Status::made;
    return result;
}

void LibraryBackups::rotate()
{
    const auto backups = list();
    if (!backups) {
        return;
    }
    QList<QDateTime> times;
    for (const BackupInfo& b : *backups) {
        times.append(b.time);
    }
    const QList<bool> kept = BackupRotation::keep(times, now());
    for (qsizetype i = 0; i < backups->size(); ++i) {
        if (!kept[i]) {
            BackupFiles::removeTree(pathOf(backups->at(i).name));
        }
    }
}

RestoreResult LibraryBackups::restore(const QString& name)
{
    RestoreResult result;
    if (!exists(name)) {
        result.error = QStringLiteral("there is no backup named \"%1\" in %2").arg(name, folder());
        return result;
    }
    QString error;
    const QString source = pathOf(name);
    auto held = BackupFiles::regularFiles(source, error);
    if (!held) {
        result.error = error;
        return result;
    }
    held->removeIf([](const BackupFiles::Entry& e) {
        return e.name != LibraryStorageManager::kDocumentName &&
               !LibraryStorageManager::patchIdOfFileName(e.name);
    });

    // The state being replaced is kept first, so the restore can be taken back.
    // Rotation waits until the end: it could let go of the backup being restored.
    const BackupResult before = makeUnrotated();
    if (!before.ok()) {
        result.error =
            QStringLiteral("the library could not be backed up before the restore: %1").arg(before.error);
        return result;
    }
    result.previousState = before.name;
    if (before.name == name) {
        // The library already is that backup.
        result.ok = true;
        result.unchanged = true;
        return result;
    }
    const auto current = BackupFiles::libraryFiles(m_directory, error);
    if (!current) {
        result.error = error;
        return result;
    }

    // Every file the library will hold is made ready beside it first: when that fails (a full
    // disk, a read-only folder), nothing of the library has changed.
    const QString staging = pathOf(kStagingPrefix + name);
    BackupFiles::removeTree(staging);
    if (!BackupFiles::makeDirectory(staging, result.error)) {
        return result;
    }
    QHash<QString, BackupFiles::Entry> present;
    for (const BackupFiles::Entry& e : *current) {
        present.insert(e.name, e);
    }
    QStringList toMove;
    bool hasDocument = false;
    for (const BackupFiles::Entry& e : *held) {
        const QString from = source + QLatin1Char('/') + e.name;
        const bool isDocument = e.name == LibraryStorageManager::kDocumentName;
        hasDocument = hasDocument || isDocument;
        const auto same = present.constFind(e.name);
        if (!isDocument && same != present.cend() &&
            BackupFiles::sameContents(m_directory + QLatin1Char('/') + e.name, *same, from, e)) {
            continue;
        }
        if (!BackupFiles::linkOrCopy(from, staging + QLatin1Char('/') + e.name, linksFor(e.name),
                                     result.error)) {
            BackupFiles::removeTree(staging);
            return result;
        }
        if (!isDocument) {
            toMove.append(e.name);
        }
    }
    if (!BackupFiles::syncDirectory(staging, result.error)) {
        BackupFiles::removeTree(staging);
        return result;
    }

    // Patch files first, the document last, the files it no longer names after it: at every
    // moment the document on disk finds each of its patches.
    const auto moveIn = [&](const QString& file) {
        return BackupFiles::renameEntry(staging + QLatin1Char('/') + file,
                                        m_directory + QLatin1Char('/') + file, result.error);
    };
    for (const QString& file : std::as_const(toMove)) {
        if (!moveIn(file)) {
            BackupFiles::removeTree(staging);
            return result;
        }
    }
    if (hasDocument && !moveIn(LibraryStorageManager::kDocumentName)) {
        BackupFiles::removeTree(staging);
        return result;
    }
    QSet<QString> wanted;
    for (const BackupFiles::Entry& e : *held) {
        wanted.insert(e.name);
    }
    for (const BackupFiles::Entry& e : *current) {
        if (!wanted.contains(e.name) &&
            !BackupFiles::removeFile(m_directory + QLatin1Char('/') + e.name, result.error)) {
            BackupFiles::removeTree(staging);
            return result;
        }
    }
    BackupFiles::removeTree(staging);
    if (!BackupFiles::syncDirectory(m_directory, result.error)) {
        return result;
    }
    result.ok = true;
    rotate();
    return result;
}
