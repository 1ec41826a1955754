// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/sync/PatchFilesFromStore.h"

#include "format/Diagnostics.h"
#include "library/RavloLibrary.h"
#include "storage/FileSystem.h"
#include "storage/LibraryStorageManager.h"
#include "storage/backup/LibraryBackups.h"
#include "storage/loading/PatchFilesLoad.h"

#include <QDir>
#include <QSet>

namespace PatchFilesFromStore {

// Works in two passes. The first writes a file for each missing patch whose bytes the backup store
// still gives; the second reads back just those files through PatchFilesLoad and puts them into
// the library. A patch skipped in the first pass keeps its entry in the problem list, while one
// that was written has its entry replaced by whatever the load says about it.
QList<PatchFileProblem> bringBack(LibraryStorageManager& storage, RavloLibrary& library,
                                  QList<PatchFileProblem> problems, int* loaded)
{
    QList<PatchFilesLoad::Record> records;
    FileSystem& files = storage.fileManager();
    for (const PatchFileProblem& problem : std::as_const(problems)) {
        // A patch for which the storage already knows a path is left alone, even when it is listed
        // as missing.
        if (problem.kind != PatchFileProblem::Kind::missing ||
            !storage.getPathsForPatchID(problem.id).isEmpty()) {
            continue;
        }
        // Checked against the hash it was stored under.
        const std::optional<QByteArray> bytes = storage.backups().deletedFile(problem.id);
        if (!bytes) {
            continue;
        }
        const QString path = QDir(storage.libDirectory())
                                 .filePath(LibraryStorageManager::patchFileName(problem.id, problem.name));
        // The write is tried only when the path is definitely free, so a file already lying there
        // is not overwritten.
        if (files.existence(path) != FileExistence::none || !files.writeFile(path, *bytes)) {
            continue;
        }
        Diagnostics::line(
            Diagnostics::Topic::storage,
            QStringLiteral("Took the file of \"%1\" back from the backup store").arg(problem.name));
        records.append({problem.id, problem.name});
    }
    // With nothing written there is nothing to load: the list goes back unchanged and the counter
    // is not touched.
    if (records.isEmpty()) {
        return problems;
    }
    PatchFilesLoad load(files, storage.libDirectory(), std::move(records));
    load.start(1);
    load.wait();
    const PatchFilesLoad::Applied applied = load.applyTo(library);
    if (loaded) {
        *loaded += applied.loaded;
    }
    // What the files put back still lack is told as it is now.
    QSet<PatchId> tried;
    for (const PatchFilesLoad::Record& record : load.records()) {
        tried.insert(record.id);
    }
    // The old entries go before the new ones are added, or a patch that loaded would still be told
    // as missing. With A and B missing and only A in the store, B's entry stays and A's is
    // dropped, coming back only if the load reports A.
    problems.removeIf([&](const PatchFileProblem& p) { return tried.contains(p.id); });
    problems.append(applied.problems);
    return problems;
}

} // namespace PatchFilesFromStore
