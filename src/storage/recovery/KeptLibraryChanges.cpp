// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/recovery/KeptLibraryChanges.h"

#include "format/Diagnostics.h"
#include "format/SPresetFile.h"
#include "library/sync/LibraryMerge.h"
#include "storage/durable/CheckedWrites.h"
#include "storage/durable/PatchFileBytes.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <string>
#include <cstring>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Stores a changed library document, with the base it started from, as one JSON file, and finds,
// reads, counts and deletes such files. Writing embeds encoded patch files only for patches whose
// id the base lacks, and reading puts their blocks back into the matching patches. File names
// start with a hash of the library's path, which is how the files of one library are found again.
// A successful write or read sets the path that removal later uses.
constexpr int kFormat = 1;
const QString kSuffix = QStringLiteral(".ravlochanges");

std::string utf8(const QString& text)
{
    return text.toStdString();
}

// Throws a json exception when the value is not a string; read() catches it and reports the file
// as unreadable.
QString text(const json& value)
{
    return QString::fromStdString(value.get<std::string>());
}

// The start of every name kept for a library folder: the folder's path may hold anything, its
// hash only letters and digits.
QString stemOf(const QString& library)
{
    // The path is cleaned first, so "/a/b/" and "/a/b" give the same stem. Changing the hash or
    // its length of 16 would leave files already written unfound by forLibrary().
    const QByteArray hash =
        QCryptographicHash::hash(QDir::cleanPath(library).toUtf8(), QCryptographicHash::Sha256).toHex();
    return QString::fromLatin1(hash.left(16));
}

// Without a base the set is empty, and write() then treats every patch as new.
QSet<PatchId> idsOf(const std::optional<LibraryDocument>& document)
{
    QSet<PatchId> ids;
    if (document) {
        for (const RavloPatch& patch : document->patches) {
            ids.insert(patch.id);
        }
    }
    return ids;
}

// Gives the patch the blocks of a one-patch file, when they are its own.
bool attachBlocks(RavloPatch& patch, const QByteArray& bytes)
{
    Diagnostics::ThreadCapture quiet;
    const std::optional<SPresetFile> file = SPresetFile::fromData(bytes);
    if (!file || file->patches.size() != 1 || file->userIRs.size() != 1) {
        return false;
    }
    // The id is compared before anything is assigned, so a mismatch leaves the patch as it was.
    // Only the three blocks are taken over; the name and other fields stay as the document has
    // them.
    const RavloPatch read(file->patches.front(), file->userIRs.front(), file->headerDesc);
    if (read.id != patch.id) {
        return false;
    }
    patch.patchData = read.patchData;
    patch.userIRData = read.userIRData;
    patch.headerData = read.headerData;
    return true;
}

} // namespace

KeptLibraryChanges::Counts KeptLibraryChanges::counts() const
{
    // The base serves as both the common ancestor and one side of the merge, so the differences
    // reported come from the changed document alone. Without a base, an empty document stands in.
    const LibraryDocument before = base.value_or(LibraryDocument{});
    const LibraryMergeReport report = LibraryMerge::merge(&before, before, changed).report;
    return {report.added, report.renamed + report.commented + report.changed, report.deleted};
}

QString KeptLibraryChanges::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/Recovered library changes");
}

