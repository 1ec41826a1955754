// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContentFixtures.h"
#include "content/ContentDrop.h"
#include "content/RavloContent.h"
#include "content/history/ContentStep.h"
#include "library/RavloLibrary.h"
#include "support/PresetFileBuilder.h"

#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <vector>

namespace {

// Checks that changes to a bank's slots can be undone and redone through ContentStep. A
// ContentState is taken before each change, and ContentStep::make sets it against the content as
// it stands afterwards, giving null when nothing changed. One test makes a long random run of
// changes, undoes it back to the start and redoes it to the end, comparing snapshots and slot
// names at both ends. The other looks closely at a single step: its text, its signal and what
// undoing does to the selection.
QStringList slotNamesOf(const RavloContent& content)
{
    QStringList names;
    for (const RavloContentPatch& slot : content.ravloContentPatchList()) {
        names << QStringLiteral("%1.%2 %3").arg(slot.bank).arg(slot.number).arg(slot.patch.name);
    }
    return names;
}

TEST(ContentHistory, FiveHundredChangesOfEveryKindUndoneAndRedoneGiveBackEachEnd)
{
    RavloContent content;
    RavloLibrary library;
    // Each of the eight patches gets its own seed, 100 to 107, so they differ in more than their
    // names.
    for (unsigned i = 0; i < 8; ++i) {
        library.append(fixtures::filePatch(QStringLiteral("Lib %1").arg(i), "1.2.3", 100 + i), false, false,
                       -1, std::nullopt);
    }
    content.createNew(fixtures::filePatch(QStringLiteral("Start")));
    const ContentState start = ContentState::of(content);
    const QStringList startNames = slotNamesOf(content);

    std::vector<std::unique_ptr<ContentStep>> steps;
    // The snapshot has to be taken before change() runs, because make reads the state after it
    // from the live content. A change that altered nothing gives null and is left out, so steps
    // holds just the changes to walk back through.
    const auto record = [&](ContentStep::Kind kind, const std::function<void()>& change) {
        ContentState before = ContentState::of(content);
        change();
        if (auto step = ContentStep::make(kind, std::move(before), content)) {
            steps.push_back(std::move(step));
        }
    };
    // The seed is fixed, so the generator gives the same numbers on each run and a failure can be
    // repeated.
    std::mt19937 random(1812);
    unsigned seed = 1;
    // An empty bank gives 0 instead of a modulo by zero; callers that look a slot up must still
    // check for an empty list.
    const auto anySlot = [&] {
        const qsizetype size = content.ravloContentPatchList().size();
        return size == 0 ? qint64(0) : qint64(random() % size);
    };
    for (int n = 0; n < 500; ++n) {
        switch (random() % 6) {
        case 0: // a library patch dropped onto a slot
            record(ContentStep::Kind::dropOntoSlots, [&] {
                const PatchId id = library.patches().at(qsizetype(random() % library.patches().size())).id;
                ContentDrop(library, content).dropDest(id, anySlot());
            });
            break;
        case 1:
            record(ContentStep::Kind::moveSlots, [&] {
                const qint64 size = content.ravloContentPatchList().size();
                // The target runs from 0 to size inclusive, size being the place after the last
                // slot. Adding 1 also keeps the modulo from being zero for an empty bank. The two
                // moved slots may be the same one.
                content.actionMove({anySlot(), anySlot()}, qint64(random() % (size + 1)));
            });
            break;
        case 2:
            record(ContentStep::Kind::resetSlots, [&] {
                // at() needs an existing slot, and anySlot gives 0 even for an empty list.
                if (!content.ravloContentPatchList().isEmpty()) {
                    const QUuid id = content.ravloContentPatchList().at(anySlot()).id;
                    content.replace(id, fixtures::filePatch(QStringLiteral("Default")));
                }
            });
            break;
        case 3:
            record(ContentStep::Kind::newBank, [&] {
                const unsigned own = seed++;
                content.createNew(fixtures::filePatch(QStringLiteral("New %1").arg(own), "1.2.3", own));
            });
            break;
        case 4: // an import of a file of a few patches, another firmware now and then
            record(ContentStep::Kind::importBank, [&] {
                PresetFileBuilder file;
                // The patch count, 1 to 5, is drawn once in the loop's initialiser; drawn in the
                // condition it would change on each pass.
                for (unsigned k = 0, many = 1 + random() % 5; k < many; ++k) {
                    file.add(PatchSpec::make(QStringLiteral("Imp %1").arg(seed), 32, 0, seed));
                    ++seed;
                }
                content.populate(fixtures::parsed(file.build()));
            });
            break;
        case 5:
            record(ContentStep::Kind::dropOntoSlots, [&] {
                // The version follows the loop counter: 1.2.3 for odd n, 2.0.0 for even n.
                // checkVersions runs inside the same recorded change, so whatever it alters is
                // undone together with the patch.
                content.setPatch(
                    fixtures::filePatch(QStringLiteral("Other"), n % 2 ? "1.2.3" : "2.0.0", seed++),
                    anySlot());
                content.checkVersions();
            });
            break;
        }
    }
    const ContentState end = ContentState::of(content);
    const QStringList endNames = slotNamesOf(content);
    // Draws that change nothing leave no step, so fewer than 500 are expected; the bound guards
    // against a run made mostly of such draws.
    ASSERT_GT(steps.size(), 300u);

    // Newest first, because the state before one step is the state the step ahead of it left
    // behind.
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
        (*it)->undo(content);
    }
    EXPECT_TRUE(ContentState::of(content).sameAs(start));
    EXPECT_EQ(slotNamesOf(content), startNames);
    EXPECT_EQ(content.limit(), start.limit);
    for (auto& step : steps) {
        step->redo(content);
    }
    EXPECT_TRUE(ContentState::of(content).sameAs(end));
    EXPECT_EQ(slotNamesOf(content), endNames);
}

TEST(ContentHistory, NothingChangedRecordsNoStepAndARestoreForgetsSelectionsOfSlotsGone)
{
    RavloContent content;
    content.createNew(fixtures::filePatch(QStringLiteral("A")));
    ContentState before = ContentState::of(content);
    // The snapshot is passed without a move because two later calls to make compare against it
    // again.
    EXPECT_EQ(ContentStep::make(ContentStep::Kind::moveSlots, before, content), nullptr);
    content.actionMove({5}, 5); // a move onto itself changes nothing
    EXPECT_EQ(ContentStep::make(ContentStep::Kind::moveSlots, before, content), nullptr);

    const QUuid first = content.ravloContentPatchList().at(0).id;
    content.replace(first, fixtures::filePatch(QStringLiteral("B"), "1.2.3", 7));
    auto step = ContentStep::make(ContentStep::Kind::resetSlots, before, content);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->text(), QStringLiteral("Reset Slots"));
    const QUuid replaced = content.ravloContentPatchList().at(0).id;
    // Selects the replacement, whose slot id disappears when undo brings the first slot back.
    content.setSelections({replaced});
    // Created after the setup changes, so it counts just the signals of the undo: one for the
    // whole restore.
    QSignalSpy listChanged(&content, &RavloContent::ravloContentPatchListChanged);
    step->undo(content);
    EXPECT_EQ(content.ravloContentPatchList().at(0).id, first);
    EXPECT_EQ(content.ravloContentPatchList().at(0).patch.name, QStringLiteral("A"));
    EXPECT_TRUE(content.selections().isEmpty()) << "the selected slot is not there any more";
    EXPECT_EQ(listChanged.count(), 1);
}

} // namespace
