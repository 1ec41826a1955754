// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/RavloLibrary.h"
#include "support/DiagnosticCapture.h"
#include "support/LibraryFixture.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Lines = std::vector<std::string>;

int countOf(const Lines& lines, const std::string& line)
{
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

// Runs the event loop until the condition holds or the time is up.
template <typename Condition> bool settle(Condition condition, int timeoutMs = 20000)
{
    // The condition is checked before the clock, so one that already holds returns at once,
    // whatever the timeout.
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs) {
            return false;
        }
        // qWait runs the event loop while it waits, so timers and queued signals reach this
        // thread. With a plain sleep, a condition that depends on them would never come true.
        QTest::qWait(2);
    }
    return true;
}

// The caller owns the library, which lets a test destroy it while a save is still waiting.
std::unique_ptr<RavloLibrary> libraryOf(const LibraryDocument& document)
{
    auto library = std::make_unique<RavloLibrary>();
    for (const RavloPatch& patch : document.patches) {
        library->append(patch, false, false, -1, std::nullopt);
    }
    return library;
}

// Changes only the library in memory: no storage is passed in, so a test must call save or
// delayedSave for the edit to reach the disk. The index must be that of an existing patch.
void editComment(RavloLibrary& library, qsizetype index, const QString& comment)
{
    RavloPatch patch = library.patches().at(index);
    patch.comment = comment;
    library.setPatch(index, patch);
}

// Each test announces changes with delayedSave and then lets the event loop run until
// delayedSaveFinished has been counted. The harness's file system reports when document writes
// start and can hold or slow them, so a test can place a change at a chosen moment of a save.
// Tests that set no save period run with the storage's default of about a second.
class DelayedSave : public ::testing::Test
{
protected:
    void SetUp() override { h.start(); }
    // Dereferences the harness's current storage, so it must not be called once a test has reset
    // h.storage.
    LibraryStorageManager& storage() { return *h.storage; }
    StorageHarness h;
};

TEST_F(DelayedSave, ASingleChangeIsSavedBetweenOneAndTwoSecondsLater)
{
    const auto library = libraryOf(makeDocument(2));
    // The spy is connected before the change is announced, so the signal cannot be missed.
    QSignalSpy finished(&storage(), &LibraryStorageManager::delayedSaveFinished);
    DiagnosticCapture capture;
    const auto called = Clock::now();
    storage().delayedSave(*library);
    EXPECT_TRUE(storage().waitingToSave());
    EXPECT_EQ(capture.lines(), Lines{"Waiting to save library..."});
    ASSERT_TRUE(settle([&] { return finished.count() == 1; }, 5000));
    const auto started = h.fileSystem.lastDocumentWriteStart();
    // The value is empty if no document write ever began, and the lines below dereference it.
    ASSERT_TRUE(started);
    EXPECT_GE(*started - called, 1000ms);
    // The save may start up to two periods after the call; the extra 150 ms allows for a busy
    // machine.
    EXPECT_LE(*started - called, 2000ms + 150ms);
    // Comparing the whole list checks the order as well, and that nothing else was reported in
    // between.
    EXPECT_EQ(capture.lines(), (Lines{"Waiting to save library...", "Saving library...",
                                      "Saving in progress...", "Saving done 2 patches"}));
    EXPECT_FALSE(storage().waitingToSave());
    EXPECT_EQ(documentOnDisk(h.directory), library->document());
}