bool KeptLibraryChanges::write(const QString& folder, QString& error)
{
    if (!QDir().mkpath(folder)) {
        error = QStringLiteral("cannot make the folder %1").arg(folder);
        return false;
    }
    // Set only once, so writing the same object again keeps its first time and therefore its file
    // name stem.
    if (!written.isValid()) {
        written = QDateTime::currentDateTimeUtc();
    }
    json files = json::object();
    const QSet<PatchId> known = idsOf(base);
    for (const RavloPatch& patch : changed.patches) {
        // The folder holds the files of the patches it held; only the others travel here.
        if (patch.empty || known.contains(patch.id) || !patch.patchData) {
            continue;
        }
        if (const std::optional<QByteArray> bytes = PatchFileBytes::encode(patch)) {
            // The key is the id in decimal, and read() looks it up in the same form. JSON text
            // cannot carry raw bytes, hence base64.
            files[std::to_string(patch.id)] = bytes->toBase64().toStdString();
        }
    }
    const json document = {
        {"format", kFormat},
        {"library", utf8(library)},
        {"written", utf8(written.toUTC().toString(Qt::ISODateWithMs))},
        {"reason", utf8(reason)},
        {"base", base ? base->toJson() : json(nullptr)},
        {"changed", changed.toJson()},
        {"files", std::move(files)},
    };
    const QByteArray bytes = QByteArray::fromStdString(document.dump());

    // A time of 03:04:05.678 UTC ends the stem in "030405678"; UTC keeps names independent of the
    // local time zone.
    const QString stem =
        stemOf(library) + QLatin1Char('-') + written.toUTC().toString(QStringLiteral("yyyyMMdd-hhmmsszzz"));
    const QDir dir(folder);
    QString candidate = dir.filePath(stem + kSuffix);
    // exists() follows links and is false for a dangling one, so links are checked separately. A
    // taken name is followed by "-2", then "-3", and an earlier file is kept.
    for (int n = 2; QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink(); ++n) {
        candidate = dir.filePath(QStringLiteral("%1-%2%3").arg(stem).arg(n).arg(kSuffix));
    }
    if (!CheckedWrites::replaceFile(candidate, bytes)) {
        error = QStringLiteral("%1: %2").arg(candidate, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    // Set only after the file is in place, so a failed write leaves the earlier path alone.
    path = candidate;
    return true;
}

std::optional<KeptLibraryChanges> KeptLibraryChanges::read(const QString& path, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    // at() throws for a missing key and get() for a wrong type, so malformed content ends in the
    // one handler below.
    try {
        const json document = json::parse(bytes.constBegin(), bytes.constEnd());
        // Checked before the other fields, so a file in another format gets this message instead
        // of one about a missing key.
        if (document.at("format").get<int>() != kFormat) {
            error = QStringLiteral("it was written by another version of the program");
            return std::nullopt;
        }
        KeptLibraryChanges kept;
        kept.path = path;
        kept.library = text(document.at("library"));
        kept.written = QDateTime::fromString(text(document.at("written")), Qt::ISODateWithMs);
        kept.reason = text(document.at("reason"));
        // A null base is left unset, which is different from a base that is an empty document.
        if (!document.at("base").is_null()) {
            kept.base = LibraryDocument::fromJson(document.at("base"));
        }
        kept.changed = LibraryDocument::fromJson(document.at("changed"));
        const json& files = document.at("files");
        for (RavloPatch& patch : kept.changed.patches) {
            // Having no entry is normal, as patches already in the base are written without one.
            // An entry that does not fit its patch fails the whole read, so no partly restored
            // document is returned.
            const auto found = files.find(std::to_string(patch.id));
            if (found != files.end() && !attachBlocks(patch, QByteArray::fromBase64(QByteArray::fromStdString(
                                                                 found->get<std::string>())))) {
                error = QStringLiteral("the blocks kept for \"%1\" are damaged").arg(patch.name);
                return std::nullopt;
            }
        }
        return kept;
    } catch (const json::exception& e) {
        error = QString::fromUtf8(e.what());
        return std::nullopt;
    }
}

QList<KeptLibraryChanges> KeptLibraryChanges::forLibrary(const QString& folder, const QString& library)
{
    QList<KeptLibraryChanges> found;
    const QDir dir(folder);
    const QStringList names =
        dir.entryList({stemOf(library) + QStringLiteral("-*") + kSuffix}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        QString error;
        std::optional<KeptLibraryChanges> kept = read(dir.filePath(name), error);
        // One unreadable file is logged and skipped, so the others are still offered.
        if (!kept) {
            Diagnostics::line(
                QStringLiteral("Cannot read the kept library changes %1: %2").arg(dir.filePath(name), error));
            continue;
        }
        // The stem is only part of a hash, so the path recorded inside the file decides whether it
        // belongs to this library.
        if (QDir::cleanPath(kept->library) == QDir::cleanPath(library)) {
            found << std::move(*kept);
        }
    }
    // Oldest first, by the time stored in the file; equal times keep the order of the directory
    // listing.
    std::stable_sort(
        found.begin(), found.end(),
        [](const KeptLibraryChanges& a, const KeptLibraryChanges& b) { return a.written < b.written; });
    return found;
}

// A file that is already gone counts as removed, so calling this twice does no harm.
bool KeptLibraryChanges::remove(QString& error) const
{
    QFile file(path);
    if (!file.exists() || file.remove()) {
        return true;
    }
    error = file.errorString();
    return false;
}
