// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TemporaryLibrary.h"
#include "UnsavedLibraryWindowSupport.h"
#include "storage/backup/LibraryBackups.h"
#include "support/LibraryFixture.h"
#include "ui/backup/RestoreBackupDialog.h"
#include "ui/library/RavloLibraryView.h"
#include "ui/platform/FlagAlert.h"
#include "ui/recovery/HeldLibraryAlert.h"
#include "ui/recovery/UnsavedLibraryQuestion.h"
#include "ui/recovery/UnsavedLibraryStatus.h"
#include "ui/window/ContentView.h"
#include "ui/window/LibraryContentMainView.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QSet<PatchId> recoveryIds(const QList<RavloPatch>& patches)
{
    QSet<PatchId> ids;
    for (const RavloPatch& patch : patches) {
        if (!patch.empty) {
            ids.insert(patch.id);
        }
    }
    return ids;
}

// A real window over a library folder whose document is then damaged.
class LibraryRecoveryWindow : public ::testing::Test, public TemporaryLibrary<>
{
protected:
    LibraryRecoveryWindow() { storage->setKeepsUnreadableCopies(true); }
    ~LibraryRecoveryWindow() override { delete window; }

    QString directory() const { return storage->libDirectory(); }
    QString documentPath() const { return directory() + QStringLiteral("/ravlolibrary.json"); }
    // Saves `patches`, then cuts the document in half as a failing disk or a sync tool did.
    QByteArray saveThenCut(const QList<RavloPatch>& patches)
    {
        RavloLibrary saving;
        saving.setPatches(patches);
        storage->save(saving);
        const QByteArray whole = fileBytes(documentPath());
        const QByteArray cut = whole.left(whole.size() / 2);
        EXPECT_TRUE(writeBytes(documentPath(), cut));
        return cut;
    }
    FlagAlert* openWindowOnHeldDocument()
    {
        window = new ContentView(library, *storage, nullptr);
        window->show();
        FlagAlert* alert = window->mainView()->libraryPane()->heldDocumentAlert();
        EXPECT_TRUE(QTest::qWaitFor([&] { return alert->box() != nullptr; }, 10000));
        return alert;
    }
    QLabel* notSavedLabel() const { return ::notSavedLabel(*window); }

    ContentView* window = nullptr;
};

// Before, the window started empty on a document cut short and its next save replaced the 42
// records. Now it says what is wrong, keeps the damaged bytes, saves nothing meanwhile ("Not
// saved: ..." in the status bar), and offers the newest whole backup; the restore brings back every
// record of the backup, and the patches added since come back from their files.
TEST_F(LibraryRecoveryWindow, ADocumentCutShortOffersTheNewestWholeBackupAndNothingIsLost)
{
    const QList<RavloPatch> backedUp = makeDocument(40).patches;
    RavloLibrary saving;
    saving.setPatches(backedUp);
    storage->save(saving);
    ASSERT_TRUE(storage->backupNow(LibraryBackups::kReasonByHand).ok());
    QList<RavloPatch> later = backedUp;
    later << makePatch(QStringLiteral("Added later"), 901) << makePatch(QStringLiteral("Added last"), 902);
    const QByteArray cut = saveThenCut(later);
    const auto newest = storage->backups().newestWhole();
    ASSERT_TRUE(newest);

    FlagAlert* alert = openWindowOnHeldDocument();
    ASSERT_NE(alert->box(), nullptr);
    EXPECT_EQ(alert->box()->text(), QStringLiteral("Could not access to library directory."));
    const QString details = alert->box()->informativeText();
    EXPECT_TRUE(details.startsWith(QStringLiteral("ravlolibrary.json cannot be decoded")))
        << details.toStdString();
    EXPECT_TRUE(
        details.contains(QStringLiteral("A copy of its bytes is kept as ravlolibrary.unreadable.json.")))
        << details.toStdString();
    EXPECT_TRUE(details.endsWith(QStringLiteral("Restore the library from %1 (40 patches)?")
                                     .arg(RestoreBackupDialog::timeText(newest->time))))
        << details.toStdString();
    EXPECT_EQ(window->mainView()->libraryPane()->readErrorAlert()->box(), nullptr) << "one alert, not two";
    EXPECT_EQ(fileBytes(directory() + QStringLiteral("/ravlolibrary.unreadable.json")), cut);

    // A patch dropped into the empty library meanwhile is not saved over the document.
    library.append(makePatch(QStringLiteral("Dropped"), 903), false, false, -1, std::nullopt);
    storage->delayedSave(library);
    ASSERT_TRUE(QTest::qWaitFor([&] { return notSavedLabel() != nullptr; }, 10000));
    EXPECT_EQ(notSavedLabel()->text(),
              QStringLiteral("Not saved: the library document of %1 cannot be read").arg(directory()));
    EXPECT_EQ(fileBytes(documentPath()), cut);

    ASSERT_TRUE(alert->press(HeldLibraryAlert::restoreText()));
    EXPECT_EQ(recoveryIds(library.patches()), recoveryIds(later)) << "the backup's 40 and the 2 added since";
    const auto onDisk = documentOnDisk(directory());
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(recoveryIds(onDisk->patches), recoveryIds(later));
    EXPECT_FALSE(storage->documentHeld());
    EXPECT_EQ(notSavedLabel(), nullptr);
    EXPECT_EQ(fileBytes(directory() + QStringLiteral("/ravlolibrary.unreadable.json")), cut)
        << "the damaged bytes stay kept";
}

