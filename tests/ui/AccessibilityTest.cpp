// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppTestSupport.h"
#include "ContentTestSupport.h"
#include "LibraryTestSupport.h"
#include "app/Ravlo_Library_ManagerApp.h"
#include "library/LibraryViewFilter.h"
#include "storage/FolderRevealer.h"
#include "ui/content/ContentListModel.h"
#include "ui/content/RavloContentView.h"
#include "ui/library/LibraryListModel.h"
#include "ui/platform/ColorSchemes.h"
#include "ui/platform/FlagAlert.h"
#include "ui/platform/WebPageOpener.h"
#include "ui/window/ContentView.h"
#include "ui/window/LibraryContentMainView.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

// The roles of what a user operates; a control that can take the focus counts whatever its role.
bool isControl(QWidget* widget, QAccessible::Role role)
{
    // Roles outside this table, such as plain text, count only through the focus policy tested
    // below.
    static const QAccessible::Role kRoles[] = {
        QAccessible::PushButton,   QAccessible::CheckBox, QAccessible::RadioButton, QAccessible::ComboBox,
        QAccessible::EditableText, QAccessible::List,     QAccessible::SpinBox,     QAccessible::Slider,
        QAccessible::ButtonMenu,   QAccessible::MenuBar,  QAccessible::PageTab,     QAccessible::Table,
        QAccessible::Tree,         QAccessible::ToolBar,  QAccessible::Link,
    };
    // Either half is enough: a custom widget whose role is not in the table still counts as soon
    // as it accepts focus, while a label that takes no focus is left out.
    return std::find(std::begin(kRoles), std::end(kRoles), role) != std::end(kRoles) ||
           widget->focusPolicy() != Qt::NoFocus;
}

// Every shown control of a window without a name a screen reader could say, as "class objectName".
QStringList unnamedControls(QWidget* window)
{
    QStringList unnamed;
    // The search is recursive, so it also returns dialogs and popups that are children of the
    // window; the loop sorts those out.
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : std::as_const(widgets)) {
        // isVisibleTo() asks whether the widget would show if the window did, so the result does
        // not depend on the window being on screen. The second half drops nested top-level
        // windows: a child dialog gives true != false and is skipped, an ordinary button gives
        // false != false and stays. An alert therefore has to be passed in as a window of its own,
        // as the first test does.
        if (!widget->isVisibleTo(window) || widget->isWindow() != (widget == window)) {
            continue;
        }
        // The interface belongs to Qt's accessibility cache and must not be deleted here. It can
        // be null for a widget that has none.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        if (!face || widget == window) {
            continue;
        }
        const QAccessible::Role role = face->role();
        // Scroll bars and size grips are dropped even when they accept focus, so they need no
        // name.
        if (!isControl(widget, role) || role == QAccessible::ScrollBar || role == QAccessible::Grip) {
            continue;
        }
        // A name made of blanks only counts as missing. The class name goes into the entry as
        // well, because the object name may be empty too.
        if (face->text(QAccessible::Name).trimmed().isEmpty()) {
            unnamed << QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ') +
                           widget->objectName();
        }
    }
    return unnamed;
}

} // namespace

// Puts six patches into the library folder before each test body runs, so that an application
// started there finds them when its window reads the folder.
class AccessibilityTest : public AppFixture
{
protected:
    AccessibilityTest()
    {
        RavloLibrary saved;
        for (const RavloPatch& p : syntheticPatches(6, 9)) {
            saved.append(p, false, false, -1, std::nullopt);
        }
        storage->save(saved);
        // Without this wait the application could read the folder before the library is written,
        // and the tests that index patches()[1] and [2] would have nothing to work on.
        storage->waitForPendingSaves();
    }
};

