// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/recovery/KeptLibraryChanges.h"

#include "AppProcessEnvironment.h"
#include "AppTestSupport.h"
#include "ContentTestSupport.h"
#include "LibraryTestSupport.h"
#include "app/KeptChangesOffer.h"
#include "app/Ravlo_Library_ManagerApp.h"
#include "format/SPresetFile.h"
#include "storage/FolderRevealer.h"
#include "storage/LibraryStorageManager.h"
#include "storage/LocalFileSystem.h"
#include "storage/durable/PatchFileBytes.h"
#include "storage/recovery/UnsavedChangesKeeper.h"
#include "support/LibraryFixture.h"
#include "support/LockHoldingProcess.h"
#include "support/PresetFileBuilder.h"
#include "support/SmallFileSystem.h"
#include "ui/platform/ColorSchemes.h"
#include "ui/platform/WebPageOpener.h"
#include "ui/recovery/KeptChangesQuestion.h"
#include "ui/window/ContentView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDirIterator>
#include <QMessageBox>
#include <QProcess>
#include <QSet>
#include <QStatusBar>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

QSet<PatchId> idsIn(const QList<RavloPatch>& patches)
{
    QSet<PatchId> ids;
    for (const RavloPatch& patch : patches) {
        if (!patch.empty) {
            ids.insert(patch.id);
        }
    }
    return ids;
}

QStringList keptFilesBelow(const QString& folder)
{
    QStringList found;
    QDirIterator it(folder, {QStringLiteral("*.ravlochanges")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        found << it.next();
    }
    return found;
}

// Answers the message boxes the code under test shows, in order: each answer waits for a box
// whose text is `asked` and clicks `button`; the informative texts seen are kept.
class Answers : public QObject
{
public:
    struct Answer
    {
        QString asked;
        QString button;
    };
    explicit Answers(QList<Answer> answers) : m_answers(std::move(answers))
    {
        connect(&m_poll, &QTimer::timeout, this, &Answers::look);
        m_poll.start(20);
    }
    bool allGiven() const { return m_answers.isEmpty(); }
    QStringList seen;
    QStringList details;

private:
    void look()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || m_answers.isEmpty() || box->property("answered").toBool()) {
            return;
        }
        seen << box->text();
        details << box->informativeText();
        box->setProperty("answered", true);
        const Answer answer = m_answers.takeFirst();
        EXPECT_EQ(box->text(), answer.asked);
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == answer.button) {
                button->click();
                return;
            }
        }
        ADD_FAILURE() << "no button " << answer.button.toStdString();
        box->reject();
    }

    QList<Answer> m_answers;
    QTimer m_poll;
};

