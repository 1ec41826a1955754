// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/RavloContent.h"

#include "ContentFixtures.h"
#include "support/DiagnosticCapture.h"
#include "support/PresetFileBuilder.h"

#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>

namespace {

using fixtures::filePatch;
using fixtures::parsed;
using fixtures::recordOnly;
using Versions = QMap<QString, qint64>;

// Checks how RavloContent keeps its list of slots through imports, new contents, single changes,
// moves and edits from the library. Tests fill a content from parsed builder bytes or with
// createNew, make one change, then compare names, slot ids, bank and number, the version tally and
// the signals sent. A slot's id and the id of the patch in it are separate, and much depends on
// which of them a change keeps. The tally is only a running count until checkVersions tidies it
// and sets the mixed flag. Signal spies have to exist before the change they observe.
QStringList names(const RavloContent& content)
{
    QStringList out;
    for (const RavloContentPatch& slot : content.ravloContentPatchList()) {
        out.append(slot.patch.name);
    }
    return out;
}

// Lists the slot ids, not the patch ids. Comparing two such lists shows whether slots were kept,
// replaced or reordered, even where their patches are equal.
QList<QUuid> ids(const RavloContent& content)
{
    QList<QUuid> out;
    for (const RavloContentPatch& slot : content.ravloContentPatchList()) {
        out.append(slot.id);
    }
    return out;
}

// Three slots make a bank, and both values count from 1: position 4 gives bank 4 / 3 + 1 = 2 and
// number 4 % 3 + 1 = 2.
void expectNumbered(const RavloContent& content)
{
    const auto& list = content.ravloContentPatchList();
    for (qsizetype i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].bank, i / 3 + 1) << "slot " << i;
        EXPECT_EQ(list[i].number, i % 3 + 1) << "slot " << i;
    }
}

// A content imported from a file with one patch per name, all of one firmware version.
void populateNamed(RavloContent& content, const QStringList& patchNames,
                   const QByteArray& version = QByteArrayLiteral("1.2.3"))
{
    PresetFileBuilder builder;
    builder.version(version);
    // Each patch gets another seed, so that the patches differ in their blocks and a fingerprint
    // belongs to one of them alone.
    unsigned seed = 1;
    for (const QString& name : patchNames) {
        builder.add(PatchSpec::make(name, 24, 0, seed++));
    }
    content.populate(parsed(builder.build()));
}

TEST(RavloContent, StartsWithoutSlotsAndEveryFlagDown)
{
    RavloContent content;
    EXPECT_EQ(content.limit(), 99);
    EXPECT_TRUE(content.ravloContentPatchList().isEmpty());
    EXPECT_TRUE(content.versions().isEmpty());
    EXPECT_TRUE(content.selections().isEmpty());
    // Any raised flag makes the whole expression true, so one check covers all five.
    EXPECT_FALSE(content.openError() || content.saveError() || content.selectDefault() ||
                 content.mixVersions() || content.inverseTailBit());
    const auto [patches, irs] = content.getPatchesAndUserIRs();
    EXPECT_TRUE(patches.isEmpty());
    EXPECT_TRUE(irs.isEmpty());
}

TEST(RavloContent, NewContentHolds99CopiesNumberedThreePerBank)
{
    RavloContent content;
    const RavloPatch p = filePatch(QStringLiteral("Clean"));
    QSignalSpy reset(&content, &RavloContent::ravloContentPatchListChanged);
    content.createNew(p);

    const auto& list = content.ravloContentPatchList();
    ASSERT_EQ(list.size(), 99);
    EXPECT_EQ(reset.count(), 1);
    for (const RavloContentPatch& slot : list) {
        EXPECT_EQ(slot.patch.id, p.id);
    }
    const QList<QUuid> slotIds = ids(content);
    // A set drops duplicates, so a size of 99 means that no two slots share an id, although they
    // all hold the same patch.
    EXPECT_EQ(QSet<QUuid>(slotIds.begin(), slotIds.end()).size(), 99) << "each slot has its own id";

    struct Where
    {
        qsizetype position;
        qint64 bank, number;
    };
    // The first slot, both sides of the first bank boundary, and the last slot: position 98 gives
    // 98 / 3 + 1 = 33 and 98 % 3 + 1 = 3.
    for (const Where& w : {Where{0, 1, 1}, Where{2, 1, 3}, Where{3, 2, 1}, Where{98, 33, 3}}) {
        EXPECT_EQ(list[w.position].bank, w.bank) << "position " << w.position;
        EXPECT_EQ(list[w.position].number, w.number) << "position " << w.position;
    }
    expectNumbered(content);

    // The 99 positions come back in slot order, which the comparison by index below relies on.
    const QList<BankNumber> where = content.containsPatch(p.contentHash());
    ASSERT_EQ(where.size(), 99);
    for (qsizetype i = 0; i < where.size(); ++i) {
        EXPECT_EQ(where[i].bank, list[i].bank);
        EXPECT_EQ(where[i].number, list[i].number);
        EXPECT_FALSE(where[i].id.isNull());
    }
    EXPECT_NE(where[0].id, where[1].id);
}