TEST_F(DelayedSave, ABurstOfChangesLeadsToOneSaveOneToTwoPeriodsAfterTheLast)
{
    constexpr auto period = 80ms;
    storage().setSavePeriod(period);
    const auto library = libraryOf(makeDocument(3));
    QSignalSpy finished(&storage(), &LibraryStorageManager::delayedSaveFinished);
    DiagnosticCapture capture;
    Clock::time_point last;
    for (int i = 0; i < 10; ++i) {
        // The ten edits go round the three patches. The last one has i = 9 and 9 % 3 = 0, so patch
        // 0 must end up with "take 9" on disk.
        editComment(*library, i % 3, QStringLiteral("take %1").arg(i));
        last = Clock::now();
        storage().delayedSave(*library);
        // Half a period, 40 ms, passes after each change, so the next one arrives before a full
        // period has gone by. This holds for the last round too, which is why the check below can
        // demand zero writes every time.
        QTest::qWait(static_cast<int>(period.count() / 2));
        EXPECT_EQ(h.fileSystem.documentWritesStarted(), 0) << "no save while the changes go on";
    }
    ASSERT_TRUE(settle([&] { return finished.count() == 1; }));
    // A further 240 ms is longer than the two periods a save may take to start, so a second save
    // would show up in the counts.
    QTest::qWait(static_cast<int>(3 * period.count()));
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(h.fileSystem.documentWritesStarted(), 1);
    const auto started = *h.fileSystem.lastDocumentWriteStart();
    EXPECT_GE(started - last, period);
    // The upper bound is 2 * 80 + 60 = 220 ms, the last 60 ms being slack for scheduling.
    EXPECT_LE(started - last, 2 * period + 60ms);
    // Ten calls give a single line: a call made while a save is already waiting does not report
    // the wait again.
    EXPECT_EQ(countOf(capture.lines(), "Waiting to save library..."), 1);
    EXPECT_EQ(countOf(capture.lines(), "Saving library..."), 1);
    EXPECT_EQ(documentOnDisk(h.directory)->patches[0].comment, QStringLiteral("take 9"));
}

TEST_F(DelayedSave, AChangeDuringASaveGetsASaveOfItsOwn)
{
    storage().setSavePeriod(20ms);
    const auto library = libraryOf(makeDocument(2));
    QSignalSpy finished(&storage(), &LibraryStorageManager::delayedSaveFinished);
    h.fileSystem.holdDocumentWrites(true);
    storage().delayedSave(*library);
    // The first save must be inside its document write before the next edit; otherwise both
    // changes could end up in one save.
    ASSERT_TRUE(settle([&] { return h.fileSystem.documentWritesStarted() == 1; }));

    editComment(*library, 0, QStringLiteral("while saving"));
    storage().delayedSave(*library);
    EXPECT_TRUE(storage().waitingToSave());
    // Released only after the second change was announced, so the overlap does not depend on
    // timing.
    h.fileSystem.holdDocumentWrites(false);
    ASSERT_TRUE(settle([&] { return finished.count() == 2; }));
    // Five periods of 20 ms, enough for an unwanted third save to appear.
    QTest::qWait(100);
    EXPECT_EQ(finished.count(), 2);
    EXPECT_FALSE(storage().waitingToSave());
    EXPECT_EQ(documentOnDisk(h.directory)->patches[0].comment, QStringLiteral("while saving"));
}

TEST_F(DelayedSave, ADeleteWaitsForTheSaveInFlightAndNothingOlderIsWrittenAfterIt)
{
    storage().setSavePeriod(20ms);
    const LibraryDocument document = makeDocument(3);
    const auto library = libraryOf(document);
    // Writes all three patch files now, so the later saves have only the document to write and
    // report 0 patches.
    storage().save(*library);
    QSignalSpy finished(&storage(), &LibraryStorageManager::delayedSaveFinished);

    editComment(*library, 1, QStringLiteral("before the delete"));
    // The hold comes after the direct save, which writes the document as well and would be stopped
    // by it.
    h.fileSystem.holdDocumentWrites(true);
    storage().delayedSave(*library);
    // The first document write was the save above; the second is the delayed one, now held.
    ASSERT_TRUE(settle([&] { return h.fileSystem.documentWritesStarted() == 2; }));
    // The release has to come from another thread, because deletePatch blocks this one until the
    // held save ends. Releasing before the call would lose the overlap, and a release placed after
    // it would never be reached.
    std::thread releaser([&] {
        std::this_thread::sleep_for(100ms);
        h.fileSystem.holdDocumentWrites(false);
    });
    // Capturing starts when the held save has already reported its start, so the first line seen
    // is that save's end.
    DiagnosticCapture capture;
    library->deletePatch(document.patches[0].id, storage());
    releaser.join();
    // The delayed save ended before the removal started; then the delete's save ran.
    EXPECT_EQ(capture.lines(),
              (Lines{"Saving done 0 patches", "Saving in progress...", "Saving done 0 patches"}));
    // The delete's own save does not raise delayedSaveFinished; the one signal belongs to the held
    // save.
    EXPECT_EQ(finished.count(), 1);

    QTest::qWait(100);
    const auto onDisk = documentOnDisk(h.directory);
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(*onDisk, library->document());
    // The file name is built from the original document, since the library no longer has the
    // patch.
    EXPECT_FALSE(QFileInfo::exists(
        h.pathOf(LibraryStorageManager::patchFileName(document.patches[0].id, document.patches[0].name))));
}

