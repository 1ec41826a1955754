// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Library ▸ Changes Made Elsewhere...: a rename made here that lost to a later rename elsewhere is
// listed with both values and whose each was, and taking it back is one step of the history.
#include "ui/sync/ChangesElsewhere.h"

#include "LibraryTestSupport.h"
#include "library/LibraryDocument.h"
#include "storage/mergelog/MergeLog.h"
#include "storage/sync/LibrarySync.h"
#include "ui/history/LibraryUndoStack.h"
#include "ui/sync/ChangesElsewhereDialog.h"
#include "ui/window/SyncStatus.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <cstdio>

namespace {

// SetUp() leaves a library of four patches saved on disk with the sync attached to it. A test then
// changes the library in memory, lets elsewhereBrings() replace the document on disk with a
// differing one, and calls takeInDocument() to merge the two. logged() and documentOnDiskNames()
// read the results back from the library's directory.
class ChangesElsewhereTest : public LibraryPaneFixture
{
protected:
    void SetUp() override
    {
        open(syntheticPatches(4));
        // elsewhereBrings() reads and edits the saved document, so one has to exist before a test
        // calls it.
        storage->save(library);
        storage->sync().attach(library);
    }

    // The document as another machine changed it, put in place by a sync tool (whole, renamed over).
    void elsewhereBrings(const std::function<void(LibraryDocument&)>& change)
    {
        const QString path = storage->libDirectory() + QStringLiteral("/ravlolibrary.json");
        QFile file(path);
        // An ASSERT in this helper returns from the helper alone; the test that called it goes on
        // with the failure recorded.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        std::optional<LibraryDocument> document = LibraryDocument::read(file.readAll());
        file.close();
        ASSERT_TRUE(document.has_value());
        change(*document);
        // The temporary file lies in the same directory as the document, because a rename cannot
        // cross file systems.
        const QString temporary = storage->libDirectory() + QStringLiteral("/.sync.tmp");
        QFile out(temporary);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(document->toJsonText()), document->toJsonText().size());
        // QFile buffers what is written, so the file is closed before the rename; otherwise the
        // document could be put in place without all of its text.
        out.close();
        // std::rename() replaces an existing target in one step, whereas QFile::rename() refuses
        // when the target exists.
        ASSERT_EQ(std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()),
                  0);
    }

    // A document that is missing or cannot be parsed gives an empty list, so the comparison in the
    // test fails instead of the helper crashing.
    QStringList documentOnDiskNames() const
    {
        QFile file(storage->libDirectory() + QStringLiteral("/ravlolibrary.json"));
        const auto document =
            file.open(QIODevice::ReadOnly) ? LibraryDocument::read(file.readAll()) : std::nullopt;
        QStringList names;
        for (const RavloPatch& p : document ? document->patches : QList<RavloPatch>()) {
            names.append(p.name);
        }
        return names;
    }

    QList<MergeLogEntry> logged()
    {
        return MergeLog(storage->fileManager(), storage->libDirectory()).entries();
    }
};

