// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "format/SPresetFile.h"
#include "library/RavloLibrary.h"
#include "storage/LocalFileSystem.h"
#include "support/DiagnosticCapture.h"
#include "support/LibraryFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <csignal>
#include <gtest/gtest.h>
#include <thread>

#if defined(__SANITIZE_THREAD__)
#define RAVLO_UNDER_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define RAVLO_UNDER_TSAN 1
#endif
#endif

namespace {

// What a killed child said before it died: the ids its last completed save held, and the patch
// it was deleting after that save, if any.
struct ChildReport
{
    int saves = 0;
    QSet<PatchId> lastSaved;
    std::optional<PatchId> deleting;
};

ChildReport readReport(const QByteArray& output)
{
    ChildReport report;
    const QList<QByteArray> lines = output.split('\n');
    // The text after the last line end may be cut by the kill: only whole lines count.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        if (line.startsWith("saved")) {
            ++report.saves;
            report.lastSaved.clear();
            report.deleting.reset();
            for (const QByteArray& id : line.mid(6).split(',')) {
                if (!id.isEmpty()) {
                    report.lastSaved.insert(id.toULongLong());
                }
            }
        } else if (line.startsWith("deleting ")) {
            report.deleting = line.mid(9).toULongLong();
        }
    }
    return report;
}

bool waitForLine(QProcess& child, const QByteArray& start, QByteArray& output)
{
    QElapsedTimer timer;
    timer.start();
    while (!output.startsWith(start) || !output.contains('\n')) {
        if (timer.elapsed() > 20000 || !child.waitForReadyRead(1000)) {
            if (child.state() != QProcess::Running) {
                return false;
            }
        }
        output += child.readAllStandardOutput();
    }
    return true;
}

// The directory a killed child left loads without losing a patch that its last completed save held,
// and without any missing file unless a delete was under way; every patch file in it is whole.
// `interruptedDeletes`: patches whose delete a kill interrupted in some round, whose record may
// stay without a file.
void expectLoadsWhatWasSaved(const QString& directory, const ChildReport& report,
                             const QSet<PatchId>& interruptedDeletes)
{
    MemoryPreferencesStore store({{LibraryManagerPreferences::kLibraryDirectoryKey, directory}});
    LibraryManagerPreferences prefs(store);
    LibraryStorageManager storage(prefs, LocalFileSystem::shared());
    DiagnosticCapture capture;
    const auto loaded = storage.decodeLibrary();
    EXPECT_FALSE(storage.readError());
    QSet<PatchId> found;
    bool everyBlock = true;
    if (loaded) {
        for (const RavloPatch& patch : loaded->patches()) {
            EXPECT_TRUE(patch.patchData || interruptedDeletes.contains(patch.id));
            everyBlock = everyBlock && patch.patchData;
            found.insert(patch.id);
        }
    }
    for (const PatchId id : report.lastSaved) {
        if (report.deleting != id) {
            EXPECT_TRUE(found.contains(id)) << "lost patch " << id;
        }
    }
    if (!report.deleting && !report.lastSaved.isEmpty() && everyBlock) {
        EXPECT_EQ(capture.lines(), std::vector<std::string>{"Loading library from directory"});
    }
    // A file under a patch's name is never cut short: its bytes were on the disk before it got it.
    for (const QString& name : QDir(directory).entryList(QDir::Files)) {
        if (LibraryStorageManager::patchIdOfFileName(name)) {
            EXPECT_TRUE(SPresetFile::fromData(fileBytes(directory + QLatin1Char('/') + name)))
                << name.toStdString();
        }
    }
}

// A child saving in a loop (immediate and delayed saves, appends, renames, edits, deletes) is
// killed at random moments; each time the directory loads without losing a patch that the last
// completed save held, and without any missing file unless a delete was under way.
TEST(StorageCrash, AKilledSaveNeverLosesWhatTheLastCompletedSaveHeld)
{
#ifdef RAVLO_UNDER_TSAN
    // ThreadSanitizer's runtime aborts in the clone() QProcess starts children with; this test is
    // about processes, not threads, and runs in every other build.
    GTEST_SKIP() << "QProcess cannot start a child under ThreadSanitizer";
#endif
    QTemporaryDir temporary;
    const QString directory = temporary.path() + QStringLiteral("/library");
    QRandomGenerator random(5);
    int totalSaves = 0;
    // A kill between a delete's removal of the files and its save leaves the record without a
    // file: it is kept (no record is ever dropped because its file is gone) and stays until the
    // child happens to delete it again.
    QSet<PatchId> interruptedDeletes;
    for (int round = 1; round <= 30; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        QProcess child;
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.start(QStringLiteral(RAVLO_CRASH_CHILD), {directory, QString::number(round)});
        ASSERT_TRUE(child.waitForStarted(10000));
        QByteArray output;
        ASSERT_TRUE(waitForLine(child, "ready", output)) << child.readAllStandardError().toStdString();
        std::this_thread::sleep_for(std::chrono::milliseconds(random.bounded(5, 80)));
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        ASSERT_TRUE(child.waitForFinished(10000));
        output += child.readAllStandardOutput();
        const ChildReport report = readReport(output);
        totalSaves += report.saves;
        if (report.deleting) {
            interruptedDeletes.insert(*report.deleting);
        }

        expectLoadsWhatWasSaved(directory, report, interruptedDeletes);
    }
    EXPECT_GT(totalSaves, 30) << "the kills must land among saves";
}

