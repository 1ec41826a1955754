// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/library/DeleteQuestion.h"

#include "LibraryTestSupport.h"
#include "ui/filter/LibraryViewFilterView.h"
#include "ui/platform/FlagAlert.h"
#include "ui/platform/ProminentButton.h"

#include <QLineEdit>
#include <QMessageBox>

namespace {

// Brings up the delete question of the library pane and reads what it tells about checked patches
// that a filter hides. A pane test first fills the library with open(), then sets the filter and
// what is to be deleted, calls ask() and answers through the pane's confirmation. The wording for
// a list of hidden names is also checked directly, without a pane.
class DeleteQuestionTest : public LibraryPaneFixture
{
protected:
    void setNameFilter(const QString& text)
    {
        view->filterView()->findChild<QLineEdit*>(QStringLiteral("filterName"))->setText(text);
    }
    void checkEverything()
    {
        // Goes through the library and not through the rows of the list, so patches hidden by the
        // filter are checked as well.
        MultiSelections all;
        for (const RavloPatch& p : library.patches()) {
            all.set(p.id, true);
        }
        library.setIsMultiSel(true);
        library.setMultiSelections(all);
    }
    // Opens the question and returns its box, or nullptr.
    QMessageBox* ask()
    {
        view->findChild<ProminentButton*>(QStringLiteral("deleteButton"))->click();
        // The box is null when the click opened no question, so tests assert on it before reading
        // its texts.
        return view->deleteConfirmation() ? view->deleteConfirmation()->box() : nullptr;
    }
};

// Select All under a filter checks patches the list does not show: the question keeps its title and
// says how many of them are out of sight and which, before anything is deleted.
TEST_F(DeleteQuestionTest, TheQuestionNamesTheCheckedPatchesTheFilterHides)
{
    struct Case
    {
        QString filter;
        QString details;
    };
    // Five names are spelled out and the rest is counted: 19 hidden patches give 5 names and "14
    // more".
    const Case cases[] = {
        // "Patch 1" shows 1 and 10..19: 19 of the 30 are hidden.
        {QStringLiteral("Patch 1"),
         QStringLiteral("19 of them are not shown by the filter: \u201cPatch 2\u201d, \u201cPatch 3\u201d, "
                        "\u201cPatch 4\u201d, \u201cPatch 5\u201d, \u201cPatch 6\u201d and 14 more.")},
        // "Patch 2" shows 2 and 20..29: 1, 3..9 and 30 are hidden.
        {QStringLiteral("Patch 2"),
         QStringLiteral("19 of them are not shown by the filter: \u201cPatch 1\u201d, \u201cPatch 3\u201d, "
                        "\u201cPatch 4\u201d, \u201cPatch 5\u201d, \u201cPatch 6\u201d and 14 more.")},
        {QString(), QString()},
    };
    // One library serves all the rows, which is why each row answers No and checks that 30 patches
    // are still there.
    open(syntheticPatches(30));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter.toStdString());
        setNameFilter(c.filter);
        checkEverything();
        QMessageBox* box = ask();
        ASSERT_NE(box, nullptr);
        // The title counts all checked patches: 30, even while "Patch 1" leaves only 11 of them in
        // the list.
        EXPECT_EQ(box->text(), QStringLiteral("Do you really want to delete 30 patches?"));
        EXPECT_EQ(box->informativeText(), c.details);
        view->deleteConfirmation()->press(QStringLiteral("No"));
        EXPECT_EQ(library.count(), 30);
    }
}

TEST_F(DeleteQuestionTest, AFewHiddenPatchesAreAllNamed)
{
    const QString a = QStringLiteral("\u201cA\u201d");
    const QString b = QStringLiteral("\u201cB\u201d");
    const QString c = QStringLiteral("\u201cC\u201d");
    EXPECT_EQ(DeleteQuestion::hiddenText({}), QString());
    EXPECT_EQ(DeleteQuestion::hiddenText({QStringLiteral("A")}),
              QStringLiteral("1 of them is not shown by the filter: ") + a + QLatin1Char('.'));
    EXPECT_EQ(DeleteQuestion::hiddenText({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}),
              QStringLiteral("3 of them are not shown by the filter: ") + a + QStringLiteral(", ") + b +
                  QStringLiteral(" and ") + c + QLatin1Char('.'));
    // One name over the limit: "0" to "4" are spelled out and "5" becomes "1 more".
    QStringList six;
    for (int i = 0; i < 6; ++i) {
        six << QString::number(i);
    }
    EXPECT_TRUE(DeleteQuestion::hiddenText(six).endsWith(QStringLiteral("\u201c4\u201d and 1 more.")));
}

TEST_F(DeleteQuestionTest, TheDeleteOfTheSelectedPatchSaysNothingMore)
{
    open(syntheticPatches(5));
    // The filter hides the other four patches, but none of those is about to be deleted, so the
    // question must not mention them. Counting everything out of sight would show up here.
    setNameFilter(QStringLiteral("Patch 3"));
    // Index 2 is "Patch 3", the one row the filter leaves visible. Multiple selection stays off,
    // so the delete concerns this patch alone.
    library.setSelection(library.patches().at(2).id);
    QMessageBox* box = ask();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("Do you really want to delete 1 patch?"));
    EXPECT_EQ(box->informativeText(), QString());
    view->deleteConfirmation()->press(QStringLiteral("Yes"));
    EXPECT_EQ(library.count(), 4);
}

} // namespace
