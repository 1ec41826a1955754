// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/SyncStatus.h"

#include "library/sync/LibraryMergeReport.h"

#include <gtest/gtest.h>

namespace {

// Pins the wording that SyncStatus::messageFor builds from a LibraryMergeReport, down to quotes
// and punctuation. The reports are filled by hand, so no library, storage or window takes part.
// Patch conflicts are checked against the whole message, collection conflicts only against the
// part that tells of them.
TEST(SyncStatusMessage, SaysWhatCameInAndWhichOfOurValuesLost)
{
    LibraryMergeReport report;
    report.added = 15;
    report.renamed = 1;
    // With no conflicts in the report yet, the message ends after the counts, without a part on
    // lost values.
    EXPECT_EQ(SyncStatus::messageFor(report),
              QStringLiteral("Took in changes made elsewhere: 15 added, 1 renamed"));

    LibraryMergeConflict ours;
    ours.field = QStringLiteral("comment");
    ours.patchName = QStringLiteral("Lead");
    ours.losingValue = QStringLiteral("for the solo");
    ours.winningValue = QStringLiteral("for the bridge");
    ours.loser = MergeSide::ours;
    // The copy has the same field and patch name, so what sets the two apart is the losing side
    // and its value. If messageFor ignored the loser, the text below would turn up in the message
    // and break the exact comparison.
    LibraryMergeConflict theirs = ours;
    theirs.loser = MergeSide::theirs;
    theirs.losingValue = QStringLiteral("their value, which lost here: nothing of ours went");
    LibraryMergeConflict deleted;
    deleted.kind = LibraryMergeConflict::Kind::changeDeleted;
    deleted.patchName = QStringLiteral("Clean");
    deleted.loser = MergeSide::ours;
    report.conflicts = {ours, theirs, deleted};
    EXPECT_EQ(
        SyncStatus::messageFor(report),
        QStringLiteral(
            "Took in changes made elsewhere: 15 added, 1 renamed. Lost to later changes made elsewhere: "
            "comment of \"Lead\" was \"for the solo\"; your changes to \"Clean\" (deleted elsewhere "
            "later). Library \u25b8 Changes Made Elsewhere... lists them and takes them back"));
}

// A collection's lost values read as what happened to it, never as a field called "deleted".
TEST(SyncStatusMessage, TellsWhatHappenedToACollectionOfOurs)
{
    struct Case
    {
        const char* field;
        const char* losing;
        const char* winning;
        const char* told;
    };
    const Case cases[] = {
        {"name", "Friday", "Saturday", "name of the collection \"Saturday\" was \"Friday\""},
        {"deleted", "Gig", "", "your changes to the collection \"Gig\" (deleted elsewhere later)"},
        {"renamed", "Encore", "Encore 2",
         "your new collection \"Encore\" is now \"Encore 2\" (the name was taken "
         "elsewhere)"},
    };
    for (const Case& c : cases) {
        LibraryMergeReport report;
        LibraryMergeConflict lost;
        lost.kind = LibraryMergeConflict::Kind::collection;
        lost.collection = 7;
        // The collection goes by its winning name, or by the losing one where nothing won:
        // "Saturday" in the first row, "Gig" in the deleted one.
        lost.patchName = QString::fromUtf8(c.winning[0] ? c.winning : c.losing);
        lost.field = QString::fromUtf8(c.field);
        lost.losingValue = QString::fromUtf8(c.losing);
        lost.winningValue = QString::fromUtf8(c.winning);
        lost.loser = MergeSide::ours;
        report.conflicts = {lost};
        const QString message = SyncStatus::messageFor(report);
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.told))) << c.field << ": " << message.toStdString();
    }
}

} // namespace