// Two children write the same directory, each under the library's lock, and both are killed at
// random moments (one while the other may be waiting for the lock the first holds). Every patch
// either child had seen saved is in the directory afterwards, with its blocks: a writer killed
// with the lock releases it, and the survivor's save never drops the other's work.
TEST(StorageCrash, WritersCompetingForTheLockAndKilledLoseNothingEitherSaved)
{
#ifdef RAVLO_UNDER_TSAN
    GTEST_SKIP() << "QProcess cannot start a child under ThreadSanitizer";
#endif
    QTemporaryDir temporary;
    const QString directory = temporary.path() + QStringLiteral("/library");
    QRandomGenerator random(11);
    int totalSaves[2] = {0, 0};
    for (int round = 1; round <= 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        QProcess children[2];
        QByteArray outputs[2];
        for (int who = 0; who < 2; ++who) {
            children[who].setProcessChannelMode(QProcess::SeparateChannels);
            children[who].start(QStringLiteral(RAVLO_CRASH_CHILD),
                                {directory, QString::number(round * 2 + who), QStringLiteral("compete")});
            ASSERT_TRUE(children[who].waitForStarted(10000));
        }
        for (int who = 0; who < 2; ++who) {
            ASSERT_TRUE(waitForLine(children[who], "ready", outputs[who]))
                << children[who].readAllStandardError().toStdString();
        }
        // Both have written once, so each kill lands among a writer's saves, not before its first.
        for (int who = 0; who < 2; ++who) {
            QElapsedTimer waited;
            waited.start();
            while (!outputs[who].contains("\nsaved ") && waited.elapsed() < 20000 &&
                   children[who].state() == QProcess::Running) {
                // Both pipes are drained: a writer blocked on a full pipe would hold the lock and
                // keep the other from ever saving.
                for (int each = 0; each < 2; ++each) {
                    children[each].waitForReadyRead(each == who ? 100 : 0);
                    outputs[each] += children[each].readAllStandardOutput();
                }
            }
            ASSERT_TRUE(outputs[who].contains("\nsaved "))
                << children[who].readAllStandardError().toStdString();
        }
        const int order = static_cast<int>(random.bounded(2));
        for (int k = 0; k < 2; ++k) {
            const int who = k == 0 ? order : 1 - order;
            std::this_thread::sleep_for(std::chrono::milliseconds(random.bounded(5, 60)));
            ::kill(static_cast<pid_t>(children[who].processId()), SIGKILL);
            ASSERT_TRUE(children[who].waitForFinished(10000));
        }
        QSet<PatchId> saved;
        for (int who = 0; who < 2; ++who) {
            outputs[who] += children[who].readAllStandardOutput();
            EXPECT_EQ(children[who].exitStatus(), QProcess::CrashExit)
                << "ended before the kill: " << children[who].readAllStandardError().toStdString();
            const ChildReport report = readReport(outputs[who]);
            totalSaves[who] += report.saves;
            saved.unite(report.lastSaved);
        }

        MemoryPreferencesStore store({{LibraryManagerPreferences::kLibraryDirectoryKey, directory}});
        LibraryManagerPreferences prefs(store);
        LibraryStorageManager storage(prefs, LocalFileSystem::shared());
        DiagnosticCapture capture;
        const auto loaded = storage.decodeLibrary();
        EXPECT_FALSE(storage.readError());
        QSet<PatchId> found;
        if (loaded) {
            for (const RavloPatch& patch : loaded->patches()) {
                EXPECT_TRUE(patch.patchData) << "patch " << patch.id << " without its blocks";
                found.insert(patch.id);
            }
        }
        for (const PatchId id : std::as_const(saved)) {
            EXPECT_TRUE(found.contains(id)) << "lost patch " << id;
        }
    }
    EXPECT_GE(totalSaves[0], 20) << "every round, the first writer saved before it was killed";
    EXPECT_GE(totalSaves[1], 20) << "every round, the second writer saved before it was killed";
}

} // namespace

namespace {

// A save stopped at each step of a batch of new patch files: while the files are written, between
// them and the barrier, between the barrier and their names, between the names and the document,
// and while the document is written. The directory always loads the last completed save whole.
TEST(StorageCrash, AKillAtEachStepOfABatchKeepsTheLastCompletedSave)
{
#ifdef RAVLO_UNDER_TSAN
    GTEST_SKIP() << "QProcess cannot start a child under ThreadSanitizer";
#endif
    QTemporaryDir temporary;
    const QString directory = temporary.path() + QStringLiteral("/library");
    const char* const steps[] = {"add:3",    "add:30",    "barrier:1", "barrier:3",  "place:1",
                                 "place:20", "syncdir:1", "syncdir:4", "document:2", "document:5"};
    int round = 0;
    for (const char* step : steps) {
        SCOPED_TRACE(step);
        QProcess child;
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.start(QStringLiteral(RAVLO_CRASH_CHILD),
                    {directory, QString::number(100 + ++round), QString::fromLatin1(step)});
        ASSERT_TRUE(child.waitForStarted(10000));
        QByteArray output;
        ASSERT_TRUE(waitForLine(child, "ready", output)) << child.readAllStandardError().toStdString();
        if (!child.waitForFinished(30000)) {
            ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
            child.waitForFinished(10000);
            ADD_FAILURE() << "the child never reached " << step;
        }
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
        output += child.readAllStandardOutput();
        expectLoadsWhatWasSaved(directory, readReport(output), {});
    }
}

} // namespace
