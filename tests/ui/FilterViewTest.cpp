// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LibraryTestSupport.h"
#include "library/LibraryViewFilter.h"
#include "ui/filter/LibraryViewFilterView.h"
#include "ui/library/LibraryListModel.h"
#include "ui/platform/NamedColors.h"
#include "ui/platform/ProminentButton.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

// Tests the filter bar together with the list it narrows. A click or keystroke in the bar changes
// the pane's filter, which drops the current selection and rebuilds the shown rows; the tests then
// read the filter, the button tint, the row names and the count line. Expected rows rely on the
// names syntheticPatches gives, where index 0 is Patch 1. Clicking a flag a second time takes its
// condition away again.
class FilterViewTest : public LibraryPaneFixture
{
protected:
    LibraryViewFilterView* bar() const { return view->filterView(); }
    ProminentButton* flag(const QString& title) const
    {
        // Spaces are dropped for the object name, so "User IR" is found as filterFlagUserIR. An
        // unknown title gives null.
        return bar()->findChild<ProminentButton*>(QStringLiteral("filterFlag") +
                                                  QString(title).remove(QLatin1Char(' ')));
    }
    QStringList shownNames() const
    {
        QStringList names;
        for (int row = 0; row < view->listModel()->rowCount(); ++row) {
            names << view->listModel()->index(row).data().toString();
        }
        return names;
    }
};

// The order has to match the member pointers in EachButtonFlipsItsOwnFlag, which pairs the two
// lists by index.
const QStringList kFlagTitles = {"Guitar", "Bass",   "Rythm", "Solo",  "User IR",
                                 "Clean",  "Crunch", "Drive", "Higain"};

TEST_F(FilterViewTest, StartsWithNoCondition)
{
    open(syntheticPatches(4));
    EXPECT_TRUE(bar()->findChild<QLineEdit*>(QStringLiteral("filterName"))->text().isEmpty());
    EXPECT_TRUE(bar()->findChild<QLineEdit*>(QStringLiteral("filterComment"))->text().isEmpty());
    for (const QString& title : kFlagTitles) {
        ASSERT_NE(flag(title), nullptr) << title.toStdString();
        EXPECT_EQ(flag(title)->text(), title);
        // The plain button tint stands for a flag that is off; accent stands for one that is on.
        EXPECT_EQ(flag(title)->tintName(), NamedColors::button) << title.toStdString();
    }
    EXPECT_EQ(view->listModel()->rowCount(), 4);
}

TEST_F(FilterViewTest, EachButtonFlipsItsOwnFlag)
{
    // Pointers to members let one loop compare all nine flags after each click, so a button wired
    // to the wrong field fails at that field's index.
    const QList<bool RavloPatch::*> fields = {
        &RavloPatch::guitar, &RavloPatch::bass,      &RavloPatch::rythm,
        &RavloPatch::solo,   &RavloPatch::hasUserIR, &RavloPatch::clean,
        &RavloPatch::crunch, &RavloPatch::drive,     &RavloPatch::higain};
    open(syntheticPatches(1));
    for (qsizetype i = 0; i < kFlagTitles.size(); ++i) {
        SCOPED_TRACE(kFlagTitles[i].toStdString());
        // A copy taken before the click, as the comparison needs the old values.
        const RavloPatch before = view->filter().filterPatch;
        flag(kFlagTitles[i])->click();
        const RavloPatch& after = view->filter().filterPatch;
        for (qsizetype j = 0; j < fields.size(); ++j) {
            EXPECT_EQ(after.*fields[j], j == i ? !(before.*fields[j]) : before.*fields[j]) << j;
        }
        EXPECT_EQ(flag(kFlagTitles[i])->tintName(), NamedColors::accent);
        // The second click switches the flag off again, so the next round starts with no condition
        // left over.
        flag(kFlagTitles[i])->click();
        EXPECT_EQ(flag(kFlagTitles[i])->tintName(), NamedColors::button);
    }
}

TEST_F(FilterViewTest, UserIRTwiceRestoresTheCriteriaAndLeavesTheSelectionCleared)
{
    open(syntheticPatches(6)); // Patch 3 and Patch 6 carry a user IR
    const LibraryViewFilter before = view->filter();
    library.setSelection(library.patches().at(0).id);
    flag(QStringLiteral("User IR"))->click();
    EXPECT_EQ(shownNames(), (QStringList{QStringLiteral("Patch 3"), QStringLiteral("Patch 6")}));
    EXPECT_FALSE(library.selection().has_value());
    // Patch 3 stays listed before and after this click, so its deselection comes from the filter
    // change and not from the row disappearing. Patch 1 above was hidden by its click.
    library.setSelection(library.patches().at(2).id);
    flag(QStringLiteral("User IR"))->click();
    EXPECT_TRUE(view->filter() == before);
    EXPECT_EQ(shownNames().size(), 6);
    EXPECT_FALSE(library.selection().has_value());
}

