// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LibraryTestSupport.h"
#include "library/LibraryDocument.h"
#include "storage/backup/LibraryBackups.h"
#include "ui/backup/LibraryRestore.h"
#include "ui/backup/RestoreBackupDialog.h"
#include "ui/history/LibraryUndoStack.h"
#include "ui/library/LibraryFolderImport.h"
#include "ui/platform/FlagAlert.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <memory>

namespace {

// Puts backup and restore through their paces from three sides: the restore dialog, the undo
// history and the automatic backups made before a large delete or a folder import. The helpers
// each take one view of the library, as patch names in memory, document bytes or file names on
// disk, so that a test can snapshot a state, act, and compare. Delayed writes are drained with
// waitForPendingSaves before the folder is read. Where a dialog takes part, its confirmation,
// restore or check step is replaced by a lambda, so no test waits for a person.
QStringList namesIn(const RavloLibrary& library)
{
    QStringList names;
    for (const RavloPatch& p : library.patches()) {
        // Empty slots are left out, so the size of the result is the number of patches actually
        // held.
        if (!p.empty) {
            names.append(p.name);
        }
    }
    return names;
}

// Gives the raw bytes, so a test can demand that a restore brings the document back byte for byte.
// A file that cannot be opened yields an empty array.
QByteArray documentBytes(const QString& directory)
{
    QFile file(directory + QStringLiteral("/ravlolibrary.json"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sorted by name, so two listings of the same files compare equal whatever order the file system
// returns them in. Only names are compared through this, not contents.
QStringList patchFilesIn(const QString& directory)
{
    return QDir(directory).entryList({QStringLiteral("*.prst")}, QDir::Files, QDir::Name);
}

// The names of the patches of the document on disk, read apart from the storage.
std::optional<QStringList> documentOnDiskNames(const QString& directory)
{
    const auto document = LibraryDocument::read(documentBytes(directory));
    // An unreadable document gives no value at all, which keeps it apart from a readable document
    // without patches, whose result is an empty list.
    if (!document) {
        return std::nullopt;
    }
    QStringList names;
    for (const RavloPatch& p : document->patches) {
        // The same filter as in namesIn, so that the two lists can be compared directly.
        if (!p.empty) {
            names.append(p.name);
        }
    }
    return names;
}

// The library, storage, view and temporary folder come from the base fixture; only the folder
// lookup is added here.
class BackupUiTest : public LibraryPaneFixture
{
protected:
    QString libraryDir() const { return storage->libDirectory(); }
};

// Needs no storage: the backups, the restore step and the confirmation are all supplied by the
// test. The lambdas capture answer and confirm by reference, so changing those variables between
// clicks leads the one dialog through declined, failed and successful in turn.
TEST(RestoreBackupDialogTest, ListsTheBackupsAndRestoresTheChosenOneAfterConfirmation)
{
    // Listed newest first. The dialog is expected to keep this order, which is why the loop below
    // can compare row N with backups[N].
    QList<BackupInfo> backups(2);
    backups[0].name = QStringLiteral("2026-12-18T10-22-05Z");
    backups[0].time = QDateTime(QDate(2026, 12, 18), QTime(10, 22, 5), Qt::UTC);
    backups[0].patchCount = 120;
    backups[0].bytes = 3 << 20;
    backups[0].reason = QStringLiteral("before importing bank.prst");
    backups[1].name = QStringLiteral("2026-12-17T08-00-00Z");
    backups[1].time = QDateTime(QDate(2026, 12, 17), QTime(8, 0), Qt::UTC);
    backups[1].patchCount = 7;
    backups[1].bytes = 2048;
    // This entry has no reason set, and its reason column must read "not recorded" rather than
    // stay blank.
    backups[1].olderKind = true;
    QStringList restored;
    RestoreResult answer{false, QStringLiteral("cannot link /x: No space left on device"), {}};
    RestoreBackupDialog dialog(backups, [&](const QString& name) {
        restored.append(name);
        return answer;
    });
    QList<QString> asked;
    bool confirm = false;
    dialog.setConfirm([&](const BackupInfo& b) {
        // Noted before the answer is given, so a declined question still leaves a trace and can be
        // told from one never asked.
        asked.append(b.name);
        return confirm;
    });

    QTreeWidget* list = dialog.list();
    ASSERT_EQ(list->topLevelItemCount(), 2);
    // The expected texts come from the dialog's own formatting functions and the current locale,
    // so these checks hold on a machine with any regional settings.
    for (int row = 0; row < 2; ++row) {
        const QTreeWidgetItem* item = list->topLevelItem(row);
        EXPECT_EQ(item->text(RestoreBackupDialog::timeColumn),
                  RestoreBackupDialog::timeText(backups[row].time));
        EXPECT_EQ(item->text(RestoreBackupDialog::patchesColumn),
                  QLocale().toString(backups[row].patchCount));
        EXPECT_EQ(item->text(RestoreBackupDialog::sizeColumn),
                  RestoreBackupDialog::sizeText(backups[row].bytes));
    }
    {
        // Sizes in powers of 1024 as the tool prints them, one decimal; in the C locale so the figure is the
        // same anywhere.
        const QLocale previous;
        // The default locale is shared by the whole process, so it is put back at the end of the
        // block; otherwise later tests would format their numbers the C way.
        QLocale::setDefault(QLocale::c());
        // 3 << 20 is 3,145,728 bytes, exactly 3 times 1024 times 1024; below, 1536 / 1024 gives
        // 1.5.
        EXPECT_EQ(RestoreBackupDialog::sizeText(3 << 20), QStringLiteral("3.0 MiB"));
        EXPECT_EQ(RestoreBackupDialog::sizeText(1536), QStringLiteral("1.5 KiB"));
        QLocale::setDefault(previous);
    }
    // Why each was made; the older kind did not record it.
    EXPECT_EQ(list->topLevelItem(0)->text(RestoreBackupDialog::reasonColumn),
              QStringLiteral("before importing bank.prst"));
    EXPECT_EQ(list->topLevelItem(1)->text(RestoreBackupDialog::reasonColumn), QStringLiteral("not recorded"));
    // The newest is chosen at first.
    EXPECT_EQ(list->currentItem(), list->topLevelItem(0));
    EXPECT_TRUE(dialog.restoreButton()->isEnabled());

    // Declined: nothing restored.
    list->setCurrentItem(list->topLevelItem(1));
    dialog.restoreButton()->click();
    // Exactly one question, and about the second row: the dialog follows the current item, not the
    // row it chose at first.
    EXPECT_EQ(asked, QList<QString>{backups[1].name});
    EXPECT_TRUE(restored.isEmpty());

    // Confirmed but failing: the reason shows, the dialog stays.
    confirm = true;
    // A child widget counts as visible only once its window is shown, so without this the search
    // for a visible label below would find nothing.
    dialog.show();
    dialog.restoreButton()->click();
    // One entry only, from this click; the declined one before it added none.
    EXPECT_EQ(restored, QStringList{backups[1].name});
    EXPECT_TRUE(dialog.isVisible());
    bool reasonShown = false;
    // Looks through all labels for the error text instead of one by name, so the layout may change
    // as long as the reason can be read somewhere.
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        reasonShown = reasonShown || (label->isVisible() && label->text().contains(answer.error));
    }
    EXPECT_TRUE(reasonShown);

    // Working: the dialog closes accepted.
    answer = {true, {}, QStringLiteral("2026-12-18T11-00-00Z")};
    dialog.restoreButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.lastResult().ok);
}

// With no row to choose the button is disabled, so the restore lambda is there just to satisfy the
// constructor.
TEST(RestoreBackupDialogTest, WithoutBackupsThereIsNothingToRestore)
{
    RestoreBackupDialog dialog({}, [](const QString&) { return RestoreResult{}; });
    EXPECT_EQ(dialog.list()->topLevelItemCount(), 0);
    EXPECT_FALSE(dialog.restoreButton()->isEnabled());
}

// Moves between two known states: six patches as backed up, and the three left after the delete.
// Restore must go from three to six, undo back to three, and redo to six again, with the files
// following each time.
TEST_F(BackupUiTest, ARestoreIsOneStepOfTheHistory)
{
    open(syntheticPatches(6));
    storage->save(library);
    const QStringList before = namesIn(library);
    const QByteArray beforeDocument = documentBytes(libraryDir());
    const QStringList beforeFiles = patchFilesIn(libraryDir());
    const BackupResult good = storage->backupNow(QStringLiteral("made by hand"));
    ASSERT_EQ(good.status, BackupResult::Status::made) << good.error.toStdString();

    // Three patches deleted (one step), then the backup restored (another).
    LibraryUndoStack& history = LibraryUndoStack::of(library, *storage);
    // Recording the three deletions together makes them a single step, which lies beneath the step
    // the restore adds.
    history.record(LibraryChangeKind::deletePatches, [&] {
        for (int i = 0; i < 3; ++i) {
            // Position 0 each time, because the remaining patches move up after every deletion;
            // the first three patches go.
            library.deletePatch(library.patches().at(0).id, *storage);
        }
    });
    // Without this wait the listing taken next could still contain files of deleted patches.
    storage->waitForPendingSaves();
    const QStringList afterDelete = namesIn(library);
    const QStringList filesAfterDelete = patchFilesIn(libraryDir());
    ASSERT_EQ(afterDelete.size(), 3);

    const RestoreResult restored = LibraryRestore::restore(library, *storage, good.name);
    ASSERT_TRUE(restored.ok) << restored.error.toStdString();
    EXPECT_EQ(namesIn(library), before);
    // Read with no wait in between, so the restore is expected to have its writes on disk by the
    // time it returns.
    EXPECT_EQ(documentBytes(libraryDir()), beforeDocument);
    EXPECT_EQ(patchFilesIn(libraryDir()), beforeFiles);
    // Names alone would match even if the restored patches had lost their contents, so each must
    // also hold its data.
    for (const RavloPatch& p : library.patches()) {
        EXPECT_TRUE(p.patchData) << p.name.toStdString();
    }
    EXPECT_EQ(history.undoText(), QStringLiteral("Restore from Backup"));

    // Undo: the state the restore replaced, in memory and on disk.
    history.undo();
    storage->waitForPendingSaves();
    EXPECT_EQ(namesIn(library), afterDelete);
    EXPECT_EQ(patchFilesIn(libraryDir()), filesAfterDelete);
    // Asserted first because dereferencing an empty optional is undefined. The document is
    // compared by names here, not by bytes as after the restore.
    ASSERT_TRUE(documentOnDiskNames(libraryDir()));
    EXPECT_EQ(*documentOnDiskNames(libraryDir()), afterDelete);
    // Redo: restored again.
    history.redo();
    storage->waitForPendingSaves();
    EXPECT_EQ(namesIn(library), before);
    EXPECT_EQ(patchFilesIn(libraryDir()), beforeFiles);
}

// Asks for a backup name that was not made in this test. Besides leaving the patches alone, the
// failure must not add a history step, or the next undo would appear to do nothing.
TEST_F(BackupUiTest, ARestoreThatFailsChangesNothing)
{
    open(syntheticPatches(3));
    storage->save(library);
    const QStringList before = namesIn(library);
    const RestoreResult result =
        LibraryRestore::restore(library, *storage, QStringLiteral("2020-01-01T00-00-00Z"));
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(namesIn(library), before);
    EXPECT_FALSE(LibraryUndoStack::of(library, *storage).canUndo());
}

// Library > Restore from Backup... in a window: a restore done ends with a line in that window's
// status bar, naming the backup as the dialog lists it; one that fails keeps its reason in the
// dialog and confirms nothing.
TEST_F(BackupUiTest, ARestoreDoneIsConfirmedInTheStatusBar)
{
    struct Case
    {
        const char* what;
        // Deletes one of the four patches after the backup, so that the restore has something to
        // bring back.
        bool changedSinceBackup;
        // Removes the backup's record while the dialog already lists it, which is how the restore
        // is made to fail.
        bool backupGoneBeforeRestore;
    };
    const Case cases[] = {
        {"changed since the backup", true, false},
        {"already as the backup", false, false},
        {"restore fails", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same four patches each time, with no backup yet.
        library.replaceWith(LibraryDocument{});
        open(syntheticPatches(4));
        storage->save(library);
        // Clears the backups of earlier passes, so that the count of one checked further down
        // refers to this pass alone.
        ASSERT_TRUE(QDir(storage->backups().folder()).removeRecursively());
        const BackupResult backup = storage->backupNow(QStringLiteral("made by hand"));
        ASSERT_EQ(backup.status, BackupResult::Status::made) << backup.error.toStdString();
        if (c.changedSinceBackup) {
            LibraryUndoStack::of(library, *storage).record(LibraryChangeKind::deletePatches, [&] {
                library.deletePatch(library.patches().at(0).id, *storage);
            });
            storage->waitForPendingSaves();
        }
        // Fetched before the dialog opens, since the failing case removes the record. Its time is
        // needed to build the expected status line.
        const BackupInfo listed = storage->backups().list()->constFirst();
        ASSERT_EQ(listed.name, backup.name);

        QMainWindow window;
        // QMainWindow creates its status bar on the first call, so this makes sure one exists
        // before the restore wants to write to it.
        window.statusBar();
        bool driven = false;
        // The timer is queued before showDialog and fires once that call runs its event loop,
        // which lets the lambda act on the open dialog from inside the blocking call.
        QTimer::singleShot(0, &window, [&] {
            auto* dialog = window.findChild<RestoreBackupDialog*>();
            ASSERT_NE(dialog, nullptr);
            // A failed ASSERT in here leaves only the lambda, not the test. This flag lets the
            // test body see whether the dialog was found.
            driven = true;
            if (c.backupGoneBeforeRestore) {
                ASSERT_TRUE(QFile::remove(storage->backups().pathOf(backup.name)));
            }
            dialog->setConfirm([](const BackupInfo&) { return true; });
            dialog->restoreCurrent();
            // A failed restore keeps the dialog open, and showDialog would then not return until
            // it is closed.
            if (dialog->isVisible()) {
                dialog->reject();
            }
        });
        LibraryRestore::showDialog(library, *storage, &window);
        ASSERT_TRUE(driven);

        const QString shown = window.statusBar()->currentMessage();
        const QString time = RestoreBackupDialog::timeText(listed.time);
        if (c.backupGoneBeforeRestore) {
            // currentMessage is empty when nothing is shown, so a failure must leave no line at
            // all.
            EXPECT_EQ(shown, QString());
        } else if (c.changedSinceBackup) {
            EXPECT_EQ(shown, QStringLiteral("Restored the library from %1 (4 patches)").arg(time));
            EXPECT_EQ(namesIn(library).size(), 4);
        } else {
            EXPECT_EQ(shown,
                      QStringLiteral("The library already is as it was on %1; nothing to restore").arg(time));
            EXPECT_EQ(storage->backups().list()->size(), 1) << "no second backup of the same state";
        }
        // The pane is dropped and its writes drained here, so that nothing from this pass reaches
        // the folder once the next has begun.
        view.reset();
        storage->waitForPendingSaves();
    }
}

// Nine and ten patches lie on either side of the limit from which a delete gets a backup of its
// own.
TEST_F(BackupUiTest, ALargeDeleteIsBackedUpFirst)
{
    for (const int count : {9, 10}) {
        SCOPED_TRACE(count);
        library.replaceWith(LibraryDocument{});
        open(syntheticPatches(count, unsigned(count)));
        storage->save(library);
        // Switched on only after the setup save, so that the delete is the first write made under
        // automatic backups in this pass.
        storage->setAutomaticBackups(true);
        const qsizetype backupsBefore = storage->backups().list()->size();
        // Select and delete go through the pane's own buttons, so the confirmation is part of the
        // path tested; only the checks are set directly on the library.
        view->findChild<QAbstractButton*>(QStringLiteral("selectButton"))->click();
        for (const RavloPatch& p : library.patches()) {
            library.setMultiSelection(p.id, true);
        }
        view->findChild<QAbstractButton*>(QStringLiteral("deleteButton"))->click();
        ASSERT_NE(view->deleteConfirmation(), nullptr);
        view->deleteConfirmation()->press(QStringLiteral("Yes"));
        EXPECT_TRUE(namesIn(library).isEmpty());
        const auto backups = storage->backups().list();
        ASSERT_TRUE(backups);
        // Traced from no backups: the pass with 9 expects 0 + 1 = 1 from its first write, and the
        // pass with 10 then starts at 1 and expects 2.
        if (count >= 10) {
            ASSERT_EQ(backups->size(), backupsBefore + 1);
            // A count of ten shows the backup was taken before the patches went; one taken
            // afterwards would hold none.
            EXPECT_EQ(backups->constFirst().patchCount, count);
        } else {
            // Below ten the run's first write backed up already; no other backup is made.
            EXPECT_EQ(backups->size(), backupsBefore + (backupsBefore == 0 ? 1 : 0));
        }
        view.reset();
        storage->setAutomaticBackups(false);
    }
}

TEST_F(BackupUiTest, AFolderImportMakesOneBackupAndOneSaveAndIsOneStep)
{
    open(syntheticPatches(2));
    storage->save(library);
    storage->setAutomaticBackups(true);
    const QString banks = dir.path() + QStringLiteral("/banks");
    ASSERT_TRUE(QDir().mkpath(banks + QStringLiteral("/live/2020")));
    PresetFileBuilder a;
    a.add(PatchSpec::make(QStringLiteral("Live A"), 40, 0, 71))
        .add(PatchSpec::make(QStringLiteral("Live B"), 40, 0, 72));
    PresetFileBuilder b;
    b.add(PatchSpec::make(QStringLiteral("Old C"), 40, 24, 73));
    // Two preset files at different depths and one file that is no preset: 2 read, 1 refused, and
    // 2 + 1 = 3 patches added.
    for (const auto& [path, bytes] : {std::pair{banks + QStringLiteral("/live/a.prst"), a.build()},
                                      std::pair{banks + QStringLiteral("/live/2020/b.prst"), b.build()},
                                      std::pair{banks + QStringLiteral("/junk.prst"), QByteArray("junk")}}) {
        QFile file(path);
        // The size is compared too, because a short write would leave a broken preset and show up
        // later as a puzzling count.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }
    // The counters include the setup save, so the checks below use differences from here.
    const int savesBefore = storage->immediateSaves;
    const int delayedBefore = storage->delayedSaves;
    const QStringList before = namesIn(library);

    const FolderImport::Summary summary = LibraryFolderImport(library, *storage).importFolder(banks);
    EXPECT_EQ(summary.filesRead, 2);
    EXPECT_EQ(summary.added, 3);
    ASSERT_EQ(summary.refused.size(), 1);
    // One refused file gives one line, with its path in the platform's separators; it does not
    // stop the others from being imported.
    EXPECT_EQ(LibraryFolderImport::detailsText(summary),
              QDir::toNativeSeparators(banks + QStringLiteral("/junk.prst")) +
                  QStringLiteral(" is not a preset file"));
    EXPECT_EQ(storage->immediateSaves - savesBefore, 1);
    EXPECT_EQ(storage->delayedSaves, delayedBefore);
    EXPECT_EQ(storage->backups().list()->size(), 1);
    // Two patches, not five: the backup holds the library as it was before the import.
    EXPECT_EQ(storage->backups().list()->constFirst().patchCount, 2);
    EXPECT_EQ(storage->backups().list()->constFirst().reason, QStringLiteral("before importing banks"));
    // In path order: "live/2020/b.prst" before "live/a.prst".
    const QStringList added{QStringLiteral("Old C"), QStringLiteral("Live A"), QStringLiteral("Live B")};
    // Imported patches go after those already there, and patches of one file keep their order
    // within it.
    EXPECT_EQ(namesIn(library), before + added);
    // 2 + 3 = 5 files; the refused file leaves nothing in the library folder.
    EXPECT_EQ(patchFilesIn(libraryDir()).size(), 5);

    LibraryUndoStack& history = LibraryUndoStack::of(library, *storage);
    EXPECT_EQ(history.undoText(), QStringLiteral("Import Folder"));
    history.undo();
    storage->waitForPendingSaves();
    EXPECT_EQ(namesIn(library), before);
    EXPECT_EQ(patchFilesIn(libraryDir()).size(), 2);
}

// The dialog checks every backup against the real store: a damaged one is marked with what is
// wrong, cannot be chosen, and the whole ones still restore.
TEST_F(BackupUiTest, ADamagedBackupIsMarkedAndCannotBeChosen)
{
    open(syntheticPatches(3));
    storage->save(library);
    const BackupResult older = storage->backupNow(QStringLiteral("made by hand"));
    ASSERT_EQ(older.status, BackupResult::Status::made);
    // Changes the library between the two backups, so that the second has a new state to record:
    // the older holds three patches, the newest two.
    library.deletePatch(library.patches().at(0).id, *storage);
    storage->save(library);
    const BackupResult newest = storage->backupNow(QStringLiteral("before deleting 1 patch"));
    ASSERT_EQ(newest.status, BackupResult::Status::made);
    // The newest record cut short at its end: its summary still reads, its document does not.
    const QString record = storage->backups().pathOf(newest.name);
    QFile file(record);
    // Opened for reading as well, because QFile empties an existing file that is opened for
    // writing alone.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(file.size() - 8));
    file.close();

    const auto backups = storage->backups().list();
    // The result is optional, so it is tested before use. Row 0 is the newest, which is the
    // damaged one.
    ASSERT_TRUE(backups && backups->size() == 2);
    QStringList asked;
    RestoreBackupDialog dialog(*backups, [&](const QString& name) { return storage->restoreBackup(name); });
    dialog.setConfirm([&](const BackupInfo& b) {
        asked.append(b.name);
        return true;
    });
    // An empty string tells the dialog that the backup is whole; any other text is taken as the
    // description of what is wrong.
    dialog.setCheck([this](const QString& name) {
        const BackupCheck::Outcome outcome = storage->backups().check(name);
        return outcome.whole() ? QString() : BackupCheck::describe(outcome.problems);
    });
    QTreeWidget* list = dialog.list();
    // No verdict has come in yet, but the reason can already be shown, as it is part of the
    // summary that still reads.
    EXPECT_EQ(list->topLevelItem(0)->text(RestoreBackupDialog::stateColumn), QStringLiteral("Checking..."));
    EXPECT_EQ(list->topLevelItem(0)->text(RestoreBackupDialog::reasonColumn),
              QStringLiteral("before deleting 1 patch"));
    // The verdicts are read right after this call, so it must not return before both rows are
    // settled.
    dialog.checkAll();
    EXPECT_EQ(list->topLevelItem(0)->text(RestoreBackupDialog::stateColumn), QStringLiteral("Damaged"));
    EXPECT_TRUE(list->topLevelItem(0)
                    ->toolTip(RestoreBackupDialog::stateColumn)
                    .contains(QStringLiteral("cut short")));
    EXPECT_EQ(list->topLevelItem(1)->text(RestoreBackupDialog::stateColumn), QStringLiteral("Whole"));

    dialog.show();
    list->setCurrentItem(list->topLevelItem(0));
    EXPECT_FALSE(dialog.restoreButton()->isEnabled());
    bool told = false;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        told = told || (label->isVisible() && label->text().contains(QStringLiteral("damaged")));
    }
    EXPECT_TRUE(told);
    // Calls the restore directly, past the disabled button. The dialog must still refuse by
    // itself, before it even asks for confirmation.
    dialog.restoreCurrent();
    EXPECT_TRUE(asked.isEmpty());

    list->setCurrentItem(list->topLevelItem(1));
    EXPECT_TRUE(dialog.restoreButton()->isEnabled());
    dialog.restoreButton()->click();
    EXPECT_EQ(asked, QStringList{older.name});
    EXPECT_TRUE(dialog.lastResult().ok) << dialog.lastResult().error.toStdString();
}

// The dialog's checks read the backups on a worker while the storage goes on saving and backing
// up on its own: the verdicts are those of the backups as they are, and nothing is read or
// written twice at once in memory (the sanitizer builds run this).
TEST_F(BackupUiTest, TheDialogChecksRealBackupsOnAWorkerWhileTheLibraryIsSavedAndBackedUp)
{
    open(syntheticPatches(40));
    storage->save(library);
    ASSERT_EQ(storage->backupNow(QStringLiteral("made by hand")).status, BackupResult::Status::made);
    library.deletePatch(library.patches().at(0).id, *storage);
    ASSERT_EQ(storage->backupNow(QStringLiteral("before deleting 1 patch")).status,
              BackupResult::Status::made);
    const auto backups = storage->backups().list();
    ASSERT_TRUE(backups && backups->size() == 2);

    RestoreBackupDialog dialog(*backups, [&](const QString& name) { return storage->restoreBackup(name); });
    // Shared by both checks and captured by value, so the session lives as long as any copy of the
    // callback, even one held by a worker.
    auto session = std::make_shared<BackupCheck>(storage->backups().checkSession());
    // Captured by reference below, so the storage must outlive the dialog; it does, as the dialog
    // is local to the test.
    LibraryBackups& kept = storage->backups();
    // Runs away from the main thread, so it uses only the backups and the session and touches
    // neither the library nor a widget.
    dialog.setCheck([&kept, session](const QString& name) {
        const BackupCheck::Outcome outcome = kept.check(name, *session);
        return outcome.whole() ? QString() : BackupCheck::describe(outcome.problems);
    });
    // Meanwhile: edits saved by the storage's own worker, a save and a backup of their own.
    for (int i = 1; i < 6; ++i) {
        // Edits a copy and puts it back at the same position. Positions 1 to 5 exist, since 39
        // patches are left.
        RavloPatch patch = library.patches().at(i);
        patch.comment = QStringLiteral("edit %1").arg(i);
        library.setPatch(i, patch);
        storage->delayedSave(library);
    }
    storage->save(library);
    EXPECT_EQ(storage->backupNow(QStringLiteral("made by hand")).status, BackupResult::Status::made);
    // Waits up to 20 seconds while still processing events, so that verdicts from the worker can
    // reach the dialog. problemOf has no value until a row is checked, so this waits for both
    // answers, good or bad.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.problemOf(0) && dialog.problemOf(1); }, 20000));
    storage->waitForPendingSaves();
    EXPECT_EQ(dialog.problemOf(0), QString()) << dialog.problemOf(0)->toStdString();
    EXPECT_EQ(dialog.problemOf(1), QString()) << dialog.problemOf(1)->toStdString();
    EXPECT_EQ(dialog.list()->topLevelItem(0)->text(RestoreBackupDialog::stateColumn),
              QStringLiteral("Whole"));
}

} // namespace