TEST(RavloContent, NewContentKeepsTheVersionTallyAndItsFlag)
{
    RavloContent content;
    populateNamed(content, {QStringLiteral("A")});
    // Raised by hand although there is one version, to show that createNew does not work the flag
    // out again.
    content.setMixVersions(true);
    const Versions before = content.versions();
    // All slots now hold version 2.0.0, yet the tally keeps describing the earlier import.
    content.createNew(filePatch(QStringLiteral("B"), QByteArrayLiteral("2.0.0")));
    EXPECT_EQ(content.versions(), before);
    EXPECT_TRUE(content.mixVersions());
    EXPECT_EQ(content.limit(), 99);
}

TEST(RavloContent, PositionsOfAFingerprintIgnoreNamesAndSlotsWithoutBlocks)
{
    RavloContent content;
    populateNamed(content,
                  {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    const RavloPatch b = content.ravloContentPatchList()[1].patch;

    // Has the same blocks and another name. The fingerprint taken before the renaming still finds
    // the slot, so the name is no part of it.
    RavloPatch renamed = b;
    renamed.name = QStringLiteral("Renamed");
    content.propagateChangedPatch(renamed);
    const QList<BankNumber> where = content.containsPatch(b.contentHash());
    ASSERT_EQ(where.size(), 1);
    EXPECT_EQ(where[0].bank, 1);
    EXPECT_EQ(where[0].number, 2);

    content.createNew(recordOnly(QStringLiteral("no blocks")));
    const RavloPatch blockless = content.ravloContentPatchList()[0].patch;
    // A slot whose patch has no blocks is not found, not even when its own id is asked for.
    EXPECT_TRUE(content.containsPatch(blockless.id).isEmpty());
    // createNew replaced the slots, so the old fingerprint must be gone as well.
    EXPECT_TRUE(content.containsPatch(b.contentHash()).isEmpty());
}

// Where a fingerprint sits, worked out from the slots as they are now.
QList<std::pair<qint64, qint64>> positionsNow(const RavloContent& content, quint64 hash)
{
    QList<std::pair<qint64, qint64>> out;
    for (const RavloContentPatch& slot : content.ravloContentPatchList()) {
        // The block is tested first, so slots without blocks never get as far as the comparison of
        // fingerprints.
        if (slot.patch.patchData && slot.patch.contentHash() == hash) {
            out.append({slot.bank, slot.number});
        }
    }
    return out;
}

// Reduces the answer of containsPatch to bank and number, so that it can be compared with the
// positions worked out above; the ids in the answer are left aside.
QList<std::pair<qint64, qint64>> positionsFound(const RavloContent& content, quint64 hash)
{
    QList<std::pair<qint64, qint64>> out;
    for (const BankNumber& where : content.containsPatch(hash)) {
        out.append({where.bank, where.number});
    }
    return out;
}

TEST(RavloContent, PositionsFollowEveryChangeOfTheSlots)
{
    // Seed 42 lies outside the seeds 1 to 7 used for the starting content, so the tracked patch is
    // at first in no slot.
    const RavloPatch tracked = filePatch(QStringLiteral("Tracked"), QByteArrayLiteral("1.2.3"), 42);
    const quint64 hash = tracked.contentHash();
    struct Step
    {
        const char* label;
        std::function<void(RavloContent&)> change;
    };
    // The steps run on one content and build on each other, so their order matters. After the two
    // setPatch steps the tracked patch is at positions 4 and 0; moving position 0 before position
    // 6 leaves it at 3 and 5.
    const std::vector<Step> steps{
        {"setPatch", [&](RavloContent& c) { c.setPatch(tracked, 4); }},
        {"setPatch again", [&](RavloContent& c) { c.setPatch(tracked, 0); }},
        {"actionMove", [](RavloContent& c) { c.actionMove({0}, 6); }},
        {"replace",
         [](RavloContent& c) { c.replace(c.ravloContentPatchList()[4].id, RavloContent::emptySlotPatch()); }},
        {"propagate with other blocks",
         [&](RavloContent& c) {
             RavloPatch other = filePatch(QStringLiteral("Other"), QByteArrayLiteral("1.2.3"), 43);
             // With the tracked patch's id but other blocks, the edit reaches the slots holding
             // that patch, and the old fingerprint disappears from them.
             other.id = tracked.id;
             c.propagateChangedPatch(other);
         }},
        {"createNew", [&](RavloContent& c) { c.createNew(tracked); }},
        {"adjust",
         [](RavloContent& c) {
             // setLimit gives the new size and adjust then cuts the 99 slots down to it, so both
             // calls are needed.
             c.setLimit(2);
             c.adjust(std::nullopt);
         }},
        {"populate",
         [](RavloContent& c) {
             populateNamed(c, {QStringLiteral("A"), QStringLiteral("B")});
         }},
    };
    RavloContent content;
    populateNamed(content,
                  {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
                   QStringLiteral("E"), QStringLiteral("F"), QStringLiteral("G")});
    for (const Step& step : steps) {
        // Asking first matters: if the content remembers positions between calls, this makes it
        // remember the old ones, and a change that forgets to renew them is caught below.
        positionsFound(content, hash); // asked before the change
        step.change(content);
        EXPECT_EQ(positionsFound(content, hash), positionsNow(content, hash)) << "after " << step.label;
    }
}

TEST(RavloContent, ImportMakesOneSlotPerPatchInFileOrder)
{
    RavloContent content;
    // Raised in advance to show that the import leaves it alone, although the file has just one
    // version.
    content.setMixVersions(true);
    QSignalSpy reset(&content, &RavloContent::ravloContentPatchListChanged);
    // The file's tail byte is 0x00 on purpose, so that the 0xFF expected in the slots below cannot
    // come from the file.
    const QByteArray bytes = PresetFileBuilder().addSynthetic(5).tailByte(0x00).build();
    content.populate(parsed(bytes));

    EXPECT_EQ(content.limit(), 5);
    EXPECT_EQ(names(content),
              (QStringList{QStringLiteral("Patch 1"), QStringLiteral("Patch 2"), QStringLiteral("Patch 3"),
                           QStringLiteral("Patch 4"), QStringLiteral("Patch 5")}));
    expectNumbered(content);
    // The fifth patch is at position 4, and 4 / 3 + 1 is bank 2.
    EXPECT_EQ(content.ravloContentPatchList().last().bank, 2);
    // An import leaves an entry for "!NONE" with a count of 0, and it stays until checkVersions
    // removes it.
    EXPECT_EQ(content.versions(), (Versions{{QStringLiteral("!NONE"), 0}, {QStringLiteral("1.2.3"), 5}}));
    EXPECT_TRUE(content.mixVersions()) << "an import does not run the version check";
    EXPECT_GE(reset.count(), 1);
    for (const RavloContentPatch& slot : content.ravloContentPatchList()) {
        ASSERT_TRUE(slot.patch.headerData.has_value());
        EXPECT_EQ(slot.patch.headerData->tailBit, 0xFF) << "the file's own tail byte is not kept";
    }
}

TEST(RavloContent, ImportOf99PatchesThenVersionCheck)
{
    RavloContent content;
    // An earlier import with another version, to show that the next one starts its tally afresh
    // and does not add to the old one.
    populateNamed(content, {QStringLiteral("Before")}, QByteArrayLiteral("1.0.0"));
    content.populate(
        parsed(PresetFileBuilder().version(QByteArrayLiteral("1.3.0")).addSynthetic(99).build()));
    EXPECT_EQ(content.limit(), 99);
    ASSERT_EQ(content.ravloContentPatchList().size(), 99);
    EXPECT_EQ(content.ravloContentPatchList()[98].patch.name, QStringLiteral("Patch 99"));
    EXPECT_EQ(content.versions(), (Versions{{QStringLiteral("!NONE"), 0}, {QStringLiteral("1.3.0"), 99}}));
    // Entries with a count of 0 are dropped, so "!NONE" goes, and a single version is left, which
    // is not a mix.
    content.checkVersions();
    EXPECT_EQ(content.versions(), (Versions{{QStringLiteral("1.3.0"), 99}}));
    EXPECT_FALSE(content.mixVersions());
}

TEST(RavloContent, ImportOfAFileWithoutPatchesChangesNothing)
{
    RavloContent content;
    populateNamed(content, {QStringLiteral("A"), QStringLiteral("B")});
    // The ids are kept because equal names would not show whether the slots were made anew.
    const QList<QUuid> before = ids(content);
    const Versions versionsBefore = content.versions();

    DiagnosticCapture capture;
    content.populate(parsed(PresetFileBuilder().build()));
    EXPECT_EQ(capture.lines(), std::vector<std::string>{"Cannot populate RavloContent with no value"});
    EXPECT_EQ(ids(content), before);
    EXPECT_EQ(content.limit(), 2);
    EXPECT_EQ(content.versions(), versionsBefore);
}

TEST(RavloContent, PuttingAPatchCountsVersionsAsARunningTally)
{
    RavloContent content;
    populateNamed(content, {QStringLiteral("A")}, QByteArrayLiteral("1.0.0"));
    ASSERT_EQ(content.versions(), (Versions{{QStringLiteral("!NONE"), 0}, {QStringLiteral("1.0.0"), 1}}));
    const QUuid slotId = content.ravloContentPatchList()[0].id;

    QSignalSpy changed(&content, &RavloContent::slotChanged);
    QSignalSpy versionsChanged(&content, &RavloContent::versionsChanged);
    content.setPatch(filePatch(QStringLiteral("B"), QByteArrayLiteral("2.0.0")), 0);
    // The version that left goes down to 0 but keeps its entry, and the one that came is added
    // with 1.
    EXPECT_EQ(
        content.versions(),
        (Versions{{QStringLiteral("!NONE"), 0}, {QStringLiteral("1.0.0"), 0}, {QStringLiteral("2.0.0"), 1}}));
    ASSERT_EQ(changed.count(), 1);
    // The signal carries the position in the list, counted from 0, and not a bank or number.
    EXPECT_EQ(changed.first().first().value<qsizetype>(), 0);
    EXPECT_EQ(versionsChanged.count(), 1);
    EXPECT_EQ(content.ravloContentPatchList()[0].id, slotId) << "the slot keeps its id";
    EXPECT_EQ(content.ravloContentPatchList()[0].patch.name, QStringLiteral("B"));

    QSignalSpy mix(&content, &RavloContent::mixVersionsChanged);
    content.checkVersions();
    EXPECT_EQ(content.versions(), (Versions{{QStringLiteral("2.0.0"), 1}}));
    EXPECT_FALSE(content.mixVersions());
    // The flag was already down, so finding a single version is no change and sends no signal.
    EXPECT_EQ(mix.count(), 0);
}

TEST(RavloContent, VersionCheckFlagsMoreThanOneVersion)
{
    RavloContent content;
    populateNamed(content, {QStringLiteral("A"), QStringLiteral("B")}, QByteArrayLiteral("1.0.0"));
    // One of two slots gets the other version, so both have a count of 1 and neither is dropped by
    // the check.
    content.setPatch(filePatch(QStringLiteral("C"), QByteArrayLiteral("2.0.0")), 1);
    QSignalSpy mix(&content, &RavloContent::mixVersionsChanged);
    content.checkVersions();
    EXPECT_TRUE(content.mixVersions());
    EXPECT_EQ(mix.count(), 1);
    EXPECT_EQ(content.versions(), (Versions{{QStringLiteral("1.0.0"), 1}, {QStringLiteral("2.0.0"), 1}}));
}

TEST(RavloContent, PuttingAPatchOutsideTheSlotsChangesNothing)
{
    RavloContent content;
    populateNamed(content, {QStringLiteral("A"), QStringLiteral("B")});
    const Versions before = content.versions();
    QSignalSpy changed(&content, &RavloContent::slotChanged);
    // Valid positions are 0 and 1. The values tried are just below, just past the end, and far
    // outside.
    for (qint64 location : {qint64(-1), qint64(2), qint64(1000)}) {
        // The version occurs nowhere else, so counting it before checking the position would leave
        // a trace in the tally.
        content.setPatch(filePatch(QStringLiteral("X"), QByteArrayLiteral("9.9.9")), location);
    }
    EXPECT_EQ(names(content), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(content.versions(), before);
    EXPECT_EQ(changed.count(), 0);
}

TEST(RavloContent, AdjustCutsOrPadsToTheLimit)
{
    RavloContent content;
    populateNamed(content, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                            QStringLiteral("D"), QStringLiteral("E")});
    content.setLimit(3);
    // Cuts from the end, so the first three slots stay in their order.
    content.adjust(std::nullopt);
    EXPECT_EQ(names(content), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));

    content.setLimit(5);
    // The cut slots do not come back. Without a patch to fill with, the new places get empty slot
    // patches.
    content.adjust(std::nullopt);
    const auto& list = content.ravloContentPatchList();
    ASSERT_EQ(list.size(), 5);
    // Positions 3 and 4 start the second bank, hence bank 2 with numbers 1 and 2.
    for (qsizetype i : {3, 4}) {
        EXPECT_EQ(list[i].patch.name, QStringLiteral("-empty-"));
        EXPECT_EQ(list[i].patch.version, QStringLiteral("!NONE"));
        EXPECT_FALSE(list[i].patch.patchData.has_value());
        EXPECT_FALSE(list[i].patch.hasUserIR);
        EXPECT_EQ(list[i].bank, 2);
    }
    EXPECT_EQ(list[3].number, 1);
    EXPECT_EQ(list[4].number, 2);
    EXPECT_NE(list[3].patch.id, list[4].patch.id) << "every empty slot patch has its own id";
    EXPECT_NE(list[3].id, list[4].id);

    const RavloPatch fill = filePatch(QStringLiteral("Fill"));
    content.setLimit(7);
    // Goes from 5 to 7 slots; the given patch is used for the added places.
    content.adjust(fill);
    EXPECT_EQ(content.ravloContentPatchList()[6].patch.id, fill.id);
    expectNumbered(content);
}

TEST(RavloContent, ResetASlotGivesItANewIdInPlace)
{
    RavloContent content;
    populateNamed(content, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                            QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("F")});
    const QList<QUuid> before = ids(content);
    const Versions versionsBefore = content.versions();
    // The version is new to the content, so a replacement that counted it would change the tally.
    // Here replace differs from setPatch, which does count.
    const RavloPatch with = filePatch(QStringLiteral("Default"), QByteArrayLiteral("7.7.7"));

    QSignalSpy changed(&content, &RavloContent::slotChanged);
    content.replace(before[4], with);
    const auto& list = content.ravloContentPatchList();
    EXPECT_EQ(list[4].bank, 2);
    EXPECT_EQ(list[4].number, 2);
    EXPECT_EQ(list[4].patch.id, with.id);
    // A reset makes a new slot in the old place, whereas setPatch keeps the slot's id. A holder of
    // the old id no longer finds it.
    EXPECT_NE(list[4].id, before[4]);
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i != 4) {
            EXPECT_EQ(list[i].id, before[i]);
        }
    }
    EXPECT_EQ(content.versions(), versionsBefore);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first().first().value<qsizetype>(), 4);

    const QList<QUuid> after = ids(content);
    // A random id matches no slot, so nothing is replaced and no slot gets a new id.
    content.replace(QUuid::createUuid(), with);
    EXPECT_EQ(ids(content), after);
}

