// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LibraryTestSupport.h"
#include "library/LibraryViewFilter.h"
#include "library/RavloLibrary.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace LibraryTestSupport;

namespace {

// The lookups and the saved order kept by the library must always equal what a plain scan of
// the list gives, whatever sequence of changes led there.
class RavloLibraryConsistency : public ::testing::TestWithParam<quint32>
{
protected:
    // Each stored answer is compared with one worked out from the bare list. A failed ASSERT
    // leaves only this helper, so the test loop has to look for the failure itself.
    void checkLookups(const std::string& step)
    {
        const QList<RavloPatch>& patches = library.patches();
        for (qsizetype i = 0; i < patches.size(); ++i) {
            const PatchId id = patches.at(i).id;
            qsizetype first = 0;
            // No bounds check is needed, since row i matches at the latest. With ids 5, 7, 5 the
            // scan for row 2 stops at 0, so the lookup must give the first of two equal ids.
            while (patches.at(first).id != id) {
                ++first;
            }
            ASSERT_EQ(library.getPatchFromId(id).index, first) << step;
        }
        // Both values lie far above the 1000 to 1039 that plain patches are given here.
        for (PatchId absent : {PatchId{0xFFFF0000}, PatchId{0xFFFF0001}}) {
            ASSERT_FALSE(library.getPatchFromId(absent).index.has_value()) << step;
        }
        // The search index behind keystroke filtering is kept in step with the list too.
        for (const LibraryViewFilter& filter : filters) {
            // The overload taking the bare list has no library to consult, so its result serves as
            // the reference.
            ASSERT_EQ(filter.filterIndexes(library), filter.filterIndexes(patches)) << step;
        }
        // Only a placeholder standing alone counts as zero; in a list of three with one empty
        // entry the expected count is 3.
        const bool lonePlaceholder = patches.size() == 1 && patches.front().empty;
        ASSERT_EQ(library.count(), lonePlaceholder ? 0 : patches.size()) << step;
    }

    // Not called after setPatch() or setPatches(), because somePatch() can hand them an empty
    // patch that then sits among others.
    void checkKeepsPlaceholder(const std::string& step)
    {
        const QList<RavloPatch>& patches = library.patches();
        ASSERT_FALSE(patches.isEmpty()) << step;
        if (patches.size() >= 2) {
            for (const RavloPatch& p : patches) {
                ASSERT_FALSE(p.empty) << step;
            }
        }
    }

    // After saveOrder(): the list's ids, unless the library is empty.
    void checkSavedOrder(const QList<PatchId>& before, const std::string& step)
    {
        // When the last real patch goes, the order saved before the step must survive unchanged
        // instead of becoming the placeholder's id.
        if (library.count() == 0) {
            ASSERT_EQ(library.order(), before) << step;
        } else {
            ASSERT_EQ(library.order(), ids(library.patches())) << step;
        }
    }

    // Fills the fields that makeFilters() tests, so that filter results vary from patch to patch.
    void decorate(RavloPatch& p)
    {
        static const QStringList words = {"Warm", "big", "LEAD", QString::fromUtf8("\xC3\x89t\xC3\xA9")};
        p.comment = words.at(random.bounded(4)) + " " + words.at(random.bounded(4));
        p.guitar = random.bounded(2);
        p.solo = random.bounded(2);
        p.hasUserIR = random.bounded(2);
    }

    static std::vector<LibraryViewFilter> makeFilters()
    {
        std::vector<LibraryViewFilter> out(4);
        out[0].filterPatch.name = "P1";
        // Differs in case, accented letters included, from the words decorate() writes, so both
        // filter paths must treat case alike.
        out[1].filterPatch.comment = QString::fromUtf8("lead \xC3\xA9T\xC3\x89");
        out[2].filterPatch.guitar = out[2].filterPatch.hasUserIR = true;
        out[3].filterPatch.name = "p";
        out[3].filterPatch.comment = "warm";
        out[3].filterPatch.solo = true;
        return out;
    }

    PatchId someId()
    {
        const QList<RavloPatch>& patches = library.patches();
        // The emptiness test comes first so that at() is never reached without a row. Otherwise
        // three draws in four pick a listed patch.
        if (!patches.isEmpty() && random.bounded(4) != 0) {
            return patches.at(random.bounded(static_cast<int>(patches.size()))).id;
        }
        return 1000 + random.bounded(40); // sometimes one that is not there (or no longer)
    }

