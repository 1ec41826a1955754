// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/SPresetFile.h"
#include "library/RavloLibrary.h"
#include "library/history/LibrarySnapshot.h"
#include "library/history/PatchEditStep.h"
#include "library/history/RecordedLibraryStep.h"
#include "library/history/SortStep.h"
#include "support/DiagnosticCapture.h"
#include "support/LibraryFixture.h"

#include <QMap>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <vector>

namespace {

// Everything a library leaves in its directory: the document's text and every other file's bytes,
// except the name inside a patch file. The storage renames a renamed patch's file and leaves its
// block as it was written (the record's name wins on loading), so that field depends on the path
// taken, not on what the library holds.
QMap<QString, QByteArray> diskOf(const QString& directory)
{
    QMap<QString, QByteArray> files;
    for (const QString& name : entriesOf(directory)) {
        if (name == QStringLiteral("Backups")) {
            continue; // this machine's store of deleted files grows with every delete; the library does not
        }
        QByteArray bytes = fileBytes(directory + QLatin1Char('/') + name);
        if (name.endsWith(QStringLiteral(".prst"))) {
            const std::optional<SPresetFile> file = SPresetFile::fromData(bytes);
            if (file && file->patches.size() == 1 && file->userIRs.size() == 1) {
                const SPatch& block = file->patches.at(0);
                const SUserIR& ir = file->userIRs.at(0);
                bytes = block.mrap + QByteArray::number(block.size) + block.data +
                        QByteArray::number(ir.size) + ir.data + file->headerDesc.pm0;
            }
        }
        if (name == QStringLiteral("ravlolibrary.json")) {
            // The times of change and the deletes remembered for merging move on with every change,
            // undo and redo included: what a step gives back is the records.
            if (std::optional<LibraryDocument> document = LibraryDocument::read(bytes)) {
                for (RavloPatch& patch : document->patches) {
                    patch.modified = SyncMembers::kNever;
                }
                document->deleted = DeletedPatches();
                bytes = document->toJsonText();
            }
        }
        files.insert(name, bytes);
    }
    return files;
}

// Keeps the order of the rows, so comparing two results also finds patches that have merely
// changed places.
QList<PatchId> idsOf(const QList<RavloPatch>& patches)
{
    QList<PatchId> ids;
    for (const RavloPatch& patch : patches) {
        ids.append(patch.id);
    }
    return ids;
}

// The history as the window keeps it, without the window: steps made by the library's functions,
// typing taken into the step before it.
class DiskHistory
{
public:
    DiskHistory(RavloLibrary& library, LibraryStorageManager& storage)
        : m_library(library), m_storage(storage)
    {}

    // The snapshot must be taken before the change runs, because the step is made from the
    // difference between it and the library afterwards. When make gives no step, nothing is added
    // to the history.
    void record(LibraryChangeKind kind, const std::function<void()>& change)
    {
        const LibrarySnapshot before = LibrarySnapshot::of(m_library);
        change();
        if (auto step = RecordedLibraryStep::make(kind, before, m_library)) {
            steps.push_back(std::move(step));
        }
    }
    // Takes a step whose change has already been made; nothing is performed here. If the last step
    // absorbs it, the new one is discarded and undoing the last step has to take back both
    // changes.
    void push(std::unique_ptr<LibraryStep> step)
    {
        if (!steps.empty() && steps.back()->absorb(*step)) {
            return;
        }
        steps.push_back(std::move(step));
    }
    // Goes from the newest to the oldest, as a step can only be undone in the state it left
    // behind. The steps stay in the list, so redoAll can run the same ones forwards afterwards.
    void undoAll()
    {
        for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
            (*it)->undo(m_library, m_storage);
        }
    }
    void redoAll()
    {
        for (auto& step : steps) {
            step->redo(m_library, m_storage);
        }
    }

    std::vector<std::unique_ptr<LibraryStep>> steps;

private:
    // References only: the library and the storage must outlive the history.
    RavloLibrary& m_library;
    LibraryStorageManager& m_storage;
};

