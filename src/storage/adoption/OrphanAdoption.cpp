// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/adoption/OrphanAdoption.h"

#include "format/SPresetFile.h"
#include "library/sync/SyncMembers.h"
#include "storage/FileSystem.h"
#include "storage/LibraryStorageManager.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace {

// Seconds from the Unix epoch to 2001-01-01 UTC, where the records' dates start.
constexpr qint64 kRecordEpoch = 978307200;

double dateOf(const QString& path)
{
    const QDateTime modified = QFileInfo(path).lastModified();
    return modified.isValid() ? double(modified.toMSecsSinceEpoch()) / 1000.0 - double(kRecordEpoch)
                              : RavloPatch::nowSeconds();
}

} // namespace

OrphanAdoption::Found OrphanAdoption::find(FileSystem& fileSystem, const QString& directory,
                                           const LibraryDocument& document)
{
    Found found;
    const auto names = fileSystem.listDirectory(directory);
    if (!names) {
        return found;
    }
    QSet<PatchId> named;
    named.reserve(document.patches.size());
    for (const RavloPatch& patch : document.patches) {
        named.insert(patch.id);
    }
    QStringList sorted = *names;
    std::sort(sorted.begin(), sorted.end());
    for (const QString& name : std::as_const(sorted)) {
        // Only the folder's own entries: the backups below it hold files of their own.
        if (name.contains(QLatin1Char('/')) || !name.startsWith(QLatin1String("lib-"))) {
            continue;
        }
        const auto id = LibraryStorageManager::patchIdOfFileName(name);
        if (!id || named.contains(*id) || document.deleted.find(*id)) {
            continue;
        }
        const QString path = directory + QLatin1Char('/') + name;
        const auto bytes = fileSystem.readFile(path);
        const auto file = bytes ? SPresetFile::fromData(*bytes) : std::nullopt;
        if (!file || file->patches.size() != 1 || file->userIRs.size() != 1) {
            found.leftAlone << QStringLiteral("%1: %2").arg(
                name, bytes ? QStringLiteral("not one whole patch") : QStringLiteral("cannot be read"));
            continue;
        }
        Orphan orphan{RavloPatch(file->patches[0], file->userIRs[0], file->headerDesc), name};
        // The file's id is the patch's, whatever its bytes hash to (a patch whose fingerprint
        // another sound held was given an id of its own).
        orphan.patch.id = *id;
        orphan.patch.date = dateOf(path);
        orphan.patch.modified = SyncMembers::kNever;
        named.insert(*id);
        found.adoptable.append(std::move(orphan));
    }
    return found;
}

void OrphanAdoption::adoptInto(LibraryDocument& document, const QList<Orphan>& orphans)
{
    for (const Orphan& orphan : orphans) {
        document.patches.append(orphan.patch);
    }
}

QString OrphanAdoption::describe(const Orphan& orphan)
{
    return QStringLiteral("%1 as patch %2 \"%3\"")
        .arg(orphan.fileName, QString::number(orphan.patch.id), orphan.patch.name);
}