    RavloPatch somePatch()
    {
        // Forty numbers and six names over thousands of steps make repeated ids and repeated
        // content common.
        const quint32 n = random.bounded(40);
        const QString name = QStringLiteral("p%1").arg(random.bounded(6));
        if (random.bounded(3) == 0) {
            RavloPatch p = plainPatch(name, 1000 + n);
            decorate(p);
            return p;
        }
        RavloPatch p = filePatch(name, static_cast<int>(n));
        // About one file patch in ten is marked empty, so the library also meets placeholders that
        // it did not create.
        if (random.bounded(10) == 0) {
            p.empty = true;
        }
        decorate(p);
        return p;
    }

    RavloLibrary library;
    FakeLibraryStorage storage;
    const std::vector<LibraryViewFilter> filters = makeFilters();
    // Seeded from the test parameter, which googletest sets before it constructs the fixture.
    QRandomGenerator random{GetParam()};
};

} // namespace

TEST_P(RavloLibraryConsistency, LookupsAndOrderFollowEveryChange)
{
    for (int step = 0; step < 3000; ++step) {
        // Held as a separate list, because the step may change the library's own.
        const QList<PatchId> orderBefore = library.order();
        const quint32 op = random.bounded(12);
        const std::string what = "step " + std::to_string(step) + " op " + std::to_string(op);
        switch (op) {
        case 0:
        case 1:
        case 2: {
            // Ranges from -2 to count() + 1, so it falls off both ends: with three patches, from
            // -2 to 4.
            const qint64 location =
                static_cast<qint64>(random.bounded(static_cast<int>(library.count()) + 4)) - 2;
            std::optional<PatchId> synonym;
            if (random.bounded(4) == 0) {
                synonym = someId();
            }
            library.append(somePatch(), random.bounded(5) == 0, random.bounded(3) == 0, location, synonym);
            checkKeepsPlaceholder(what);
            checkSavedOrder(orderBefore, what);
            break;
        }
        case 3:
            library.deletePatch(someId(), storage);
            checkKeepsPlaceholder(what);
            checkSavedOrder(orderBefore, what);
            break;
        case 4:
            library.sort();
            // Sorting changes only what is shown; the saved order must stay available to return
            // to.
            ASSERT_EQ(library.order(), orderBefore) << what;
            break;
        case 5: {
            const int size = static_cast<int>(library.patches().size());
            QList<qsizetype> from;
            for (int k = random.bounded(3) + 1; k > 0; --k) {
                // The upper bound lets an index equal the size, which is no row, and the same row
                // can be drawn twice.
                from.append(random.bounded(size + 1));
            }
            library.actionMove(from, random.bounded(size + 1));
            ASSERT_EQ(library.order(), orderBefore) << what;
            break;
        }
        case 6: {
            const int size = static_cast<int>(library.patches().size());
            // Relies on the list never being empty. Writing a copy of one row over another can put
            // the same id in twice, the case checkLookups() scans for.
            RavloPatch p = random.bounded(2) ? somePatch() : library.patches().at(random.bounded(size));
            library.setPatch(random.bounded(size), p);
            break;
        }
        case 7:
            library.saveOrder();
            checkSavedOrder(orderBefore, what);
            break;
        case 8:
            if (random.bounded(4) == 0) {
                // The two ids may be equal or absent from the library, so later steps have to cope
                // with such an order.
                library.setOrder({someId(), someId()});
            }
            break;
        case 9:
            library.duplicateSelection(someId(), storage);
            checkKeepsPlaceholder(what);
            break;
        case 10:
            if (random.bounded(20) == 0) {
                QList<RavloPatch> patches = library.patches();
                // An empty patch added here may stay for now, but the next append, delete or
                // manageDummy() must clear it.
                patches.append(somePatch());
                library.setPatches(patches);
            }
            break;
        case 11:
            library.manageDummy();
            checkKeepsPlaceholder(what);
            break;
        }
        checkLookups(what);
        // Stops at the first broken step; otherwise the loop would run on and bury it under later
        // failures.
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
    }
}

// Each seed is a separate test of 3000 steps on a fresh library.
INSTANTIATE_TEST_SUITE_P(Seeds, RavloLibraryConsistency,
                         ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 20261218u));