// The library of a real application process lives on a small real file system that a test fills;
// the application's home (its data folder) lives elsewhere, as on a real machine.
class KeptChanges : public ::testing::Test
{
protected:
    KeptChanges() : disk(1024), env(appProcessEnvironment(home))
    {
        const QString config = home.filePath(QStringLiteral(".config/ravlo"));
        QDir().mkpath(config);
        writeBytes(config + QStringLiteral("/ravlo-library-manager.conf"),
                   QStringLiteral("[General]\nlibraryDirectory=%1\n").arg(directory()).toUtf8());
        prefs.setLibraryDirectory(directory());
    }
    ~KeptChanges() override
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(10000);
        }
        app.reset();
        storage.reset();
        ColorSchemes::apply(std::nullopt);
    }

    QString directory() const { return disk.root() + QStringLiteral("/lib"); }
    QString dataHome() const { return home.filePath(QStringLiteral(".local/share")); }
    QString readyFile() const { return home.filePath(QStringLiteral("edited")); }

    QString writeBank(const QString& name, unsigned seed, int count, QSet<PatchId>& ids)
    {
        PresetFileBuilder builder;
        for (int i = 0; i < count; ++i) {
            builder.add(PatchSpec::make(QStringLiteral("%1 %2").arg(name).arg(i), 48, 0, seed + unsigned(i)));
        }
        const QByteArray bytes = builder.build();
        const auto file = SPresetFile::fromData(bytes);
        for (qsizetype i = 0; file && i < file->patches.size(); ++i) {
            ids.insert(RavloPatch(file->patches[i], file->userIRs[i], file->headerDesc).id);
        }
        const QString bank = home.filePath(name + QStringLiteral(".prst"));
        return writeBytes(bank, bytes) ? bank : QString();
    }

    int toolImport(const QString& bank)
    {
        QProcess tool;
        tool.setProcessEnvironment(env);
        tool.start(QStringLiteral(RAVLO_PRST_PATH), {QStringLiteral("library"), QStringLiteral("import"),
                                                     QStringLiteral("--library"), directory(), bank});
        if (!tool.waitForFinished(60000)) {
            return -1;
        }
        EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
        return tool.exitCode();
    }

    // The real application, with a change waiting to be saved, on a full disk, ended by SIGTERM.
    void endWithAnUnsavedChange()
    {
        endWithAnUnsavedChange([this] { return disk.fill(); });
    }
    // The same, with `spoil` making the save fail instead.
    void endWithAnUnsavedChange(const std::function<bool()>& spoil)
    {
        env.insert(QStringLiteral("RAVLO_TEST_PENDING_EDIT"), readyFile());
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(RAVLO_APP_WITH_TEST_HOOKS), QStringList{});
        ASSERT_TRUE(process.waitForStarted(10000));
        const QDeadlineTimer deadline(60000);
        while (!QFileInfo::exists(readyFile()) && process.state() == QProcess::Running &&
               !deadline.hasExpired()) {
            QThread::msleep(10);
        }
        ASSERT_TRUE(QFileInfo::exists(readyFile())) << process.readAllStandardError().toStdString();
        ASSERT_TRUE(spoil());
        ASSERT_EQ(::kill(static_cast<pid_t>(process.processId()), SIGTERM), 0);
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
        processErrors = process.readAllStandardError();
    }

    // A start of the application in this process, as main() makes it, on the same library and data.
    void startHere()
    {
        app.reset();
        storage = std::make_unique<LibraryStorageManager>(prefs, LocalFileSystem::shared());
        storage->setSavePeriod(std::chrono::milliseconds(10));
        storage->setRetryWait(std::chrono::milliseconds(100));
        app = std::make_unique<Ravlo_Library_ManagerApp>(
            *storage, library, prefs, Ravlo_Library_ManagerApp::Platform{&dialogs, &web, &reveal});
        app->setKeptChangesFolder(keptFolder);
        app->setRecoveryFolder(home.filePath(QStringLiteral("banks")));
        app->start({});
    }

    SmallFileSystem disk;
    QTemporaryDir home;
    QProcessEnvironment env;
    QProcess process;
    QByteArray processErrors;
    QString keptFolder;
    MemoryPreferencesStore store;
    LibraryManagerPreferences prefs{store};
    std::unique_ptr<LibraryStorageManager> storage;
    RavloLibrary library;
    ScriptedDialogs dialogs;
    NoWebPageOpener web;
    NoFolderRevealer reveal;
    std::unique_ptr<Ravlo_Library_ManagerApp> app;
};

