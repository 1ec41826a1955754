// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/LibraryBuilder.h"

#include "format/SPresetFile.h"
#include "storage/LibraryManagerPreferences.h"
#include "storage/LibraryStorageManager.h"
#include "storage/LocalFileSystem.h"
#include "support/MemoryPreferencesStore.h"
#include "support/PresetFileBuilder.h"

#include <QFile>
#include <QtGlobal>

// Builds a library in memory by parsing generated preset banks into patches or by appending plain
// records, and writes it to disk through the storage classes. The add methods return the builder
// for chaining and append to one document, whose current size gives addSynthetic its next patch
// number. Saving needs no builder: it takes a document and points the storage at the wanted folder
// with a preferences store held in memory.
LibraryBuilder& LibraryBuilder::addBank(const QByteArray& bank)
{
    const std::optional<SPresetFile> file = SPresetFile::fromData(bank);
    // The loop below reads patches and userIRs with the same index, so both lists must be equally
    // long.
    if (!file || file->patches.size() != file->userIRs.size()) {
        qFatal("a synthetic bank of %lld bytes does not parse", static_cast<long long>(bank.size()));
    }
    for (qsizetype i = 0; i < file->patches.size(); ++i) {
        m_document.patches.append(RavloPatch(file->patches[i], file->userIRs[i], file->headerDesc));
    }
    return *this;
}

LibraryBuilder& LibraryBuilder::addSynthetic(int count, int paramBytes, int irBytes)
{
    m_document.patches.reserve(m_document.patches.size() + count);
    for (int i = 0; i < count; ++i) {
        // Numbering goes on from the patches already there, while i restarts at 0 with each call:
        // 4 patches added to a library of 10 become Patch 11 to Patch 14, and Patch 11 and Patch
        // 14 get the user IR.
        const qsizetype number = m_document.patches.size() + 1;
        addBank(PresetFileBuilder()
                    .add(PatchSpec::make(QStringLiteral("Patch %1").arg(number), paramBytes,
                                         i % 3 == 0 ? irBytes : 0, static_cast<unsigned>(number)))
                    .build());
    }
    return *this;
}

LibraryBuilder& LibraryBuilder::add(const RavloPatch& patch)
{
    m_document.patches.append(patch);
    return *this;
}

LibraryBuilder& LibraryBuilder::addRecord(const QString& name, PatchId id, double date)
{
    return add(record(name, id, date));
}

// The index counts from 0 and must belong to a patch already added. The id is copied here, so an
// id changed later through patches() does not carry over.
LibraryBuilder& LibraryBuilder::defaultPatch(qsizetype index)
{
    m_document.defaultPatch = m_document.patches.at(index).id;
    return *this;
}

std::optional<QStringList> LibraryBuilder::save(const LibraryDocument& document, const QString& directory)
{
    MemoryPreferencesStore store({{LibraryManagerPreferences::kLibraryDirectoryKey, directory}});
    LibraryManagerPreferences prefs(store);
    LibraryStorageManager storage(prefs, LocalFileSystem::shared());
    storage.save(document);
    // The error is asked for only after the pending saves have ended, since a write still under
    // way could not have reported its failure yet.
    storage.waitForPendingSaves();
    if (storage.writeError()) {
        return std::nullopt;
    }
    QStringList files{directory + QStringLiteral("/ravlolibrary.json")};
    for (const RavloPatch& patch : document.patches) {
        files.append(directory + QLatin1Char('/') +
                     LibraryStorageManager::patchFileName(patch.id, patch.name));
    }
    // Read while the storage is still there: the heap it leaves behind then is the one the
    // benchmarks' figures were taken with (with the storage gone first, a document decoded later in
    // the same process took up to 1.5 times as long).
    for (const QString& path : files) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            static_cast<void>(file.readAll());
        }
    }
    return files;
}

RavloPatch LibraryBuilder::record(const QString& name, PatchId id, double date)
{
    RavloPatch patch(name, false);
    patch.id = id;
    patch.date = date;
    return patch;
}
