// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The document kept as the base of merges takes the library's records once their files are read,
// only while every record is still the one it read.
#include "storage/sync/SharedBaseRecords.h"

#include "library/RavloPatch.h"
#include "support/LibraryFixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// The library as it is once its files are read: the document's records, each with its blocks.
QList<RavloPatch> withBlocks(const QList<RavloPatch>& records, const QList<RavloPatch>& patches)
{
    // The first write through the non-const operator[] detaches this copy, so the caller's records
    // stay without blocks. Blocks are matched by position, so patches needs the same order as
    // records and at least as many entries.
    QList<RavloPatch> library = records;
    for (qsizetype i = 0; i < library.size(); ++i) {
        library[i].patchData = patches.at(i).patchData;
        library[i].userIRData = patches.at(i).userIRData;
        library[i].headerData = patches.at(i).headerData;
    }
    return library;
}

TEST(SharedBaseRecords, TheBaseSharesTheLibrarysRecordsOnlyWhileEveryRecordIsTheOneItRead)
{
    const LibraryDocument document = makeDocument(6);
    QList<RavloPatch> records = document.patches;
    // The mutable loop detaches records from document.patches, so document still holds the blocks
    // that withBlocks puts back for each case.
    for (RavloPatch& record : records) {
        record.patchData.reset();
        record.userIRData.reset();
        record.headerData.reset();
    }
    struct Case
    {
        const char* what;
        std::function<void(QList<RavloPatch>&)> change;
        bool shared;
    };
    // The edits fall on different positions, from l[0] to the last record l[5], so a comparison
    // that stops early would miss one. Removing index 4 leaves 5 records of 6, while the swap
    // keeps the count and contents and changes only the order.
    const Case cases[] = {
        {"unchanged: only the blocks differ", [](QList<RavloPatch>&) {}, true},
        {"a comment edited", [](QList<RavloPatch>& l) { l[2].comment = QStringLiteral("new"); }, false},
        {"a name edited", [](QList<RavloPatch>& l) { l[5].name = QStringLiteral("Other"); }, false},
        {"a record touched", [](QList<RavloPatch>& l) { l[0].modified = 1000.0; }, false},
        {"another id", [](QList<RavloPatch>& l) { l[1].id += 1; }, false},
        {"a flag set", [](QList<RavloPatch>& l) { l[3].solo = !l[3].solo; }, false},
        {"a member this program does not read", [](QList<RavloPatch>& l) { l[4].extra.set("future", "1"); },
         false},
        {"a patch removed", [](QList<RavloPatch>& l) { l.removeAt(4); }, false},
        {"two patches swapped", [](QList<RavloPatch>& l) { l.swapItemsAt(0, 1); }, false},
    };
    for (const Case& c : cases) {
        DocumentBase base;
        base.document = LibraryDocument{};
        base.document->patches = records;
        // Gives the base storage of its own, so sharing seen after the call can only come from
        // share().
        base.document->patches.detach();
        QList<RavloPatch> library = withBlocks(records, document.patches);
        c.change(library);
        EXPECT_EQ(SharedBaseRecords::share(base, library), c.shared) << c.what;
        // isSharedWith compares storage, not values: an equal copy would not pass as shared.
        EXPECT_EQ(base.document->patches.isSharedWith(library), c.shared) << c.what;
        if (!c.shared) {
            // The size has to match first, because std::equal with three iterators reads the base
            // for as many entries as records has.
            ASSERT_EQ(base.document->patches.size(), records.size()) << c.what;
            EXPECT_TRUE(std::equal(records.cbegin(), records.cend(), base.document->patches.cbegin(),
                                   SharedBaseRecords::sameRecord))
                << c.what << ": the base keeps what it read";
            EXPECT_FALSE(base.document->patches.constFirst().patchData.has_value()) << c.what;
        }
    }

    // Here document is never assigned, unlike in the cases above.
    DocumentBase none;
    EXPECT_FALSE(SharedBaseRecords::share(none, records)) << "no document read: nothing to share";
}

} // namespace