// Before, a change the application could not save when the session ended (a full disk, then a
// logout or `kill`) was lost. It is now kept outside the library folder, and the next start offers
// it with what it holds: Not Now keeps it, Discard asks, Put Back merges it into the library as it
// is by then (here with patches imported elsewhere meanwhile) and removes the file once saved.
TEST_F(KeptChanges, AChangeThatCouldNotBeSavedAtSigtermComesBackAtTheNextStart)
{
    if (!disk.mounted()) {
        GTEST_SKIP() << "no privilege to mount a small file system";
    }
    QSet<PatchId> first;
    ASSERT_EQ(toolImport(writeBank(QStringLiteral("First"), 100, 3, first)), 0);
    endWithAnUnsavedChange();
    ASSERT_EQ(idsIn(documentOnDisk(directory())->patches), first) << "the duplicate did not reach the disk";
    const QStringList kept = keptFilesBelow(dataHome());
    ASSERT_EQ(kept.size(), 1) << processErrors.toStdString();
    EXPECT_TRUE(keptFilesBelow(disk.root()).isEmpty()) << "nothing kept inside the library's file system";
    keptFolder = QFileInfo(kept.constFirst()).path();

    // Meanwhile another program changes the library.
    disk.makeRoom();
    QSet<PatchId> elsewhere;
    ASSERT_EQ(toolImport(writeBank(QStringLiteral("Elsewhere"), 200, 2, elsewhere)), 0);
    const QSet<PatchId> onDiskBefore = idsIn(documentOnDisk(directory())->patches);

    {
        Answers answers({{KeptChangesQuestion::question(), KeptChangesQuestion::notNowButton()}});
        startHere();
        ASSERT_TRUE(QTest::qWaitFor([&] { return answers.allGiven(); }, 20000));
        ASSERT_EQ(answers.details.size(), 1);
        EXPECT_TRUE(answers.details.constFirst().contains(QStringLiteral("(No space left on device)")))
            << answers.details.constFirst().toStdString();
        EXPECT_TRUE(
            answers.details.constFirst().contains(QStringLiteral("patches added: 1, changed: 0, removed: 0")))
            << answers.details.constFirst().toStdString();
        EXPECT_TRUE(answers.details.constFirst().contains(directory()));
        QTest::qWait(100);
        EXPECT_TRUE(QFileInfo::exists(kept.constFirst())) << "Not Now keeps them";
        EXPECT_EQ(idsIn(documentOnDisk(directory())->patches), onDiskBefore);
    }

    Answers answers({{KeptChangesQuestion::question(), KeptChangesQuestion::discardButton()},
                     {KeptChangesQuestion::discardQuestion(), KeptChangesQuestion::keepButton()},
                     {KeptChangesQuestion::question(), KeptChangesQuestion::putBackButton()}});
    startHere();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return answers.allGiven() && !QFileInfo::exists(kept.constFirst()); }, 20000))
        << "put back, saved, and only then removed";
    const auto onDisk = documentOnDisk(directory());
    ASSERT_TRUE(onDisk);
    const QSet<PatchId> after = idsIn(onDisk->patches);
    EXPECT_EQ(after.size(), onDiskBefore.size() + 1);
    EXPECT_TRUE(after.contains(onDiskBefore)) << "what was imported meanwhile stays";
    EXPECT_EQ(idsIn(library.patches()), after);
    for (const RavloPatch& patch : onDisk->patches) {
        EXPECT_TRUE(QFileInfo::exists(directory() + QLatin1Char('/') +
                                      LibraryStorageManager::patchFileName(patch.id, patch.name)))
            << patch.name.toStdString();
    }
    EXPECT_EQ(app->windows().constFirst()->statusBar()->currentMessage(), KeptChangesOffer::putBackText());
}

// Before, a save refused because another program had taken the library's lock was no unsaved
// change, so SIGTERM kept nothing and the change was lost. It is now kept with the reason naming
// that program, and put back once it has let go.
TEST_F(KeptChanges, AChangeRefusedWhileAnotherProgramHeldTheLockIsKeptAtSigterm)
{
    if (!disk.mounted()) {
        GTEST_SKIP() << "no privilege to mount a small file system";
    }
    QSet<PatchId> first;
    ASSERT_EQ(toolImport(writeBank(QStringLiteral("First"), 400, 3, first)), 0);
    std::unique_ptr<LockHoldingProcess> other;
    endWithAnUnsavedChange([&] {
        other = std::make_unique<LockHoldingProcess>(directory(), disk.root() + QStringLiteral("/staging"));
        return other->holding();
    });
    ASSERT_EQ(idsIn(documentOnDisk(directory())->patches), first)
        << "nothing written beside the other program";
    const QStringList kept = keptFilesBelow(dataHome());
    ASSERT_EQ(kept.size(), 1) << processErrors.toStdString();
    QString error;
    const auto read = KeptLibraryChanges::read(kept.constFirst(), error);
    ASSERT_TRUE(read) << error.toStdString();
    EXPECT_TRUE(
        read->reason.contains(QStringLiteral("another program (flock, process %1) holds").arg(other->pid())))
        << read->reason.toStdString();
    EXPECT_EQ(read->counts().added, 1);
    keptFolder = QFileInfo(kept.constFirst()).path();

    other->kill();
    Answers answers({{KeptChangesQuestion::question(), KeptChangesQuestion::putBackButton()}});
    startHere();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return answers.allGiven() && !QFileInfo::exists(kept.constFirst()); }, 20000));
    ASSERT_EQ(answers.details.size(), 1);
    EXPECT_TRUE(answers.details.constFirst().contains(QStringLiteral("flock, process")))
        << answers.details.constFirst().toStdString();
    const QSet<PatchId> after = idsIn(documentOnDisk(directory())->patches);
    EXPECT_EQ(after.size(), first.size() + 1);
    EXPECT_TRUE(after.contains(first));
}

