// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A folder of many patches imported into a window that already shows a large library: one save,
// one insertion of rows, no signal per patch.
#include "LibraryTestSupport.h"
#include "support/LibraryBuilder.h"
#include "ui/history/LibraryUndoStack.h"
#include "ui/library/LibraryFolderImport.h"
#include "ui/library/LibraryListModel.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

namespace {

// Measures what importing a folder costs a window that already shows 20,000 patches. The fixture
// saves that library, waits until it is on disk, and then writes four preset files of 500 patches
// into a separate folder. The test imports them while spies and save counters watch, expecting the
// work to be batched for the whole import, and then undoes it under the same demands.
class BulkImportTest : public LibraryPaneFixture
{
protected:
    static constexpr int kPatches = 20000;
    static constexpr int kBanks = 4;
    static constexpr int kPerBank = 500;

    void SetUp() override
    {
        open(LibraryBuilder().addSynthetic(kPatches, 40, 0).patches());
        library.saveOrder();
        storage->save(library);
        storage->waitForPendingSaves();
        folder = dir.path() + QStringLiteral("/banks");
        ASSERT_TRUE(QDir().mkpath(folder));
        for (int bank = 0; bank < kBanks; ++bank) {
            PresetFileBuilder builder;
            for (int i = 0; i < kPerBank; ++i) {
                // Bank and index make each name unique, and the last argument runs from 900000 to
                // 901999 without a repeat, so no two new patches are made from the same arguments.
                builder.add(PatchSpec::make(QStringLiteral("New %1-%2").arg(bank).arg(i), 40,
                                            i % 3 == 0 ? 24 : 0, 900000u + unsigned(bank * kPerBank + i)));
            }
            QFile file(folder + QStringLiteral("/bank%1.prst").arg(bank));
            const QByteArray bytes = builder.build();
            // A short write would leave a damaged preset, so the setup stops here instead of
            // letting the counts fail later.
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        }
    }

    int patchFiles() const
    {
        return int(QDir(storage->libDirectory()).entryList({QStringLiteral("*.prst")}, QDir::Files).size());
    }

    // Filled in by SetUp and holding only the preset files, so the import finds nothing else
    // there.
    QString folder;
};

} // namespace

TEST_F(BulkImportTest, TwoThousandPatchesComeWithOneSaveAndOneInsertionOfRows)
{
    LibraryListModel& model = *view->listModel();
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy insertions(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy cellChanges(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy listChanges(&library, &RavloLibrary::patchesChanged);
    QSignalSpy oneChanged(&library, &RavloLibrary::patchChanged);
    const int immediateBefore = storage->immediateSaves;
    const int delayedBefore = storage->delayedSaves;
    int steps = 0;

    const FolderImport::Summary summary =
        LibraryFolderImport(library, *storage).importFolder(folder, [&steps](int, int, const QString&) {
            ++steps;
            // True lets the import go on; a count is enough here, as the test only needs to know
            // that progress was reported at least once per file.
            return true;
        });

    EXPECT_EQ(summary.added, kBanks * kPerBank);
    EXPECT_GE(steps, kBanks) << "the progress heard of every file";
    EXPECT_EQ(storage->immediateSaves - immediateBefore, 1) << "one save for the whole import";
    EXPECT_EQ(storage->delayedSaves, delayedBefore);
    EXPECT_EQ(resets.count(), 0) << "the list keeps its rows, scroll position and selection";
    ASSERT_EQ(insertions.count(), 1) << "the new rows come in one insertion";
    // The new rows are appended in one block: first row 20000, last row 20000 + 2000 - 1 = 21999,
    // as the signal gives both ends inclusively.
    EXPECT_EQ(insertions.at(0).at(1).toInt(), kPatches);
    EXPECT_EQ(insertions.at(0).at(2).toInt(), kPatches + kBanks * kPerBank - 1);
    EXPECT_LE(listChanges.count(), 2) << "no signal per patch";
    EXPECT_EQ(oneChanged.count(), 0);
    EXPECT_LE(cellChanges.count(), 1);
    EXPECT_EQ(model.rowCount(), kPatches + kBanks * kPerBank);
    // File counts are taken only once pending writes are done, here and after the undo.
    storage->waitForPendingSaves();
    EXPECT_EQ(patchFiles(), kPatches + kBanks * kPerBank);

    // Its undo is one step, with one save and one removal of the rows.
    QSignalSpy removals(&model, &QAbstractItemModel::rowsRemoved);
    // A fresh starting value, so that the save made by the import is not counted as the undo's.
    const int beforeUndo = storage->immediateSaves;
    LibraryUndoStack::of(library, *storage).undo();
    EXPECT_EQ(model.rowCount(), kPatches);
    EXPECT_EQ(removals.count(), 1);
    // This spy has been watching since before the import, so zero covers the import and its undo
    // together.
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(storage->immediateSaves - beforeUndo, 1);
    storage->waitForPendingSaves();
    EXPECT_EQ(patchFiles(), kPatches);
}