// Without a backup, the patch files become the library again (names from the patches), and the
// window saves from then on.
TEST_F(LibraryRecoveryWindow, WithoutABackupThePatchFilesBecomeTheLibrary)
{
    const QList<RavloPatch> saved = makeDocument(5).patches;
    const QByteArray cut = saveThenCut(saved);
    FlagAlert* alert = openWindowOnHeldDocument();
    ASSERT_NE(alert->box(), nullptr);
    EXPECT_TRUE(alert->box()->informativeText().endsWith(QStringLiteral(
        "No backup of the library is whole. Use the Patch Files makes a record again of every "
        "patch file in the folder (names from the patches; comments and flags are not in them).")));
    for (QAbstractButton* button : alert->box()->buttons()) {
        EXPECT_EQ(button->isVisible(), button->text() != HeldLibraryAlert::restoreText())
            << button->text().toStdString();
    }

    ASSERT_TRUE(alert->press(HeldLibraryAlert::usePatchFilesText()));
    EXPECT_EQ(recoveryIds(library.patches()), recoveryIds(saved));
    QStringList names;
    for (const RavloPatch& patch : library.patches()) {
        names << patch.name;
    }
    EXPECT_TRUE(names.contains(QStringLiteral("Patch 3")));
    EXPECT_FALSE(storage->documentHeld());
    EXPECT_EQ(recoveryIds(documentOnDisk(directory())->patches), recoveryIds(saved));
    EXPECT_EQ(fileBytes(directory() + QStringLiteral("/ravlolibrary.unreadable.json")), cut);
}

// Closing the last window with changes that could not be saved tries once more, then asks; keeping
// on trying leaves the window open.
TEST_F(LibraryRecoveryWindow, QuittingWithUnsavedChangesAsksBeforeLosingThem)
{
    saveThenCut(makeDocument(3).patches);
    FlagAlert* alert = openWindowOnHeldDocument();
    ASSERT_TRUE(alert->press(HeldLibraryAlert::notNowText()));
    library.append(makePatch(QStringLiteral("Dropped"), 904), false, false, -1, std::nullopt);
    storage->delayedSave(library);
    ASSERT_TRUE(QTest::qWaitFor([&] { return storage->unsaved(); }, 10000));

    for (const QString& answer :
         {UnsavedLibraryQuestion::keepTrying(), UnsavedLibraryQuestion::quitAnyway()}) {
        SCOPED_TRACE(answer.toStdString());
        AskedQuestion asked;
        answerNextBox(asked, answer);
        const bool closed = window->close();
        EXPECT_EQ(asked.text, UnsavedLibraryQuestion::question());
        EXPECT_TRUE(asked.why.startsWith(
            QStringLiteral("the library document of %1 cannot be read.").arg(directory())))
            << asked.why.toStdString();
        EXPECT_EQ(closed, answer == UnsavedLibraryQuestion::quitAnyway());
    }
    window = nullptr; // closed, deleted on close
}

} // namespace