class LibraryHistoryOnDisk : public ::testing::Test
{
protected:
    void SetUp() override
    {
        storage = &h.start();
        library = std::make_unique<RavloLibrary>(makeDocument(12));
        // Comes before the save, so the starting order is settled when the first document is
        // written and the state taken at the start agrees with the disk.
        library->saveOrder();
        storage->save(*library);
    }

    struct State
    {
        LibraryDocument document;
        QList<PatchId> ids;
        QList<PatchId> order;
        QMap<QString, QByteArray> disk;
    };
    State state()
    {
        storage->waitForPendingSaves();
        return State{library->document(), idsOf(library->patches()), library->order(), diskOf(h.directory)};
    }
    void expectState(const State& expected, const char* when)
    {
        const State now = state();
        EXPECT_EQ(now.ids, expected.ids) << when;
        EXPECT_TRUE(now.document.patches == expected.document.patches) << when;
        EXPECT_EQ(now.document.defaultPatch, expected.document.defaultPatch) << when;
        EXPECT_EQ(now.order, expected.order) << when;
        EXPECT_EQ(now.disk.keys(), expected.disk.keys()) << when;
        for (auto it = expected.disk.cbegin(); it != expected.disk.cend(); ++it) {
            EXPECT_EQ(now.disk.value(it.key()), it.value()) << when << ": " << it.key().toStdString();
        }
    }

    // Gives nothing for an empty library, where the range 0 to count - 1 would be 0 to -1, which
    // the distribution does not allow. Deletes can empty the library, so callers have to handle
    // that.
    std::optional<PatchId> randomId(std::mt19937& random)
    {
        const qsizetype count = library->count();
        if (count == 0) {
            return std::nullopt;
        }
        return library->patches().at(std::uniform_int_distribution<qsizetype>(0, count - 1)(random)).id;
    }

    // Declared first, so it is in place before the storage starts and stays until everything else
    // is gone.
    DiagnosticCapture quiet;
    StorageHarness h;
    LibraryStorageManager* storage = nullptr;
    std::unique_ptr<RavloLibrary> library;
};

