// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TemporaryLibrary.h"
#include "UnsavedLibraryWindowSupport.h"
#include "storage/owner/LibraryLock.h"
#include "storage/sync/LibrarySync.h"
#include "support/LibraryFixture.h"
#include "support/LockHoldingProcess.h"
#include "ui/recovery/UnsavedLibraryQuestion.h"
#include "ui/recovery/UnsavedLibraryStatus.h"
#include "ui/window/ContentView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A real window over a library whose lock another real process takes from under it.
class LockRefusedSave : public ::testing::Test, public TemporaryLibrary<>
{
protected:
    LockRefusedSave() : lock(directory())
    {
        storage->save(makeDocument(3));
        storage->setRetryWait(std::chrono::milliseconds(100));
    }
    ~LockRefusedSave() override
    {
        delete window;
        storage->sync().setLock(nullptr);
    }

    QString directory() const { return storage->libDirectory(); }
    QLabel* notSavedLabel() const { return ::notSavedLabel(*window); }

    LibraryLock lock;
    ContentView* window = nullptr;
};

// Before, a save refused because another program held the library's lock was no unsaved change:
// nothing said so but a passing status line, closing the window asked nothing and the change was
// lost. It now counts as unsaved with a reason naming the other program, the quit asks, and once
// that program lets go the retries write it.
TEST_F(LockRefusedSave, AChangeRefusedWhileAnotherProgramHoldsTheLockStaysUnsavedUntilItLetsGo)
{
    ASSERT_EQ(lock.tryLock(), LibraryLock::State::Held);
    storage->sync().setLock(&lock);
    window = new ContentView(library, *storage, nullptr);
    window->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->libraryLoaded(); }, 10000));
    LockHoldingProcess other(directory(), dir.filePath(QStringLiteral("staging")));
    ASSERT_TRUE(other.holding());
    const QByteArray before = fileBytes(directory() + QStringLiteral("/ravlolibrary.json"));

    const RavloPatch held = makePatch(QStringLiteral("Held back"), 905);
    library.append(held, false, false, -1, std::nullopt);
    storage->delayedSave(library);
    ASSERT_TRUE(QTest::qWaitFor([&] { return storage->unsaved(); }, 10000));
    const QString reason = storage->unsavedReason();
    EXPECT_TRUE(reason.contains(QStringLiteral("another program (flock, process %1) holds").arg(other.pid())))
        << reason.toStdString();
    QLabel* label = notSavedLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), UnsavedLibraryStatus::text(reason));

    AskedQuestion asked;
    answerNextBox(asked, UnsavedLibraryQuestion::keepTrying());
    EXPECT_FALSE(window->close());
    EXPECT_EQ(asked.text, UnsavedLibraryQuestion::question());
    EXPECT_TRUE(asked.why.contains(QStringLiteral("flock, process"))) << asked.why.toStdString();
    // A few retries meanwhile write nothing beside the other program.
    QTest::qWait(400);
    EXPECT_TRUE(storage->unsaved());
    EXPECT_EQ(fileBytes(directory() + QStringLiteral("/ravlolibrary.json")), before);

    other.kill();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !storage->unsaved(); }, 20000)) << "written once it let go";
    EXPECT_TRUE(lock.isHeld() && lock.stillAtPath());
    const auto onDisk = documentOnDisk(directory());
    ASSERT_TRUE(onDisk);
    EXPECT_TRUE(std::any_of(onDisk->patches.begin(), onDisk->patches.end(),
                            [&](const RavloPatch& p) { return p.id == held.id; }));
    EXPECT_EQ(notSavedLabel(), nullptr);
}

} // namespace
