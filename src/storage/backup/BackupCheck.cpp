// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/backup/BackupCheck.h"

#include "library/LibraryDocument.h"
#include "storage/LibraryStorageManager.h"
#include "storage/backup/BackupFiles.h"
#include "storage/backup/BackupRecord.h"
#include "storage/backup/StoredFileReader.h"
#include "storage/loading/PatchFileChecksum.h"

#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace {

// Checks that a backup is complete and gathers what is wrong as text. check() sends a record to
// checkRecord() and a folder to checkFolder(); both build a BackupContents and, when there is a
// document, let checkPatches() compare its patches with the files present. Contents are handed out
// only if no problem was found. File bytes pass through readFile() for both kinds, but for records
// storedProblem() stands in front of it and keeps one verdict per hash as long as the object
// lives.
constexpr qint64 kLargestRecord = qint64(1) << 32;
constexpr qsizetype kProblemsTold = 5;

QString fileProblem(const QString& name, const QString& problem)
{
    return QStringLiteral("the file %1 %2").arg(name, problem);
}

} // namespace

QString BackupCheck::describe(const QStringList& problems)
{
    // Seven problems give the first five and then "2 more"; exactly five are told in full with
    // nothing added.
    QStringList told = problems.mid(0, kProblemsTold);
    if (problems.size() > kProblemsTold) {
        told.append(QStringLiteral("%1 more").arg(problems.size() - kProblemsTold));
    }
    return told.join(QStringLiteral("; "));
}

BackupCheck::Outcome BackupCheck::check(const QString& path)
{
    struct stat st;
    // lstat() examines a link itself, so a link to a folder fails the S_ISDIR test below instead
    // of being followed.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
        return {std::nullopt, {QStringLiteral("it is missing")}};
    }
    if (path.endsWith(BackupRecord::kSuffix)) {
        return checkRecord(path);
    }
    if (!S_ISDIR(st.st_mode)) {
        return {std::nullopt, {QStringLiteral("it is not a folder")}};
    }
    return checkFolder(path);
}

BackupCheck::Outcome BackupCheck::checkRecord(const QString& path)
{
    Outcome outcome;
    const StoredFileReader::Result read = StoredFileReader::read(path, kLargestRecord);
    if (!read.bytes) {
        outcome.problems.append(QStringLiteral("its record %1").arg(read.problem));
        return outcome;
    }
    QString problem;
    const auto record = BackupRecord::decode(*read.bytes, problem);
    if (!record) {
        outcome.problems.append(problem);
        return outcome;
    }
    BackupContents contents;
    contents.document = record->document;
    // Ids the record already listed as missing when it was made; checkPatches() does not count
    // their absence as a problem.
    QSet<quint64> missing;
    for (const BackupRecord::Missing& m : record->missing) {
        missing.insert(m.id);
    }
    for (const BackupRecord::File& file : record->files) {
        // The empty path makes readFile() fetch the bytes from the store by hash and size instead
        // of opening a file.
        contents.files.append({QFile::decodeName(file.name), file.size, file.hash, QString()});
    }
    // The loop goes on after a bad file, so that the outcome names every damaged one.
    for (const BackupContents::File& file : std::as_const(contents.files)) {
        if (const QString bad = storedProblem(file); !bad.isEmpty()) {
            outcome.problems.append(fileProblem(file.name, bad));
        }
    }
    if (contents.document) {
        checkPatches(*contents.document, contents.files, missing, outcome);
    }
    if (outcome.whole()) {
        outcome.contents = std::move(contents);
    }
    return outcome;
}