TEST_F(LibraryHistoryOnDisk, fiveHundredChangesOfEveryKindUndoneAndRedoneLeaveTheDiskAsTheyFoundIt)
{
    const State start = state();
    DiskHistory history(*library, *storage);
    // A fixed seed makes a failing run repeatable. Any added or removed draw shifts all the
    // changes after it.
    std::mt19937 random(20261218);
    unsigned nextSeed = 1000;
    // The number that ties edits together: a step may be absorbed by the one before it when both
    // carry the same session.
    quint64 session = 0;

    const auto editPatch = [&](LibraryChangeKind kind, const std::function<void(RavloPatch&)>& change) {
        const std::optional<PatchId> id = randomId(random);
        if (!id) {
            return;
        }
        const qsizetype at = *library->indexOf(*id);
        // A copy, because setPatch replaces the entry in the list and the step needs the old
        // values for its undo.
        const RavloPatch before = library->patches().at(at);
        RavloPatch after = before;
        change(after);
        // The name is held in the patch and again in its block, so a rename has to change both. A
        // patch without a block has just the one.
        if (after.patchData) {
            after.patchData->name = after.name;
        }
        library->setPatch(at, after);
        library->saveOrder();
        storage->delayedSave(*library);
        // Half of the edits continue the typing of the one before.
        if (random() % 2 == 0) {
            // If the number stays at 4, this edit carries the same session as the last one and can
            // join it; raised to 5, it starts a step of its own.
            ++session;
        }
        history.push(std::make_unique<PatchEditStep>(kind, at, before, after, session));
    };

    for (int n = 0; n < 500; ++n) {
        switch (random() % 11) {
        case 0: // a drop of slots from a content, at the end
            history.record(LibraryChangeKind::dropIntoLibrary, [&] {
                // The upper bound is drawn once, giving 1 to 3 patches. All of them belong to one
                // step although each is saved separately, so one undo has to remove them together.
                for (unsigned k = 0, many = 1 + random() % 3; k < many; ++k) {
                    RavloPatch copy =
                        makePatch(QStringLiteral("Drop %1").arg(nextSeed), nextSeed, k % 2 == 0);
                    ++nextSeed;
                    library->append(copy, false, false, -1, std::nullopt);
                    library->saveOrder();
                    storage->delayedSave(*library);
                }
            });
            break;
        case 1: // an import placed at a position
            history.record(LibraryChangeKind::importIntoLibrary, [&] {
                // From 0 up to and including the count, so the place after the last patch is tried
                // as well.
                const qint64 at = qint64(random() % (library->count() + 1));
                library->append(makePatch(QStringLiteral("Import %1").arg(nextSeed), nextSeed), false, false,
                                at, std::nullopt);
                ++nextSeed;
                library->saveOrder();
                storage->delayedSave(*library);
            });
            break;
        case 2: // a delete of one or several
            history.record(LibraryChangeKind::deletePatches, [&] {
                for (unsigned k = 0, many = 1 + random() % 4; k < many; ++k) {
                    // Drawn anew each time, since the library shrinks as the loop runs. Once it is
                    // empty, the remaining rounds do nothing.
                    if (const std::optional<PatchId> id = randomId(random)) {
                        library->deletePatch(*id, *storage);
                    }
                }
                library->saveOrder();
                storage->delayedSave(*library);
            });
            break;
        case 3:
            history.record(LibraryChangeKind::duplicatePatch,
                           [&] { library->duplicateSelection(randomId(random), *storage); });
            break;
        case 4:
            // A rename also gives the patch's file another name, so undoing it has to bring the
            // old file name back.
            editPatch(LibraryChangeKind::rename,
                      [&](RavloPatch& p) { p.name += QChar(QLatin1Char('a' + char(random() % 26))); });
            break;
        case 5:
            editPatch(LibraryChangeKind::comment, [&](RavloPatch& p) { p.comment += QStringLiteral("x"); });
            break;
        case 6:
            editPatch(LibraryChangeKind::flag, [&](RavloPatch& p) { p.solo = !p.solo; });
            break;
        case 7:
            history.record(LibraryChangeKind::setDefaultPatch,
                           [&] { library->setDefaultPatch(randomId(random), *storage); });
            break;
        case 8:
            // The sort is done by perform, which hands back the finished step; it needs no
            // snapshot and therefore goes through push.
            history.push(SortStep::perform(*library));
            break;
        case 9: // another sound for a patch already there
            history.record(LibraryChangeKind::replaceBlocks, [&] {
                // Drawn once, because the append and the removal below have to concern the same
                // patch.
                const std::optional<PatchId> id = randomId(random);
                library->append(makePatch(QStringLiteral("Other"), nextSeed++), false, true, -1, id);
                // A file is written once per name; new blocks reach the disk by writing it again.
                if (id) {
                    storage->remove(*id);
                }
                storage->save(*library);
            });
            break;
        case 10: // a row moved within the library
            history.record(LibraryChangeKind::movePatch, [&] {
                const qsizetype size = library->patches().size();
                // The target can equal the size, meaning the place after the last row: with 12
                // rows the source is 0 to 11 and the target 0 to 12.
                library->actionMove({qsizetype(random() % size)}, qsizetype(random() % (size + 1)));
                library->saveOrder();
                storage->delayedSave(*library);
            });
            break;
        }
    }
    // A sort leaves the save to the next change; the end is what the disk holds once saved.
    storage->save(*library);
    const State end = state();
    // Guards against a run that proves little. About 3 in 11 changes, some 136 of 500, are edits
    // that may join an earlier step, and others may change nothing, so fewer than 500 steps are
    // expected.
    ASSERT_GT(history.steps.size(), 300u);

    history.undoAll();
    expectState(start, "after undoing every step");
    // Starts from the restored beginning, so this second half means something only if the undo
    // before it was exact.
    history.redoAll();
    expectState(end, "after redoing every step");
}

} // namespace