TEST_F(DelayedSave, AWaitingSaveNeverWritesTheLibraryAsItWasBeforeADelete)
{
    storage().setSavePeriod(30ms);
    const LibraryDocument document = makeDocument(2);
    const auto library = libraryOf(document);
    storage().save(*library);
    QSignalSpy finished(&storage(), &LibraryStorageManager::delayedSaveFinished);
    editComment(*library, 0, QStringLiteral("edited"));
    storage().delayedSave(*library); // waiting, holds the library with both patches
    library->deletePatch(document.patches[0].id, storage());
    // The save that was waiting still has to finish after the delete, and what it writes must be
    // the library without the patch.
    ASSERT_TRUE(settle([&] { return finished.count() == 1; }));
    EXPECT_EQ(documentOnDisk(h.directory), library->document());
    EXPECT_FALSE(QFileInfo::exists(
        h.pathOf(LibraryStorageManager::patchFileName(document.patches[0].id, document.patches[0].name))))
        << "the deleted patch's file is not written again";
}

// The library is read when the wait ends, not when the change is announced: an edit is never
// lost for arriving between its announcement and the save, and announcing a change copies
// nothing.
TEST_F(DelayedSave, TheLibraryIsWrittenAsItIsWhenTheWaitEnds)
{
    storage().setSavePeriod(30ms);
    const auto library = libraryOf(makeDocument(2));
    QSignalSpy finished(&storage(), &LibraryStorageManager::delayedSaveFinished);
    storage().delayedSave(*library);
    editComment(*library, 1, QStringLiteral("after the call"));
    ASSERT_TRUE(settle([&] { return finished.count() == 1; }));
    EXPECT_EQ(documentOnDisk(h.directory)->patches[1].comment, QStringLiteral("after the call"));
}

TEST_F(DelayedSave, ALibraryGoneBeforeTheWaitEndsIsWrittenAsItWasLast)
{
    storage().setSavePeriod(30ms);
    auto library = libraryOf(makeDocument(3));
    QSignalSpy finished(&storage(), &LibraryStorageManager::delayedSaveFinished);
    storage().delayedSave(*library);
    editComment(*library, 2, QStringLiteral("last words"));
    // Copied now because the library cannot be asked once it is destroyed.
    const LibraryDocument last = library->document();
    // delayedSave was given only a reference, so the storage must take the library's last state no
    // later than its destruction and must not read it when the wait ends.
    library.reset();
    ASSERT_TRUE(settle([&] { return finished.count() == 1; }));
    EXPECT_EQ(documentOnDisk(h.directory), last);
}