TEST(RavloContent, LibraryEditReachesEverySlotHoldingThePatch)
{
    RavloContent content;
    const RavloPatch p = filePatch(QStringLiteral("Lead"));
    content.createNew(p);
    // Position 10 gets a patch with another id, to show that the edit stops at slots holding a
    // different patch.
    content.setPatch(filePatch(QStringLiteral("Other"), QByteArrayLiteral("1.2.3"), 9), 10);
    const Versions versionsBefore = content.versions();

    RavloPatch edited = p;
    edited.name = QStringLiteral("X");
    edited.comment = QStringLiteral("warm");
    QSignalSpy changed(&content, &RavloContent::slotChanged);
    content.propagateChangedPatch(edited);

    // One signal for each slot that changed: 99 slots less the one at position 10.
    EXPECT_EQ(changed.count(), 98);
    for (qsizetype i = 0; i < 99; ++i) {
        const RavloPatch& slot = content.ravloContentPatchList()[i].patch;
        if (i == 10) {
            EXPECT_EQ(slot.name, QStringLiteral("Other"));
            continue;
        }
        EXPECT_EQ(slot.name, QStringLiteral("X"));
        EXPECT_EQ(slot.comment, QStringLiteral("warm"));
        ASSERT_TRUE(slot.patchData.has_value());
        EXPECT_EQ(slot.patchData->name, QStringLiteral("X")) << "the next export writes the edited name";
    }
    EXPECT_EQ(content.versions(), versionsBefore);

    // Built from another seed and held by no slot, so passing it on changes nothing and sends no
    // signal.
    RavloPatch stranger = filePatch(QStringLiteral("Stranger"), QByteArrayLiteral("1.2.3"), 77);
    changed.clear();
    content.propagateChangedPatch(stranger);
    EXPECT_EQ(changed.count(), 0);
}

