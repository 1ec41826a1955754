// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LibraryTestSupport.h"
#include "library/LibraryText.h"
#include "library/RavloLibrary.h"

#include <QRandomGenerator>
#include <algorithm>
#include <gtest/gtest.h>

using namespace LibraryTestSupport;

namespace {

std::unique_ptr<RavloLibrary> savedLibrary(const QStringList& patchNames)
{
    QList<RavloPatch> patches;
    PatchId id = 1;
    for (const QString& name : patchNames) {
        patches.append(plainPatch(name, id++));
    }
    auto library = std::make_unique<RavloLibrary>(patches, std::nullopt);
    library->saveOrder();
    return library;
}

} // namespace

TEST(RavloLibrarySort, CyclesThroughAToZSavedOrderAndZToA)
{
    auto library = savedLibrary({"b", "A", "c"});
    const std::vector<std::pair<QStringList, TripleBool>> steps = {
        {{"A", "b", "c"}, TripleBool::tripleNeutral},
        {{"b", "A", "c"}, TripleBool::tripleTrue},
        {{"c", "b", "A"}, TripleBool::tripleFalse},
        {{"A", "b", "c"}, TripleBool::tripleNeutral},
    };
    for (const auto& [expected, next] : steps) {
        library->sort();
        EXPECT_EQ(names(*library), expected);
        EXPECT_EQ(library->inverseSort(), next);
        EXPECT_EQ(library->order(), (QList<PatchId>{1, 2, 3})); // sorting never saves the order
    }
    // Lookups follow the new positions.
    EXPECT_EQ(library->getPatchFromId(PatchId{2}).index, 0);
    EXPECT_EQ(library->getPatchFromId(PatchId{1}).index, 1);
}

TEST(RavloLibrarySort, AnAppendAfterANameSortSavesTheSortedOrder)
{
    auto library = savedLibrary({"b", "A", "c"});
    library->sort();
    library->append(plainPatch("B2", 9), false, false, -1, std::nullopt);
    EXPECT_EQ(library->order(), (QList<PatchId>{2, 1, 3, 9}));
    library->sort(); // neutral: back to the saved order, which is now the sorted one
    EXPECT_EQ(names(*library), (QStringList{"A", "b", "c", "B2"}));
}

TEST(RavloLibrarySort, SavedOrderPutsUnknownPatchesLastInTheirCurrentOrder)
{
    auto library = savedLibrary({"x", "y", "z"});
    library->setOrder({3, 99, 1, 3});
    library->setPatches({plainPatch("new2", 20), plainPatch("x", 1), plainPatch("new1", 10),
                         plainPatch("z", 3), plainPatch("y", 2)});
    library->sort(); // A to Z first
    library->sort(); // then the saved order
    EXPECT_EQ(names(*library), (QStringList{"z", "x", "new1", "new2", "y"}));
}

TEST(RavloLibrarySort, NamesCompareLowerCasedByCodePointAfterComposition)
{
    // "Z" sorts as "z", after "_" and "a". Composed and decomposed e-acute are the same name and keep their
    // relative order; a letter outside the basic plane sorts after U+FFxx (by code point, not by UTF-16
    // unit).
    const QString composed = QString::fromUtf8("\xC3\xA9");       // U+00E9
    const QString decomposed = QString::fromUtf8("e\xCC\x81");    // e + U+0301
    const QString fullwidthA = QString::fromUtf8("\xEF\xBC\xA1"); // U+FF21, lower-cases to U+FF41
    const QString gothic = QString::fromUtf8("\xF0\x90\x8C\xB0"); // U+10330
    auto library = savedLibrary({gothic, decomposed, "Z", fullwidthA, composed + "b", composed, "a", "_"});
    library->sort();
    EXPECT_EQ(names(*library),
              (QStringList{"_", "a", "Z", decomposed, composed, composed + "b", fullwidthA, gothic}));
    library->sort();
    library->sort(); // Z to A, ties still in their current order
    EXPECT_EQ(names(*library),
              (QStringList{gothic, fullwidthA, composed + "b", decomposed, composed, "Z", "a", "_"}));
}

TEST(RavloLibrarySort, EqualNamesKeepTheirRelativeOrder)
{
    auto library = savedLibrary({"Lead", "clean", "LEAD", "lead"});
    library->sort();
    EXPECT_EQ(ids(library->patches()), (QList<PatchId>{2, 1, 3, 4}));
    library->sort();
    library->sort();
    EXPECT_EQ(ids(library->patches()), (QList<PatchId>{1, 3, 4, 2}));
}

TEST(RavloLibraryMove, MovesBeforeThePatchAtTheDestination)
{
    struct Case
    {
        QList<qsizetype> from;
        qsizetype to;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {{0}, 3, {"B", "C", "A", "D"}},    {{0}, 4, {"B", "C", "D", "A"}},
        {{3}, 0, {"D", "A", "B", "C"}},    {{1}, 1, {"A", "B", "C", "D"}},
        {{1}, 2, {"A", "B", "C", "D"}},    {{3, 0}, 2, {"B", "A", "D", "C"}},
        {{0, 2}, 4, {"B", "D", "A", "C"}}, {{9, -1}, 0, {"A", "B", "C", "D"}},
        {{2}, 99, {"A", "B", "D", "C"}},
    };
    for (const Case& c : cases) {
        auto library = savedLibrary({"A", "B", "C", "D"});
        library->actionMove(c.from, c.to);
        EXPECT_EQ(names(*library), c.expected) << c.to;
        for (qsizetype i = 0; i < library->patches().size(); ++i) {
            EXPECT_EQ(library->getPatchFromId(library->patches().at(i).id).index, i);
        }
    }
}

TEST(RavloLibrarySort, AgreesWithAPlainStableSortOfTheKeys)
{
    // Long shared prefixes, case variants and letters beyond the basic plane, so that ties and
    // differences fall both inside and after the first few characters.
    const QStringList pieces = {"Lead ",
                                "lead ",
                                "LEAD",
                                "a",
                                "B",
                                QString::fromUtf8("\xC3\xA9"),
                                QString::fromUtf8("e\xCC\x81"),
                                QString::fromUtf8("\xF0\x90\x90\x80"),
                                "",
                                " "};
    QRandomGenerator random(11);
    QList<RavloPatch> patches;
    for (PatchId id = 1; id <= 400; ++id) {
        QString name;
        for (int n = random.bounded(6); n > 0; --n) {
            name += pieces.at(random.bounded(static_cast<int>(pieces.size())));
        }
        patches.append(plainPatch(name, id));
    }
    for (const bool descending : {false, true}) {
        QList<RavloPatch> expected = patches;
        std::stable_sort(expected.begin(), expected.end(),
                         [descending](const RavloPatch& a, const RavloPatch& b) {
                             const std::u32string ka = LibraryText::nameSortKey(a.name);
                             const std::u32string kb = LibraryText::nameSortKey(b.name);
                             return descending ? kb < ka : ka < kb;
                         });
        RavloLibrary library(patches, std::nullopt);
        library.saveOrder();
        library.sort();
        if (descending) {
            library.sort();
            library.setPatches(patches); // start the Z to A step from the original order
            library.sort();
        }
        EXPECT_EQ(ids(library.patches()), ids(expected)) << (descending ? "Z to A" : "A to Z");
    }
}