// Takes one window through a series of states and lists its nameless controls after each, because
// some controls show only in certain states. An alert box is checked separately at the end.
TEST_F(AccessibilityTest, EveryShownControlHasANameInEveryStateOfTheWindow)
{
    app = std::make_unique<Ravlo_Library_ManagerApp>(
        *storage, library, prefs, Ravlo_Library_ManagerApp::Platform{&dialogs, &web, &reveal});
    app->start({writeBank(dir.filePath(QStringLiteral("bank.prst")), 9)});
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
    }
    ContentView* window = app->windows().constFirst();
    window->resize(1280, 800);
    // Proves that the six patches saved by the fixture were read; the states below index into
    // them.
    ASSERT_EQ(library.count(), 6);

    struct State
    {
        const char* what;
        std::function<void()> enter;
    };
    // The states run in this order and nothing resets them, so each one adds to those before it:
    // multi-selection starts with a patch already selected, and the filter texts are typed while
    // multi-selection is still on.
    const State states[] = {
        {"nothing selected", [] {}},
        {"a patch selected", [this] { library.setSelection(library.patches()[2].id); }},
        {"multi-selection",
         [this] {
             library.setIsMultiSel(true);
             library.setMultiSelection(library.patches()[1].id, true);
         }},
        {"slots selected",
         [window] {
             QListView* slotsList = window->mainView()->contentPane()->listView();
             slotsList->selectionModel()->select(slotsList->model()->index(1, 0),
                                                 QItemSelectionModel::Select);
         }},
        {"filter texts typed (their clear buttons show)",
         [window] {
             window->findChild<QLineEdit*>(QStringLiteral("filterName"))->setText(QStringLiteral("Patch"));
             window->findChild<QLineEdit*>(QStringLiteral("filterComment"))->setText(QStringLiteral("x"));
         }},
    };
    for (const State& state : states) {
        state.enter();
        QCoreApplication::processEvents();
        // Comparing with an empty list rather than testing isEmpty() makes a failure print the
        // offending controls next to the state's name.
        EXPECT_EQ(unnamedControls(window), QStringList()) << state.what;
    }

    // An alert and its buttons, too.
    window->ravloContent().openPresetFile(dir.filePath(QStringLiteral("missing.prst")));
    // Opening a file that does not exist raises this alert. The box is checked for null first
    // because unnamedControls() dereferences the window it is given.
    QMessageBox* box = window->mainView()->contentPane()->alert(RavloContentView::Alert::openError)->box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(unnamedControls(box), QStringList());
}

// Uses the list models directly, without an application. The text is asked for again through the
// same index after each change, so it has to follow the library's current state.
TEST_F(AccessibilityTest, RowsSayTheNameFlagsVersionAndCheckAsWords)
{
    RavloLibrary lib;
    RavloPatch patch = syntheticPatches(1, 4).constFirst();
    patch.guitar = true;
    patch.rythm = true;
    patch.higain = true;
    lib.append(patch, false, false, -1, std::nullopt);
    LibraryViewFilter filter(RavloPatch(QString(), false));
    LibraryListModel model(lib, filter);
    const QModelIndex row = model.index(0);
    const QString version = patch.version;
    EXPECT_EQ(row.data(Qt::AccessibleTextRole).toString(),
              QStringLiteral("%1, Guitar, Rythm, Higain, firmware version %2").arg(patch.name, version));
    // Turning multi-selection on is what adds the check state to the text; the row read before had
    // none.
    lib.setIsMultiSel(true);
    EXPECT_EQ(row.data(Qt::AccessibleTextRole).toString(),
              QStringLiteral("%1, Guitar, Rythm, Higain, firmware version %2, not checked")
                  .arg(patch.name, version));
    lib.setMultiSelection(patch.id, true);
    // The comma matters: a text ending in ", not checked" also ends in " checked", but not in ",
    // checked".
    EXPECT_TRUE(row.data(Qt::AccessibleTextRole).toString().endsWith(QStringLiteral(", checked")));

    // A bank slot: its position, name, user IR and version.
    RavloContent content;
    const QList<RavloPatch> three = syntheticPatches(3, 4);
    content.createNew(three[2]); // every third synthetic patch carries a user IR
    ContentListModel slotModel(content);
    // A position is group and slot, three slots to a group, both counted from 1. Index 4 gives 4 /
    // 3 + 1 = 2 and 4 % 3 + 1 = 2, hence "2.2".
    EXPECT_EQ(slotModel.index(4).data(Qt::AccessibleTextRole).toString(),
              QStringLiteral("2.2 %1, user IR, firmware version %2").arg(three[2].name, three[2].version));
}