TEST(RavloContent, LibraryEditWithoutBlocksKeepsTheSlotsBlocks)
{
    RavloContent content;
    populateNamed(content, {QStringLiteral("A"), QStringLiteral("B")});
    const RavloPatch original = content.ravloContentPatchList()[1].patch;

    // The id stays the same, which is how the slot is found although the record has no blocks
    // left.
    RavloPatch record = original; // as read from the library document, its preset file lost
    record.patchData.reset();
    record.userIRData.reset();
    record.headerData.reset();
    record.name = QStringLiteral("Renamed");
    content.propagateChangedPatch(record);

    const RavloPatch& slot = content.ravloContentPatchList()[1].patch;
    EXPECT_EQ(slot.name, QStringLiteral("Renamed"));
    // The absent records must not wipe out those in the slot, or it could no longer be exported.
    ASSERT_TRUE(slot.patchData && slot.userIRData && slot.headerData);
    // The kept block takes on the new name, while its data and the header remain as imported.
    EXPECT_EQ(slot.patchData->name, QStringLiteral("Renamed"));
    EXPECT_EQ(slot.patchData->data, original.patchData->data);
    EXPECT_EQ(*slot.headerData, *original.headerData);
}

// Both from and to are positions in the list as it is before the move; the patches are inserted
// before the one at to, and a value equal to the size means the end.
struct MoveCase
{
    const char* label;
    QList<qint64> from;
    qint64 to;
    QString expected; // slot names in order
};

