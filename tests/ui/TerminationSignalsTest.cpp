// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/TerminationSignals.h"

#include "AppProcessEnvironment.h"
#include "format/SPresetFile.h"
#include "library/RavloPatch.h"
#include "storage/LibraryStorageManager.h"
#include "storage/owner/LibraryLock.h"
#include "support/LibraryFixture.h"
#include "support/PresetFileBuilder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>
#include <optional>
#include <signal.h>

namespace {

struct SignalCase
{
    int number;
    const char* name;
};

const SignalCase kTerminationCases[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};

// What a signal did before the object under test was made; put back by the test.
struct SavedDisposition
{
    explicit SavedDisposition(int number) : number(number) { ::sigaction(number, nullptr, &saved); }
    ~SavedDisposition() { ::sigaction(number, &saved, nullptr); }
    int number;
    struct sigaction saved = {};
};

extern "C" void terminationTestOwnHandler(int) {}

QSet<PatchId> idsOfEnding(const QList<RavloPatch>& patches)
{
    QSet<PatchId> ids;
    for (const RavloPatch& patch : patches) {
        if (!patch.empty) {
            ids.insert(patch.id);
        }
    }
    return ids;
}

void (*handlerOf(int number))(int)
{
    struct sigaction current = {};
    ::sigaction(number, nullptr, &current);
    return current.sa_handler;
}

TEST(TerminationSignals, EachSignalArrivesThroughTheEventLoopAndTheOldHandlerComesBack)
{
    for (const SignalCase& c : kTerminationCases) {
        SCOPED_TRACE(c.name);
        SavedDisposition saved(c.number);
        ::signal(c.number, terminationTestOwnHandler);
        {
            TerminationSignals watcher;
            ASSERT_TRUE(watcher.isWatching()) << watcher.errorString().toStdString();
            EXPECT_TRUE(watcher.watched().contains(c.number));
            QSignalSpy spy(&watcher, &TerminationSignals::received);
            // The handler runs now; the object hears of it only from the event loop.
            ASSERT_EQ(::raise(c.number), 0);
            EXPECT_TRUE(spy.isEmpty());
            ASSERT_TRUE(spy.wait(5000));
            ASSERT_EQ(spy.size(), 1);
            EXPECT_EQ(spy.at(0).at(0).toInt(), c.number);
        }
        EXPECT_EQ(handlerOf(c.number), &terminationTestOwnHandler);
    }
}

TEST(TerminationSignals, ASignalIgnoredAtStartStaysIgnored)
{
    // As under `nohup`: closing the terminal must not end the application.
    SavedDisposition saved(SIGHUP);
    ::signal(SIGHUP, SIG_IGN);
    TerminationSignals watcher;
    EXPECT_FALSE(watcher.watched().contains(SIGHUP));
    EXPECT_TRUE(watcher.watched().contains(SIGTERM));
    EXPECT_EQ(handlerOf(SIGHUP), SIG_IGN);
}

TEST(TerminationSignals, OnlyOneObjectWatchesAtATime)
{
    TerminationSignals first;
    ASSERT_TRUE(first.isWatching());
    TerminationSignals second;
    EXPECT_FALSE(second.isWatching());
    EXPECT_FALSE(second.errorString().isEmpty());
    EXPECT_TRUE(second.watched().isEmpty());
}

// The real application as a process, in a home of its own, with a library of four patches that
// the real tool imported before it starts.
class EndingApp : public ::testing::Test
{
protected:
    EndingApp() : env(appProcessEnvironment(home)) {}
    ~EndingApp() override
    {
        if (app.state() != QProcess::NotRunning) {
            app.kill();
            app.waitForFinished(10000);
        }
    }

    QString directory() const { return home.filePath(QStringLiteral("Documents/RavloLibrary")); }
    QString readyFile() const { return home.filePath(QStringLiteral("edited")); }

    // A bank of `count` patches made from seeds `seed`.., and the ids of its patches.
    QString writeEndingBank(const QString& name, unsigned seed, int count, QSet<PatchId>* ids = nullptr)
    {
        PresetFileBuilder builder;
        for (int i = 0; i < count; ++i) {
            builder.add(PatchSpec::make(QStringLiteral("%1 %2").arg(name).arg(i), 48, 0, seed + unsigned(i)));
        }
        const QByteArray bytes = builder.build();
        const auto file = SPresetFile::fromData(bytes);
        for (qsizetype i = 0; ids && file && i < file->patches.size(); ++i) {
            ids->insert(RavloPatch(file->patches[i], file->userIRs[i], file->headerDesc).id);
        }
        const QString bank = home.filePath(name + QStringLiteral(".prst"));
        return writeBytes(bank, bytes) ? bank : QString();
    }

    void importFourPatches()
    {
        const QString bank = writeEndingBank(QStringLiteral("Ending"), 700, 4);
        ASSERT_FALSE(bank.isEmpty());
        QProcess tool;
        tool.setProcessEnvironment(env);
        tool.start(QStringLiteral(RAVLO_PRST_PATH),
                   {QStringLiteral("library"), QStringLiteral("import"), bank});
        ASSERT_TRUE(tool.waitForFinished(60000));
        ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
        const auto onDisk = documentOnDisk(directory());
        ASSERT_TRUE(onDisk);
        ASSERT_EQ(onDisk->patches.size(), 4);
    }