TEST_F(FilterViewTest, EveryKeystrokeIsOneChange)
{
    QList<RavloPatch> patches = syntheticPatches(12);
    open(patches);
    QSignalSpy changes(bar(), &LibraryViewFilterView::filterChanged);
    auto* name = bar()->findChild<QLineEdit*>(QStringLiteral("filterName"));
    // The rows expected after each key: a lone space excludes nothing, " 1" keeps Patch 1, 10, 11
    // and 12, and " 11" keeps only Patch 11.
    const QStringList expected[] = {
        {"Patch 1", "Patch 2", "Patch 3", "Patch 4", "Patch 5", "Patch 6", "Patch 7", "Patch 8", "Patch 9",
         "Patch 10", "Patch 11", "Patch 12"},
        {"Patch 1", "Patch 10", "Patch 11", "Patch 12"},
        {"Patch 11"},
    };
    const QString typed = QStringLiteral(" 11");
    for (int i = 0; i < typed.size(); ++i) {
        // Index 10 is Patch 11, which remains listed at each step, so the selection is lost to the
        // keystroke itself. It is set anew because the previous key cleared it.
        library.setSelection(library.patches().at(10).id);
        QTest::keyClick(name, typed.at(i).toLatin1());
        EXPECT_EQ(changes.count(), i + 1);
        EXPECT_FALSE(library.selection().has_value()) << i;
        EXPECT_EQ(shownNames(), expected[i]) << i;
        // The filter keeps the text as typed, including the leading space.
        EXPECT_EQ(view->filter().filterPatch.name, typed.left(i + 1));
        EXPECT_EQ(name->placeholderText(), typed.left(i + 1));
    }
}

TEST_F(FilterViewTest, FlagsCombineAndCommentWordsMatchAnywhere)
{
    QList<RavloPatch> patches = syntheticPatches(4);
    // Patch 1 has both flags, Patch 2 only guitar, Patch 3 only clean, and Patch 4 both plus bass.
    // Patches 1 and 4 remain, so conditions are joined with "and", and an extra flag does not
    // exclude a patch.
    patches[0].guitar = true;
    patches[0].clean = true;
    patches[1].guitar = true;
    patches[2].clean = true;
    patches[3].guitar = patches[3].bass = patches[3].clean = true;
    patches[3].comment = QStringLiteral("Lead sound, BIG");
    patches[1].comment = QStringLiteral("big");
    open(patches);
    flag(QStringLiteral("Guitar"))->click();
    flag(QStringLiteral("Clean"))->click();
    EXPECT_EQ(flag(QStringLiteral("Guitar"))->tintName(), NamedColors::accent);
    EXPECT_EQ(flag(QStringLiteral("Clean"))->tintName(), NamedColors::accent);
    EXPECT_EQ(shownNames(), (QStringList{QStringLiteral("Patch 1"), QStringLiteral("Patch 4")}));

    // "big  lead" finds "Lead sound, BIG": case, word order and the doubled space make no
    // difference. Patch 1 passes the flags but lacks the words.
    bar()->findChild<QLineEdit*>(QStringLiteral("filterComment"))->setText(QStringLiteral("big  lead"));
    EXPECT_EQ(shownNames(), QStringList{QStringLiteral("Patch 4")});
    EXPECT_EQ(view->countLine(), QStringLiteral("Showing: 1 element out of 4"));
}

TEST_F(FilterViewTest, EditsToAShownPatchMoveItInAndOutOfTheList)
{
    open(syntheticPatches(3));
    flag(QStringLiteral("Solo"))->click();
    EXPECT_TRUE(shownNames().isEmpty());
    // The edit is made on a copy and reaches the list only through setPatch, which must make the
    // model test the patch against the filter again.
    RavloPatch patch = library.patches().at(1);
    patch.solo = true;
    library.setPatch(1, patch);
    EXPECT_EQ(shownNames(), QStringList{QStringLiteral("Patch 2")});
    EXPECT_EQ(view->countLine(), QStringLiteral("Showing: 1 element out of 3"));
    patch.solo = false;
    library.setPatch(1, patch);
    EXPECT_TRUE(shownNames().isEmpty());
    // The count line uses the singular for zero as well as for one.
    EXPECT_EQ(view->countLine(), QStringLiteral("Showing: 0 element out of 3"));
}

} // namespace