// Put Back on a disk that is still full keeps the file; once a later save of the run works the
// file goes, since its changes are on disk then. Discard, confirmed, removes it and leaves the
// library as it is.
TEST_F(KeptChanges, APutBackThatCannotBeSavedKeepsTheFileUntilASaveWorks)
{
    if (!disk.mounted()) {
        GTEST_SKIP() << "no privilege to mount a small file system";
    }
    QSet<PatchId> first;
    ASSERT_EQ(toolImport(writeBank(QStringLiteral("First"), 300, 3, first)), 0);
    endWithAnUnsavedChange();
    const QStringList kept = keptFilesBelow(dataHome());
    ASSERT_EQ(kept.size(), 1) << processErrors.toStdString();
    keptFolder = QFileInfo(kept.constFirst()).path();
    const QByteArray keptBytes = fileBytes(kept.constFirst());

    Answers answers({{KeptChangesQuestion::question(), KeptChangesQuestion::putBackButton()},
                     {QStringLiteral("The library changes of the last session could not be saved"),
                      QStringLiteral("OK")}});
    startHere();
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.allGiven(); }, 20000));
    ASSERT_EQ(answers.details.size(), 2);
    EXPECT_TRUE(answers.details.at(1).startsWith(QStringLiteral("No space left on device")))
        << answers.details.at(1).toStdString();
    EXPECT_TRUE(QFileInfo::exists(kept.constFirst()));
    EXPECT_EQ(idsIn(library.patches()).size(), first.size() + 1) << "the change is in the window";
    EXPECT_EQ(idsIn(documentOnDisk(directory())->patches), first);

    disk.makeRoom();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !QFileInfo::exists(kept.constFirst()); }, 20000));
    EXPECT_EQ(idsIn(documentOnDisk(directory())->patches), idsIn(library.patches()));

    // The same changes kept again, then discarded.
    ASSERT_TRUE(writeBytes(kept.constFirst(), keptBytes));
    const QSet<PatchId> saved = idsIn(documentOnDisk(directory())->patches);
    Answers discard({{KeptChangesQuestion::question(), KeptChangesQuestion::discardButton()},
                     {KeptChangesQuestion::discardQuestion(), QStringLiteral("Discard")}});
    startHere();
    ASSERT_TRUE(QTest::qWaitFor([&] { return discard.allGiven(); }, 20000));
    EXPECT_FALSE(QFileInfo::exists(kept.constFirst()));
    EXPECT_EQ(idsIn(documentOnDisk(directory())->patches), saved);
}

// The session manager asks the application to keep its data (a logout that may yet be cancelled):
// unsaved changes go to one file, a later keep replaces it, and once a save works after all the
// file goes, since its changes are on disk.
TEST_F(KeptChanges, ChangesKeptForASessionThatGoesOnAreDroppedOnceSaved)
{
    if (!disk.mounted()) {
        GTEST_SKIP() << "no privilege to mount a small file system";
    }
    keptFolder = home.filePath(QStringLiteral("kept"));
    startHere();
    ASSERT_TRUE(QTest::qWaitFor([&] { return app->windows().constFirst()->libraryLoaded(); }, 10000));
    ASSERT_TRUE(disk.fill());
    library.append(makePatch(QStringLiteral("Unsaved"), 41), false, false, -1, std::nullopt);
    storage->delayedSave(library);
    ASSERT_TRUE(QTest::qWaitFor([&] { return storage->unsaved(); }, 10000));

    app->keepUnsavedLibrary();
    library.append(makePatch(QStringLiteral("Later"), 42), false, false, -1, std::nullopt);
    storage->delayedSave(library);
    app->keepUnsavedLibrary();
    const QStringList kept = keptFilesBelow(keptFolder);
    ASSERT_EQ(kept.size(), 1) << "the newer file holds what the older one did";
    QString error;
    const auto read = KeptLibraryChanges::read(kept.constFirst(), error);
    ASSERT_TRUE(read) << error.toStdString();
    EXPECT_EQ(read->counts().added, 2);
    EXPECT_EQ(read->reason, QStringLiteral("No space left on device"));

    disk.makeRoom();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !storage->unsaved(); }, 20000));
    EXPECT_TRUE(keptFilesBelow(keptFolder).isEmpty());
    EXPECT_EQ(idsIn(documentOnDisk(directory())->patches), idsIn(library.patches()));
}

} // namespace