    // Starts the application, which duplicates a patch with the save still waiting (one minute),
    // and returns once it says so.
    void startWithAPendingEdit(qsizetype patchesBefore)
    {
        env.insert(QStringLiteral("RAVLO_TEST_PENDING_EDIT"), readyFile());
        app.setProcessEnvironment(env);
        app.start(QStringLiteral(RAVLO_APP_WITH_TEST_HOOKS), QStringList{});
        ASSERT_TRUE(app.waitForStarted(10000));
        const QDeadlineTimer deadline(60000);
        while (!QFileInfo::exists(readyFile()) && app.state() == QProcess::Running &&
               !deadline.hasExpired()) {
            QThread::msleep(10);
        }
        ASSERT_TRUE(QFileInfo::exists(readyFile())) << app.readAllStandardError().toStdString();
        ASSERT_EQ(fileBytes(readyFile()), QByteArray::number(patchesBefore + 1));
        ASSERT_EQ(documentOnDisk(directory())->patches.size(), patchesBefore)
            << "the duplicate is only waiting to be saved";
    }

    void expectEveryPatchFileThere(const LibraryDocument& document)
    {
        for (const RavloPatch& patch : document.patches) {
            EXPECT_TRUE(QFileInfo::exists(directory() + QLatin1Char('/') +
                                          LibraryStorageManager::patchFileName(patch.id, patch.name)))
                << patch.name.toStdString();
        }
    }

    qsizetype backupEntries() const
    {
        return QDir(directory() + QStringLiteral("/Backups"))
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
            .size();
    }

    void send(int number) { ASSERT_EQ(::kill(static_cast<pid_t>(app.processId()), number), 0); }

    void expectLockFree()
    {
        LibraryLock lock(directory());
        EXPECT_EQ(lock.tryLock(), LibraryLock::State::Held) << "the lock was let go";
    }

    QTemporaryDir home;
    QProcessEnvironment env;
    QProcess app;
};

// Before, a change made in the last second before a logout, Ctrl+C or `kill` was lost: the
// signal ended the application before its delayed save.
TEST_F(EndingApp, ASignalQuitsInOrderWithThePendingSaveWritten)
{
    importFourPatches();
    for (const SignalCase& c : kTerminationCases) {
        SCOPED_TRACE(c.name);
        QFile::remove(readyFile());
        const auto before = documentOnDisk(directory());
        ASSERT_TRUE(before);
        startWithAPendingEdit(before->patches.size());
        send(c.number);
        ASSERT_TRUE(app.waitForFinished(20000));
        EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(app.exitCode(), 0) << app.readAllStandardError().toStdString();
        const auto after = documentOnDisk(directory());
        ASSERT_TRUE(after);
        EXPECT_EQ(after->patches.size(), before->patches.size() + 1) << "the duplicate was saved";
        expectEveryPatchFileThere(*after);
        expectLockFree();
    }
}

// The signal comes while the application carries out an import the tool handed to it: the import
// runs inside a progress dialog's loop, which then ends.
TEST_F(EndingApp, ASignalDuringAHandedOverImportQuitsWithAWholeLibrary)
{
    importFourPatches();
    const QSet<PatchId> before = idsOfEnding(documentOnDisk(directory())->patches);
    QSet<PatchId> all = before;
    const QString bank = writeEndingBank(QStringLiteral("Handed"), 5000, 600, &all);
    ASSERT_FALSE(bank.isEmpty());
    // Once it has made its own change, the application holds the library and listens.
    startWithAPendingEdit(before.size());
    const qsizetype backups = backupEntries();
    QProcess tool;
    tool.setProcessEnvironment(env);
    tool.start(QStringLiteral(RAVLO_PRST_PATH), {QStringLiteral("library"), QStringLiteral("import"),
                                                 QStringLiteral("--wait"), QStringLiteral("60"), bank});
    ASSERT_TRUE(tool.waitForStarted(10000));
    // The application backs the library up just before it imports.
    const QDeadlineTimer deadline(60000);
    while (backupEntries() == backups && tool.state() == QProcess::Running && !deadline.hasExpired()) {
        QThread::usleep(200);
    }
    send(SIGTERM);
    ASSERT_TRUE(app.waitForFinished(30000));
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0) << app.readAllStandardError().toStdString();
    ASSERT_TRUE(tool.waitForFinished(60000));

    const auto onDisk = documentOnDisk(directory());
    ASSERT_TRUE(onDisk);
    const QSet<PatchId> held = idsOfEnding(onDisk->patches);
    EXPECT_TRUE(held.contains(before));
    EXPECT_EQ(QSet<PatchId>(held).subtract(all).size(), 1) << "the application's own change is there too";
    expectEveryPatchFileThere(*onDisk);
    if (tool.exitCode() == 0) {
        EXPECT_EQ(tool.readAllStandardOutput(), QByteArray("600 added, 0 already in the library\n"));
        EXPECT_TRUE(held.contains(all)) << "a success reported is a success on disk";
    }
    expectLockFree();
}

TEST_F(EndingApp, ASecondSignalWhileQuittingEndsAtOnce)
{
    importFourPatches();
    startWithAPendingEdit(4);
    // Stopped, the process gathers both signals and takes them together when it goes on, before
    // its event loop can start the orderly quit of the first.
    send(SIGSTOP);
    send(SIGTERM);
    send(SIGINT);
    send(SIGCONT);
    ASSERT_TRUE(app.waitForFinished(20000));
    EXPECT_EQ(app.exitStatus(), QProcess::CrashExit) << "ended by the second signal";
    const auto onDisk = documentOnDisk(directory());
    ASSERT_TRUE(onDisk) << "the document is whole";
    EXPECT_EQ(onDisk->patches.size(), 4);
    expectLockFree();
}

} // namespace