BackupCheck::Outcome BackupCheck::checkFolder(const QString& path)
{
    Outcome outcome;
    QString error;
    const auto entries = BackupFiles::regularFiles(path, error);
    if (!entries) {
        outcome.problems.append(error);
        return outcome;
    }
    BackupContents contents;
    const StoredFileReader::Result document = StoredFileReader::read(
        path + QLatin1Char('/') + LibraryStorageManager::kDocumentName, kLargestRecord);
    // An unreadable document does not end the check: the files are still examined, and only the
    // comparison with its patches is skipped.
    if (!document.bytes) {
        outcome.problems.append(QStringLiteral("its library document %1").arg(document.problem));
    }
    contents.document = document.bytes;
    for (const BackupFiles::Entry& e : *entries) {
        if (!LibraryStorageManager::patchIdOfFileName(e.name)) {
            continue;
        }
        const BackupContents::File file{e.name, e.size, QByteArray(), path + QLatin1Char('/') + e.name};
        if (QString bad; !readFile(file, bad)) {
            outcome.problems.append(fileProblem(e.name, bad));
        }
        // A bad file is listed too; otherwise checkPatches() would report the same patch a second
        // time, as having no file.
        contents.files.append(file);
    }
    if (contents.document) {
        // These backups did not say which files were missing when they were made.
        checkPatches(*contents.document, contents.files, {}, outcome);
    }
    if (outcome.whole()) {
        outcome.contents = std::move(contents);
    }
    return outcome;
}

void BackupCheck::checkPatches(const QByteArray& document, const QList<BackupContents::File>& files,
                               const QSet<quint64>& missing, Outcome& outcome)
{
    std::string error;
    const auto library = LibraryDocument::read(document, &error);
    if (!library) {
        // Put first, because describe() tells only the first problems and this one could be cut
        // off behind damaged files.
        outcome.problems.prepend(
            QStringLiteral("its library document cannot be read (%1)").arg(QString::fromStdString(error)));
        return;
    }
    // Files are matched by id alone, so a file whose name part differs from the patch's present
    // name still counts.
    QSet<quint64> withFile;
    for (const BackupContents::File& file : files) {
        if (const auto id = LibraryStorageManager::patchIdOfFileName(file.name)) {
            withFile.insert(*id);
        }
    }
    for (const RavloPatch& patch : library->patches) {
        // A lone empty placeholder has no file of its own.
        if (patch.empty || withFile.contains(patch.id) || missing.contains(patch.id)) {
            continue;
        }
        outcome.problems.append(
            QStringLiteral("the file of patch \"%1\" (%2) is not in the backup")
                .arg(patch.name, LibraryStorageManager::patchFileName(patch.id, patch.name)));
    }
}

QString BackupCheck::storedProblem(const BackupContents::File& file)
{
    // A whole file is remembered as an empty text, so good and bad verdicts alike spare a second
    // read. The text must not name the library file, since several names can share one hash; the
    // caller adds the name.
    if (const auto known = m_verdicts.constFind(file.hash); known != m_verdicts.cend()) {
        return *known;
    }
    QString problem;
    readFile(file, problem);
    m_verdicts.insert(file.hash, problem);
    // Once set, this stays set for the life of the object, whatever later files give.
    m_damagedStore = m_damagedStore || !problem.isEmpty();
    return problem;
}

std::optional<QByteArray> BackupCheck::readFile(const BackupContents::File& file, QString& problem) const
{
    std::optional<QByteArray> bytes;
    // Gives the bytes and an empty problem, or nullopt and the reason.
    if (!file.path.isEmpty()) {
        StoredFileReader::Result read = StoredFileReader::read(file.path, BackupStore::kLargestFile);
        bytes = std::move(read.bytes);
        problem = read.problem;
    } else {
        BackupStore::ReadBack back = m_store.read(file.hash, file.size);
        bytes = std::move(back.bytes);
        problem = back.problem.isEmpty() ? QString()
                                         : QStringLiteral("(stored as %1) %2")
                                               .arg(QString::fromLatin1(file.hash.left(12)), back.problem);
    }
    if (!bytes) {
        return std::nullopt;
    }
    // Applied to both sources: bytes that were read without trouble must still pass the patch
    // file's own checksum.
    if (const QString bad = PatchFileChecksum::problemOf(*bytes); !bad.isEmpty()) {
        problem = QStringLiteral("is not a whole patch file (%1)").arg(bad);
        return std::nullopt;
    }
    problem.clear();
    return bytes;
}