namespace {

// Put back merges against the library the changes were made on: a field changed here and another
// changed elsewhere of the same patch both stay (a merge without that base would let the record
// changed last win whole). What the file kept comes back byte for byte, blocks included.
TEST(KeptChangesMerge, ChangesMadeHereAndElsewhereBothStayAndNewPatchesKeepTheirBlocks)
{
    QTemporaryDir dir;
    MemoryPreferencesStore store;
    LibraryManagerPreferences prefs{store};
    const QString directory = dir.filePath(QStringLiteral("lib"));
    prefs.setLibraryDirectory(directory);
    auto before = std::make_unique<LibraryStorageManager>(prefs, LocalFileSystem::shared());
    const QList<RavloPatch> three{makePatch(QStringLiteral("Alpha"), 11),
                                  makePatch(QStringLiteral("Beta"), 12),
                                  makePatch(QStringLiteral("Gamma"), 13)};
    before->save(LibraryDocument(three));
    ASSERT_FALSE(before->writeError());

    KeptLibraryChanges kept;
    kept.library = directory;
    kept.reason = QStringLiteral("No space left on device");
    kept.base = before->lastKnownDocument();
    ASSERT_TRUE(kept.base);
    kept.changed = *kept.base;
    kept.changed.patches[0].comment = QStringLiteral("changed here");
    kept.changed.patches[0].modified = 1000;
    const RavloPatch added = makePatch(QStringLiteral("Delta"), 14);
    kept.changed.patches.append(added);
    QString error;
    ASSERT_TRUE(kept.write(dir.filePath(QStringLiteral("kept")), error)) << error.toStdString();
    const std::optional<KeptLibraryChanges> read = KeptLibraryChanges::read(kept.path, error);
    ASSERT_TRUE(read) << error.toStdString();
    EXPECT_EQ(read->changed.toJsonText(), kept.changed.toJsonText());
    EXPECT_EQ(read->base->toJsonText(), kept.base->toJsonText());
    ASSERT_TRUE(read->changed.patches.constLast().patchData);
    EXPECT_EQ(read->changed.patches.constLast().patchData, added.patchData);
    const KeptLibraryChanges::Counts counts = read->counts();
    EXPECT_EQ(counts.added, 1);
    EXPECT_EQ(counts.changed, 1);
    EXPECT_EQ(counts.removed, 0);

    // Meanwhile elsewhere: another field of the same patch, later.
    LibraryDocument elsewhere = *kept.base;
    elsewhere.patches[0].guitar = true;
    elsewhere.patches[0].modified = 2000;
    elsewhere.patches[1].comment = QStringLiteral("changed elsewhere");
    before->save(elsewhere);
    before.reset();

    LibraryStorageManager storage(prefs, LocalFileSystem::shared());
    std::unique_ptr<RavloLibrary> library = storage.decodeLibrary();
    ASSERT_TRUE(library);
    const UnsavedChangesKeeper::PutBack done = UnsavedChangesKeeper::putBack(*read, *library, storage);
    EXPECT_TRUE(done.saved) << done.error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(kept.path));
    const auto onDisk = documentOnDisk(directory);
    ASSERT_TRUE(onDisk);
    ASSERT_EQ(onDisk->patches.size(), 4);
    EXPECT_EQ(onDisk->patches[0].comment, QStringLiteral("changed here"));
    EXPECT_TRUE(onDisk->patches[0].guitar);
    EXPECT_EQ(onDisk->patches[1].comment, QStringLiteral("changed elsewhere"));
    EXPECT_EQ(onDisk->patches[3].id, added.id);
    EXPECT_TRUE(QFileInfo::exists(directory + QLatin1Char('/') +
                                  LibraryStorageManager::patchFileName(added.id, added.name)));
}

// A kept file that is cut short or whose blocks were changed is not taken for changes.
TEST(KeptChangesMerge, ADamagedFileIsRefused)
{
    QTemporaryDir dir;
    KeptLibraryChanges kept;
    kept.library = dir.filePath(QStringLiteral("lib"));
    kept.changed.patches = {makePatch(QStringLiteral("Alpha"), 21)};
    QString error;
    ASSERT_TRUE(kept.write(dir.path(), error)) << error.toStdString();
    const QByteArray whole = fileBytes(kept.path);
    const RavloPatch other = makePatch(QStringLiteral("Other"), 22);
    const QByteArray otherBlocks = PatchFileBytes::encode(other)->toBase64();
    const QByteArray ownBlocks = PatchFileBytes::encode(kept.changed.patches[0])->toBase64();
    ASSERT_TRUE(whole.contains(ownBlocks));
    const QByteArray damaged[] = {whole.left(whole.size() / 2),
                                  QByteArray(whole).replace(ownBlocks, otherBlocks)};
    for (const QByteArray& bytes : damaged) {
        ASSERT_TRUE(writeBytes(kept.path, bytes));
        EXPECT_FALSE(KeptLibraryChanges::read(kept.path, error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_TRUE(KeptLibraryChanges::forLibrary(dir.path(), kept.library).isEmpty());
    }
}

} // namespace
