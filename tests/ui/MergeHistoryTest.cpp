// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The undo history across a merge of changes made elsewhere: steps over records the merge left
// alone stay and take back only what was done here; a step over a record changed elsewhere (and
// every older one) goes, and the status bar says so; patches that came or went clear it.
#include "LibraryTestSupport.h"
#include "library/LibraryDocument.h"
#include "storage/sync/LibrarySync.h"
#include "ui/history/LibraryUndoStack.h"
#include "ui/window/SyncStatus.h"

#include <QFile>
#include <QMainWindow>
#include <QStatusBar>
#include <cstdio>

namespace {

class MergeHistoryTest : public LibraryPaneFixture
{
protected:
    void SetUp() override
    {
        open(syntheticPatches(6));
        storage->save(library);
        storage->sync().attach(library);
        status = std::make_unique<SyncStatus>(window, storage->sync());
    }

    // The document as another machine changed it, put in place by a sync tool, and taken in.
    void elsewhereChanges(const std::function<void(LibraryDocument&)>& change)
    {
        const QString path = storage->libDirectory() + QStringLiteral("/ravlolibrary.json");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        std::optional<LibraryDocument> document = LibraryDocument::read(file.readAll());
        file.close();
        ASSERT_TRUE(document.has_value());
        change(*document);
        const QString temporary = storage->libDirectory() + QStringLiteral("/.sync.tmp");
        ASSERT_TRUE(writeFile(temporary, document->toJsonText()));
        ASSERT_EQ(std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()),
                  0);
        ASSERT_TRUE(storage->sync().takeInDocument());
    }

    // A comment made here, as one step of the history.
    void commentHere(qsizetype at, const QString& text)
    {
        history().record(LibraryChangeKind::comment, [&] {
            RavloPatch patch = library.patches().at(at);
            patch.comment = text;
            library.setPatch(at, patch);
        });
    }

    static bool writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile out(path);
        return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
    }

    LibraryUndoStack& history() { return LibraryUndoStack::of(library, *storage); }
    QString commentOf(qsizetype at) const { return library.patches().at(at).comment; }

    QMainWindow window;
    std::unique_ptr<SyncStatus> status;
};

TEST_F(MergeHistoryTest, AnUndoAfterAMergeTakesBackTheEditMadeHereAndKeepsTheOneMadeElsewhere)
{
    const QString before = commentOf(1);
    commentHere(1, QStringLiteral("here"));
    elsewhereChanges([](LibraryDocument& document) {
        document.patches[3].comment = QStringLiteral("elsewhere");
        document.patches[3].touch();
    });
    ASSERT_EQ(commentOf(3), QStringLiteral("elsewhere"));
    ASSERT_EQ(history().count(), 1) << "the step over another record stays";
    EXPECT_FALSE(window.statusBar()->currentMessage().contains(SyncStatus::droppedStepsText(1)));

    history().undo();
    EXPECT_EQ(commentOf(1), before);
    EXPECT_EQ(commentOf(3), QStringLiteral("elsewhere"));
    history().redo();
    EXPECT_EQ(commentOf(1), QStringLiteral("here"));
    EXPECT_EQ(commentOf(3), QStringLiteral("elsewhere"));
}

// Steps here on patches 1, 2 and 4, then a change elsewhere of patch 2: the steps on 1 and 2
// go (taking back the one on 1 would come after taking back the one on 2), the one on 4 stays.
TEST_F(MergeHistoryTest, AStepOverARecordChangedElsewhereGoesWithEveryOlderStepAndTheStatusBarSaysSo)
{
    commentHere(1, QStringLiteral("one"));
    commentHere(2, QStringLiteral("two"));
    commentHere(4, QStringLiteral("four"));
    elsewhereChanges([](LibraryDocument& document) {
        document.patches[2].name = QStringLiteral("Renamed elsewhere");
        document.patches[2].touch();
    });
    EXPECT_EQ(history().count(), 1);
    EXPECT_TRUE(window.statusBar()->currentMessage().contains(SyncStatus::droppedStepsText(2)))
        << window.statusBar()->currentMessage().toStdString();
    history().undo();
    EXPECT_NE(commentOf(4), QStringLiteral("four"));
    EXPECT_EQ(commentOf(2), QStringLiteral("two"));
    EXPECT_EQ(library.patches().at(2).name, QStringLiteral("Renamed elsewhere"));
    EXPECT_EQ(commentOf(1), QStringLiteral("one"));
    EXPECT_FALSE(history().canUndo());

    // A step taken back over the record changed elsewhere cannot be made again either.
    commentHere(5, QStringLiteral("five"));
    history().undo();
    elsewhereChanges([](LibraryDocument& document) {
        document.patches[5].comment = QStringLiteral("five elsewhere");
        document.patches[5].touch();
    });
    EXPECT_FALSE(history().canRedo());
    EXPECT_EQ(commentOf(5), QStringLiteral("five elsewhere"));
}

TEST_F(MergeHistoryTest, PatchesThatCameFromElsewhereClearTheHistoryAndTheStatusBarSaysSo)
{
    commentHere(1, QStringLiteral("one"));
    elsewhereChanges([&](LibraryDocument& document) {
        RavloPatch added = library.patches().at(0);
        added.id = 987654321;
        added.name = QStringLiteral("Added elsewhere");
        added.touch();
        document.patches.append(added);
    });
    EXPECT_EQ(history().count(), 0);
    EXPECT_TRUE(window.statusBar()->currentMessage().contains(SyncStatus::droppedStepsText(1)))
        << window.statusBar()->currentMessage().toStdString();
}

} // namespace
