// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FolderConsistency.h"

#include "library/LibraryDocument.h"
#include "storage/LibraryStorageManager.h"
#include "support/LibraryFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <thread>

// Compares the ids that a library's document records with the ids in its patch file names, and
// adds a wait that keeps the event loop turning. The document is read first, then one walk over
// the folder counts the files per id, and the records are checked against that count last. When
// the document cannot be read, the lists stay empty and only the readable flag tells this from a
// clean match.
FolderConsistency FolderConsistency::of(const QString& directory)
{
    FolderConsistency result;
    const std::optional<LibraryDocument> document = documentOnDisk(directory);
    if (!document) {
        return result;
    }
    result.readable = true;
    for (const RavloPatch& patch : document->patches) {
        // An empty patch is not expected to have a file, so a file bearing its id ends up among
        // the orphans.
        if (!patch.empty) {
            result.records.insert(patch.id);
        }
    }
    QHash<PatchId, int> files;
    for (const QString& name : entriesOf(directory)) {
        const std::optional<PatchId> id = LibraryStorageManager::patchIdOfFileName(name);
        if (!id || !name.startsWith(QLatin1String("lib-"))) {
            continue;
        }
        if (!result.records.contains(*id)) {
            result.orphans.append(name);
        }
        // Listed at the second file exactly, so an id with three files still appears once.
        if (++files[*id] == 2) {
            result.doubled.append(*id);
        }
    }
    for (const PatchId id : result.records) {
        if (!files.contains(id)) {
            result.missing.append(id);
        }
    }
    return result;
}

std::string FolderConsistency::describe() const
{
    if (!readable) {
        return "the document cannot be read";
    }
    return std::to_string(records.size()) + " records, " + std::to_string(missing.size()) +
           " without a file, " + std::to_string(orphans.size()) + " files without a record (" +
           orphans.join(QStringLiteral(", ")).toStdString() + "), " + std::to_string(doubled.size()) +
           " ids with two files";
}

bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > limit.count()) {
            // One last look, as the condition may have come true since the loop tested it.
            return done();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}