TEST_F(ChangesElsewhereTest, ALostRenameIsListedAndTakingItBackRestoresItAsOneStep)
{
    LibraryUndoStack& history = LibraryUndoStack::of(library, *storage);
    const PatchId id = library.patches().at(1).id;
    RavloPatch here = library.patches().at(1);
    here.name = QStringLiteral("Named here");
    library.setPatch(1, here);
    // The time is read back after setPatch(), so it is the one the library holds for this rename
    // and not the one in the local copy.
    const double madeHere = library.patches().at(1).modified;
    elsewhereBrings([&](LibraryDocument& document) {
        document.patches[1].name = QStringLiteral("Named elsewhere");
        // The stamp is 30 past the local rename, which makes the other side the later one: if
        // madeHere is 1000, this is 1030 and the name given here loses.
        document.patches[1].modified = madeHere + 30;
    });
    ASSERT_TRUE(storage->sync().takeInDocument());
    ASSERT_EQ(library.patches().at(1).name, QStringLiteral("Named elsewhere"));

    const QList<MergeLogEntry> entries = logged();
    ASSERT_EQ(entries.size(), 1);
    // The status bar says where to look.
    EXPECT_TRUE(SyncStatus::messageFor(entries.front().report).contains(ChangesElsewhere::menuTitle()));

    // The callback captures the library and the storage by reference; both belong to the fixture
    // and outlive the dialog.
    ChangesElsewhereDialog dialog(entries, [&](const LibraryMergeConflict& lost) {
        return ChangesElsewhere::takeBack(library, *storage, lost);
    });
    QTreeWidget* list = dialog.list();
    ASSERT_EQ(list->topLevelItemCount(), 1);
    QTreeWidgetItem* merge = list->topLevelItem(0);
    EXPECT_TRUE(merge->text(ChangesElsewhereDialog::patchColumn).contains(QStringLiteral("1 renamed")))
        << merge->text(ChangesElsewhereDialog::patchColumn).toStdString();
    ASSERT_EQ(merge->childCount(), 1);
    const QTreeWidgetItem* row = merge->child(0);
    // The row is headed by the name the patch has after the merge; the name that lost appears in
    // its own column.
    EXPECT_EQ(row->text(ChangesElsewhereDialog::patchColumn), QStringLiteral("Named elsewhere"));
    EXPECT_EQ(row->text(ChangesElsewhereDialog::fieldColumn), QStringLiteral("Name"));
    EXPECT_EQ(row->text(ChangesElsewhereDialog::keptColumn), QStringLiteral("Named elsewhere"));
    EXPECT_EQ(row->text(ChangesElsewhereDialog::lostColumn), QStringLiteral("Named here"));
    EXPECT_EQ(row->text(ChangesElsewhereDialog::lostByColumn), QStringLiteral("this machine"));
    EXPECT_FALSE(row->text(ChangesElsewhereDialog::whatColumn).isEmpty()) << "when the lost value was made";
    EXPECT_FALSE(row->data(ChangesElsewhereDialog::whatColumn, Qt::AccessibleTextRole).toString().isEmpty());
    EXPECT_FALSE(list->accessibleName().isEmpty());

    // By keyboard: the merge is chosen first, Down goes to its lost value.
    EXPECT_EQ(list->currentItem(), merge);
    EXPECT_FALSE(dialog.takeBackButton()->isEnabled()) << "a merge itself has nothing to take back";
    dialog.show();
    // Down moves to the next visible row, so it reaches the child only because the merge row is
    // already expanded.
    QTest::keyClick(list, Qt::Key_Down);
    ASSERT_EQ(list->currentItem(), row);
    ASSERT_TRUE(dialog.takeBackButton()->isEnabled());
    EXPECT_FALSE(dialog.takeBackButton()->accessibleName().isEmpty());
    // In a Qt button text, an ampersand marks the letter that works as the keyboard shortcut.
    EXPECT_TRUE(dialog.takeBackButton()->text().contains(QLatin1Char('&'))) << "reachable by its letter";

    dialog.takeBackButton()->click();
    EXPECT_EQ(library.patches().at(1).id, id);
    EXPECT_EQ(library.patches().at(1).name, QStringLiteral("Named here"));
    // The new stamp has to pass even the one from elsewhere, 30 ahead of the first rename here;
    // with an older one the next merge would drop the name again.
    EXPECT_GT(library.patches().at(1).modified, madeHere + 30) << "a change made now, which a merge keeps";
    EXPECT_TRUE(dialog.status()->text().contains(QStringLiteral("Named here")))
        << dialog.status()->text().toStdString();
    EXPECT_EQ(history.undoText(), QStringLiteral("Take Back Lost Value"));
    // Saves run in the background, so the disk is read after the pending ones are through.
    storage->waitForPendingSaves();
    EXPECT_EQ(documentOnDiskNames(),
              (QStringList{library.patches().at(0).name, QStringLiteral("Named here"),
                           library.patches().at(2).name, library.patches().at(3).name}));

    // One step: Undo brings the merged name back, Redo the lost one again.
    history.undo();
    EXPECT_EQ(library.patches().at(1).name, QStringLiteral("Named elsewhere"));
    history.redo();
    EXPECT_EQ(library.patches().at(1).name, QStringLiteral("Named here"));

    // Taken back already: nothing more happens, and the dialog says so.
    const int steps = history.count();
    dialog.takeBackButton()->click();
    EXPECT_EQ(history.count(), steps);
    EXPECT_FALSE(dialog.status()->text().isEmpty());
}

TEST_F(ChangesElsewhereTest, AChangeThatWentWithALaterDeleteIsListedButPointsToTheBackups)
{
    // The report is written by hand and recorded straight into the log, so no merge runs here.
    LibraryMergeReport report;
    report.deleted = 1;
    LibraryMergeConflict deleted;
    deleted.kind = LibraryMergeConflict::Kind::changeDeleted;
    // The id belongs to a patch still in the library, so the disabled button below follows from
    // the kind of conflict and not from an unknown patch.
    deleted.id = library.patches().at(0).id;
    deleted.patchName = QStringLiteral("Gone");
    deleted.field = QStringLiteral("deleted");
    deleted.loser = MergeSide::ours;
    report.conflicts.append(deleted);
    ASSERT_TRUE(MergeLog(storage->fileManager(), storage->libDirectory()).record(report));

    ChangesElsewhereDialog dialog(logged(), [&](const LibraryMergeConflict& lost) {
        return ChangesElsewhere::takeBack(library, *storage, lost);
    });
    QTreeWidgetItem* row = dialog.list()->topLevelItem(0)->child(0);
    ASSERT_NE(row, nullptr);
    dialog.list()->setCurrentItem(row);
    EXPECT_FALSE(dialog.takeBackButton()->isEnabled());
    EXPECT_TRUE(dialog.status()->text().contains(QStringLiteral("Restore from Backup")));
    EXPECT_EQ(library.count(), 4);
}

TEST(ChangesElsewhereDialogTest, WithNoMergeYetItSaysSo)
{
    // The callback is empty too, which is harmless as long as the button stays disabled.
    ChangesElsewhereDialog dialog({}, {});
    EXPECT_EQ(dialog.list()->topLevelItemCount(), 0);
    EXPECT_FALSE(dialog.takeBackButton()->isEnabled());
}

} // namespace