TEST_F(DelayedSave, PendingSavesAreWrittenAtQuitAndBeforeTheDirectoryIsReadAgain)
{
    const LibraryDocument document = makeDocument(3);
    const auto library = libraryOf(document);
    // Flushing writes a waiting save at once.
    storage().delayedSave(*library);
    QElapsedTimer timer;
    timer.start();
    storage().waitForPendingSaves();
    // The default wait is at least 1000 ms, so staying below 900 ms shows that the wait was cut
    // short and not sat out.
    EXPECT_LT(timer.elapsed(), 900);
    EXPECT_FALSE(storage().waitingToSave());
    // Read without running the event loop first: the write must be complete when
    // waitForPendingSaves returns.
    EXPECT_EQ(documentOnDisk(h.directory), library->document());

    // Reading the directory again flushes first: the library read is the one in memory.
    editComment(*library, 2, QStringLiteral("not yet on disk"));
    storage().delayedSave(*library);
    const auto loaded = storage().decodeLibrary();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->patches().at(2).comment, QStringLiteral("not yet on disk"));

    // The storage going away at quit writes what is waiting.
    editComment(*library, 1, QStringLiteral("at quit"));
    storage().delayedSave(*library);
    // The destructor must finish the write before it returns, because the next line reads the
    // file.
    h.storage.reset();
    EXPECT_EQ(documentOnDisk(h.directory)->patches[1].comment, QStringLiteral("at quit"));
}

// Bursts of edits and deletes from the main thread while saves run on the worker (slow document
// writes keep each save in flight while the next burst starts). Built with ThreadSanitizer this
// shows the absence of races; in every build it shows one save per settled burst, and the final
// library on disk.
TEST_F(DelayedSave, BurstsOfEditsAndDeletesWhileSavesRunGiveOneSavePerBurst)
{
    constexpr auto period = 40ms;
    constexpr int bursts = 6;
    storage().setSavePeriod(period);
    // Every document write takes at least 15 ms, while steps follow about 5 ms apart, so a new
    // burst begins before the previous save is done.
    h.fileSystem.setDocumentWriteDelay(15ms);
    const auto library = libraryOf(makeDocument(30));
    storage().save(*library);
    QSignalSpy finished(&storage(), &LibraryStorageManager::delayedSaveFinished);
    DiagnosticCapture capture;
    // The fixed seed gives the same sequence of rolls in each run.
    QRandomGenerator random(20261218);
    unsigned seed = 1000;

    for (int burst = 0; burst < bursts; ++burst) {
        // Twelve steps of 5 ms last about 60 ms, longer than the 40 ms period. Only the restart of
        // the wait at every step keeps a save from starting in mid-burst.
        for (int step = 0; step < 12; ++step) {
            const qsizetype count = library->count();
            const int roll = static_cast<int>(random.bounded(10));
            // The last patch is never deleted, so the edit below always has a valid index to pick.
            // With one patch left, a roll of 0 falls through to an edit.
            if (roll == 0 && count > 1) {
                library->deletePatch(library->patches().at(random.bounded(static_cast<int>(count))).id,
                                     storage());
            } else if (roll == 1) {
                library->append(makePatch(QStringLiteral("Burst %1").arg(seed), seed), false, false, -1,
                                std::nullopt);
                ++seed;
            } else {
                editComment(*library, random.bounded(static_cast<int>(count)),
                            QStringLiteral("burst %1 step %2").arg(burst).arg(step));
            }
            storage().delayedSave(*library);
            QTest::qWait(5);
        }
        // The burst has settled once its save has begun; the next burst starts while it runs.
        ASSERT_TRUE(settle([&] { return countOf(capture.lines(), "Saving library...") == burst + 1; }));
    }
    ASSERT_TRUE(settle([&] { return !storage().waitingToSave(); }));
    // 120 ms lets the last write end and would reveal an extra save, which would be due within 80
    // ms.
    QTest::qWait(static_cast<int>(3 * period.count()));
    EXPECT_EQ(countOf(capture.lines(), "Saving library..."), bursts);
    EXPECT_EQ(finished.count(), bursts);
    EXPECT_FALSE(storage().writeError());
    EXPECT_EQ(documentOnDisk(h.directory), library->document());
    h.restart();
    // Decoding in a restarted storage also checks the patch files, which the comparison of the
    // document alone does not.
    const auto loaded = storage().decodeLibrary();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->document(), library->document());
}

} // namespace