class RavloContentMove : public ::testing::TestWithParam<MoveCase>
{};

TEST_P(RavloContentMove, MovesLikeAListAndRenumbers)
{
    RavloContent content;
    populateNamed(content,
                  {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    // The names are unique in this content, so they can lead back to the slot ids from before the
    // move.
    QHash<QString, QUuid> idOf;
    for (const RavloContentPatch& slot : content.ravloContentPatchList()) {
        idOf.insert(slot.patch.name, slot.id);
    }
    content.actionMove(GetParam().from, GetParam().to);
    EXPECT_EQ(names(content).join(QString()), GetParam().expected);
    expectNumbered(content);
    for (const RavloContentPatch& slot : content.ravloContentPatchList()) {
        EXPECT_EQ(slot.id, idOf.value(slot.patch.name)) << "slots keep their ids";
    }
}

// Positions are taken once and in list order: {2, 0} to the end lifts out A and C, leaves BD, and
// gives BDAC, not BDCA. {0, 0} moves A a single time. Moving B to 1 or 2 leaves it where it is,
// positions outside the list are ignored, and a destination of 40 counts as the end.
INSTANTIATE_TEST_SUITE_P(Cases, RavloContentMove,
                         ::testing::Values(MoveCase{"FirstBeforeFourth", {0}, 3, QStringLiteral("BCAD")},
                                           MoveCase{"LastToFront", {3}, 0, QStringLiteral("DABC")},
                                           MoveCase{"ToTheEnd", {1}, 4, QStringLiteral("ACDB")},
                                           MoveCase{"TwoKeepTheirOrder", {2, 0}, 4, QStringLiteral("BDAC")},
                                           MoveCase{"TwoToFront", {1, 2}, 0, QStringLiteral("BCAD")},
                                           MoveCase{"OntoItself", {1}, 1, QStringLiteral("ABCD")},
                                           MoveCase{"JustAfterItself", {1}, 2, QStringLiteral("ABCD")},
                                           MoveCase{"RepeatedPosition", {0, 0}, 2, QStringLiteral("BACD")},
                                           MoveCase{"OutOfRangeIgnored", {7, -1}, 0, QStringLiteral("ABCD")},
                                           MoveCase{
                                               "DestinationPastTheEnd", {0}, 40, QStringLiteral("BCDA")}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(RavloContent, BlocksForExportSkipMissingRecordsInSlotOrder)
{
    RavloContent content;
    content.populate(parsed(PresetFileBuilder().addSynthetic(3, 30, 40).build()));
    // The bare patch has neither block, so both lists shrink from 3 to 2 and still match each
    // other index by index.
    content.setPatch(recordOnly(QStringLiteral("bare")), 1);
    const auto [patches, irs] = content.getPatchesAndUserIRs();
    ASSERT_EQ(patches.size(), 2);
    ASSERT_EQ(irs.size(), 2);
    EXPECT_EQ(patches[0].name, QStringLiteral("Patch 1"));
    EXPECT_EQ(patches[1].name, QStringLiteral("Patch 3"));
    // The middle slot is gone, so index 1 belongs to patch 3. A list that kept a gap for the bare
    // slot would be shifted here.
    EXPECT_TRUE(irs[0].isPresent()) << "patch 1 carries a user IR";
    EXPECT_FALSE(irs[1].isPresent()) << "patch 3 carries the placeholder";
}

TEST(RavloContent, FindsTheFirstSlotWithAnId)
{
    RavloContent content;
    populateNamed(content, {QStringLiteral("A"), QStringLiteral("B")});
    // Taken as a copy, so the comparison does not depend on a reference into the content's list.
    const RavloContentPatch second = content.ravloContentPatchList()[1];
    const std::optional<RavloContentPatch> found = content.getContentPatchFromId(second.id);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->patch.name, QStringLiteral("B"));
    EXPECT_EQ(found->bank, 1);
    EXPECT_EQ(found->number, 2);
    EXPECT_FALSE(content.getContentPatchFromId(QUuid::createUuid()).has_value());
}

// Setter, getter and signal are held as member pointers, so one test body serves all the flags.
// The three must belong to the same flag.
struct FlagCase
{
    const char* label;
    void (RavloContent::*set)(bool);
    bool (RavloContent::*get)() const;
    void (RavloContent::*changed)();
};

class RavloContentFlag : public ::testing::TestWithParam<FlagCase>
{};

TEST_P(RavloContentFlag, NotifiesOnlyRealChanges)
{
    RavloContent content;
    QSignalSpy spy(&content, GetParam().changed);
    (content.*GetParam().set)(true);
    (content.*GetParam().set)(true);
    EXPECT_TRUE((content.*GetParam().get)());
    (content.*GetParam().set)(false);
    EXPECT_FALSE((content.*GetParam().get)());
    // Three calls but two changes: false to true, then true again without effect, then back to
    // false.
    EXPECT_EQ(spy.count(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, RavloContentFlag,
    ::testing::Values(FlagCase{"openError", &RavloContent::setOpenError, &RavloContent::openError,
                               &RavloContent::openErrorChanged},
                      FlagCase{"saveError", &RavloContent::setSaveError, &RavloContent::saveError,
                               &RavloContent::saveErrorChanged},
                      FlagCase{"selectDefault", &RavloContent::setSelectDefault, &RavloContent::selectDefault,
                               &RavloContent::selectDefaultChanged},
                      FlagCase{"mixVersions", &RavloContent::setMixVersions, &RavloContent::mixVersions,
                               &RavloContent::mixVersionsChanged},
                      FlagCase{"inverseTailBit", &RavloContent::setInverseTailBit,
                               &RavloContent::inverseTailBit, &RavloContent::inverseTailBitChanged}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(RavloContent, SelectionsNotifyOnChange)
{
    RavloContent content;
    QSignalSpy spy(&content, &RavloContent::selectionsChanged);
    const QSet<QUuid> some{QUuid::createUuid(), QUuid::createUuid()};
    content.setSelections(some);
    // Setting an equal set a second time must not send the signal again.
    content.setSelections(some);
    EXPECT_EQ(content.selections(), some);
    EXPECT_EQ(spy.count(), 1);
}

} // namespace