TEST_F(AccessibilityTest, EveryButtonAndBadgeExplainsItselfInATooltip)
{
    app = std::make_unique<Ravlo_Library_ManagerApp>(
        *storage, library, prefs, Ravlo_Library_ManagerApp::Platform{&dialogs, &web, &reveal});
    app->start({writeBank(dir.filePath(QStringLiteral("bank.prst")), 9)});
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
    }
    ContentView* window = app->windows().constFirst();
    window->resize(1280, 800);
    // Edits a copy and puts it back at the same index. The copy keeps its id, so selecting by
    // edited.id finds this row.
    RavloPatch edited = library.patches()[1];
    edited.comment = QStringLiteral("For the chorus of the second song");
    edited.guitar = true;
    edited.drive = true;
    library.setPatch(1, edited);
    library.setSelection(edited.id);
    QCoreApplication::processEvents();

    QStringList silent;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        // Hidden buttons are passed over, so the selection made above has a say in which buttons
        // are examined.
        if (button->isVisibleTo(window) && button->toolTip().isEmpty()) {
            silent << button->objectName() + QLatin1Char(' ') + button->text();
        }
    }
    EXPECT_EQ(silent, QStringList());

    QListView* list = window->mainView()->libraryPane()->listView();
    const QModelIndex row = list->model()->index(1, 0);
    const QString tip = row.data(Qt::ToolTipRole).toString();
    // Only the label of the import date is compared, as the date itself depends on when the test
    // runs.
    for (const QString& part : {edited.name, edited.comment, QStringLiteral("Flags: Guitar, Drive"),
                                QStringLiteral("Imported: ")}) {
        EXPECT_TRUE(tip.contains(part)) << tip.toStdString() << " lacks " << part.toStdString();
    }

    // Hovering the badges at the end of the row: the flags spelled out, then the version itself.
    const QRect rect = list->visualRect(row);
    // Takes the last visible pixel of the row, less a margin of 6, even when the row is wider than
    // the viewport. With a row ending at 399 and a viewport 300 wide, min(399, 299) - 6 = 293, so
    // the version is probed at x = 291 and the flags at x = 243. A change to the badge layout may
    // need other offsets here.
    const int right = qMin(rect.right(), list->viewport()->width() - 1) - 6;
    const auto tipAt = [list](QPoint at) {
        // An item view handles help events on its viewport, so the event goes there, in viewport
        // coordinates. sendEvent() returns after the event is handled, which is why the tooltip
        // text can be read on the next line.
        QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(list->viewport(), &help);
        const QString shown = QToolTip::text();
        QToolTip::hideText();
        return shown;
    };
    const QString versionTip = tipAt(QPoint(right - 2, rect.center().y()));
    EXPECT_EQ(versionTip, QStringLiteral("Firmware version %1").arg(edited.version));
    const QString badgeTip = tipAt(QPoint(right - 50, rect.center().y()));
    EXPECT_TRUE(badgeTip.contains(QStringLiteral("G Guitar: yes"))) << badgeTip.toStdString();
    EXPECT_TRUE(badgeTip.contains(QStringLiteral("D Drive: yes")));
    EXPECT_TRUE(badgeTip.contains(QStringLiteral("B Bass: no")));
    // Away from the badges the row shows the same tooltip that the model returns for it.
    const QString nameTip = tipAt(QPoint(rect.left() + 60, rect.center().y()));
    EXPECT_EQ(nameTip, tip);
}

// A screen reader must hear whether a flag is on: every flag button of the filter bar and of the
// detail pane is checkable, and its checked state follows the flag it shows.
TEST_F(AccessibilityTest, FlagButtonsSayWhetherTheyAreOn)
{
    startApp();
    ContentView* window = app->windows().constFirst();
    // A patch has to be selected before the buttons are collected, since those of the detail pane
    // count only while visible.
    library.setSelection(library.patches()[1].id);
    QCoreApplication::processEvents();
    QList<QAbstractButton*> flags;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        // The two prefixes cannot match the same button, as "filterFlag..." does not start with
        // "flag".
        if (b->objectName().startsWith(QStringLiteral("filterFlag")) ||
            (b->objectName().startsWith(QStringLiteral("flag")) && b->isVisibleTo(window))) {
            flags << b;
        }
    }
    // The count is fixed so that renamed or hidden buttons fail here instead of leaving the loop
    // with fewer to check.
    ASSERT_EQ(flags.size(), 17) << "nine in the filter bar, eight in the detail pane";
    for (QAbstractButton* b : std::as_const(flags)) {
        SCOPED_TRACE(b->objectName().toStdString());
        library.setSelection(library.patches()[1].id); // a filter change clears it
        QCoreApplication::processEvents();
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(b);
        ASSERT_NE(face, nullptr);
        EXPECT_TRUE(face->state().checkable);
        // The state is compared with its own starting value, so it does not matter which flags are
        // already on. The second click restores it before the next button's turn.
        const bool before = face->state().checked;
        b->click();
        QCoreApplication::processEvents();
        EXPECT_NE(face->state().checked, before);
        b->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(face->state().checked, before);
    }
    library.setSelection(library.patches()[1].id);
    QCoreApplication::processEvents();
    auto* guitar = window->findChild<QAbstractButton*>(QStringLiteral("flagGuitar"));
    ASSERT_NE(guitar, nullptr);
    guitar->click();
    // Read without processing events first, so the click itself must write the flag to the
    // library. It relies on this patch having started with the flag off.
    EXPECT_TRUE(library.patches()[1].guitar);
    EXPECT_TRUE(guitar->isChecked());
    library.setSelection(library.patches()[2].id);
    QCoreApplication::processEvents();
    EXPECT_EQ(guitar->isChecked(), library.patches()[2].guitar) << "another patch shows its own flag";
}
