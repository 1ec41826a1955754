// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ContentTestSupport.h"
#include "LibraryTestSupport.h"
#include "content/RavloContent.h"
#include "ui/content/RavloContentView.h"
#include "ui/detail/RavloPatchDetailView.h"
#include "ui/window/ContentView.h"
#include "ui/window/LibraryContentMainView.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSplitter>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

namespace {

struct FitCase
{
    const char* name;
    QSize size;
    // Whether the detail pane stands beside the library list (else under it).
    bool detailBesideList;
    // Whether the pane is so short that the detail pane folds away, shown in the list's place by
    // its toggle.
    bool detailFolds = false;
};

void PrintTo(const FitCase& c, std::ostream* os)
{
    *os << c.name << " (" << c.size.width() << "x" << c.size.height() << ")";
}

// What a control is called in a failure message.
QString describeControl(const QWidget* w)
{
    QString text;
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        text = button->text();
    } else if (const auto* label = qobject_cast<const QLabel*>(w)) {
        text = label->text();
    }
    return QStringLiteral("%1 \"%2\" (%3)")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), text.left(40));
}

bool isControl(const QWidget* w)
{
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractScrollArea*>(w);
}

// The scroll area whose viewport `w` is, if any.
const QAbstractScrollArea* viewportOf(const QWidget* w)
{
    const auto* area =
        w->parentWidget() ? qobject_cast<const QAbstractScrollArea*>(w->parentWidget()) : nullptr;
    return area && area->viewport() == w ? area : nullptr;
}

// Empty when the whole of `w` can be seen in `window`, or brought into view by scrolling; else
// where it is cut off. Each ancestor in turn must hold it, but a scroll area's viewport only
// across the directions it does not scroll.
QString whereCutOff(const QWidget* w, const QWidget* window)
{
    QRect r = w->rect();
    for (const QWidget* child = w; child != window; child = child->parentWidget()) {
        const QWidget* parent = child->parentWidget();
        if (!parent) {
            return QStringLiteral("outside the window");
        }
        r.translate(child->pos());
        const QRect bounds = parent->rect();
        if (const QAbstractScrollArea* area = viewportOf(parent)) {
            const bool acrossScrolls = area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
            const bool downScrolls = area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
            if ((!acrossScrolls && (r.left() < bounds.left() || r.right() > bounds.right())) ||
                (!downScrolls && (r.top() < bounds.top() || r.bottom() > bounds.bottom()))) {
                return QStringLiteral("cut off by the viewport of %1").arg(describeControl(area));
            }
            // Scrolled into view, it shows as much as the viewport holds.
            if (acrossScrolls) {
                r.setLeft(bounds.left());
                r.setRight(bounds.right());
            }
            if (downScrolls) {
                r.setTop(bounds.top());
                r.setBottom(bounds.bottom());
            }
            continue;
        }
        if (!bounds.contains(r)) {
            return QStringLiteral("runs out of %1 (%2,%3 %4x%5 in %6x%7)")
                .arg(describeControl(parent))
                .arg(r.x())
                .arg(r.y())
                .arg(r.width())
                .arg(r.height())
                .arg(bounds.width())
                .arg(bounds.height());
        }
    }
    return {};
}

// Empty when the control shows its whole text at its size; else how it is cut.
QString whereClipped(const QWidget* w)
{
    const auto* label = qobject_cast<const QLabel*>(w);
    if (label && label->wordWrap()) {
        const int needed = label->heightForWidth(label->width());
        return label->height() >= needed ? QString()
                                         : QStringLiteral("%1 high for %2").arg(label->height()).arg(needed);
    }
    const bool texted =
        (label && !label->text().isEmpty()) || (qobject_cast<const QAbstractButton*>(w) &&
                                                !static_cast<const QAbstractButton*>(w)->text().isEmpty());
    if (!texted) {
        return {};
    }
    const QSize least = w->minimumSizeHint();
    if (w->width() < least.width() || w->height() < least.height()) {
        return QStringLiteral("%1x%2 for %3x%4")
            .arg(w->width())
            .arg(w->height())
            .arg(least.width())
            .arg(least.height());
    }
    return {};
}

void settle()
{
    // Layouts that change with the width (wrapping, the splitter turning) take a few rounds.
    for (int i = 0; i < 6; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

class WindowFitTestBase : public ::testing::Test, protected TemporaryLibrary<>
{
protected:
    WindowFitTestBase()
    {
        QList<RavloPatch> patches = syntheticPatches(5, 7);
        patches[1].name = QStringLiteral("A rather long patch name");
        patches[1].comment = QStringLiteral("Warm, with a slow attack");
        patches[1].guitar = patches[1].clean = true;
        appendToLibrary(patches);
        window = new ContentView(library, *storage, &dialogs);
        window->ravloContent().openPresetFile(writeBank(dir.filePath(QStringLiteral("bank.prst")), 4));
        window->show();
        library.setSelection(library.patches()[1].id);
        settle();
    }
    ~WindowFitTestBase() override { delete window; }

    // Every shown control lies in the window whole, or can be scrolled into view, and none of
    // them is narrower or lower than its text needs.
    void expectEveryControlWhole(const char* when) const
    {
        QStringList cutOff;
        QStringList clipped;
        int checked = 0;
        for (const QWidget* w : window->findChildren<QWidget*>()) {
            if (w->isWindow() || !w->isVisibleTo(window) || !isControl(w)) {
                continue;
            }
            ++checked;
            if (w->width() <= 0 || w->height() <= 0) {
                cutOff << describeControl(w) + QStringLiteral(": squeezed to nothing");
                continue;
            }
            if (const QString where = whereCutOff(w, window); !where.isEmpty()) {
                cutOff << describeControl(w) + QStringLiteral(": ") + where;
            }
            if (const QString how = whereClipped(w); !how.isEmpty()) {
                clipped << describeControl(w) + QStringLiteral(": ") + how;
            }
        }
        EXPECT_GT(checked, 40) << when << ": the detail pane, the filter and both lists are on screen";
        EXPECT_TRUE(cutOff.isEmpty()) << when << ":\n" << cutOff.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(clipped.isEmpty()) << when << ":\n" << clipped.join(QLatin1Char('\n')).toStdString();
    }

    ScriptedDialogs dialogs;
    ContentView* window = nullptr;
};

class WindowFitShortTest : public WindowFitTestBase
{};

class WindowFitTest : public WindowFitTestBase, public ::testing::WithParamInterface<FitCase>
{};

TEST_P(WindowFitTest, TheWindowFitsAndShowsEveryControlWhole)
{
    const FitCase& c = GetParam();
    // Shrunk from a wide window: every part that changes its arrangement with the width must let
    // the window go narrower than that arrangement needs.
    window->resize(1920, 1040);
    settle();
    const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
    EXPECT_LE(least.width(), c.size.width()) << "the window cannot be made this narrow";
    EXPECT_LE(least.height(), c.size.height()) << "the window cannot be made this short";

    window->resize(c.size);
    settle();
    ASSERT_EQ(window->width(), c.size.width());
    ASSERT_EQ(window->height(), c.size.height());
    ASSERT_NE(window->mainView()->libraryPane()->detailView(), nullptr) << "a patch is selected";

    // Where the detail pane folds away, its controls are checked where its toggle shows them.
    auto* detailToggle = window->findChild<QAbstractButton*>(QStringLiteral("detailToggle"));
    ASSERT_NE(detailToggle, nullptr);
    ASSERT_EQ(detailToggle->isVisible(), c.detailFolds);
    if (c.detailFolds) {
        QTest::mouseClick(detailToggle, Qt::LeftButton);
        settle();
        ASSERT_TRUE(detailToggle->isChecked());
    }
    expectEveryControlWhole("a patch selected in a wider window");

    // A patch selected at this size, after none was: the detail pane arrives in a narrow window.
    library.setSelection(std::nullopt);
    settle();
    ASSERT_EQ(window->mainView()->libraryPane()->detailView(), nullptr);
    library.setSelection(library.patches()[3].id);
    settle();
    ASSERT_NE(window->mainView()->libraryPane()->detailView(), nullptr);
    expectEveryControlWhole("a patch selected at this size");

    const auto* librarySplit = window->findChild<QSplitter*>(QStringLiteral("librarySplit"));
    ASSERT_NE(librarySplit, nullptr);
    if (c.detailFolds) {
        // The detail pane and the list take turns, never one squeezed under the other.
        EXPECT_NE(librarySplit->widget(0)->isVisible(), librarySplit->widget(1)->isVisible());
    } else {
        EXPECT_EQ(librarySplit->orientation(), c.detailBesideList ? Qt::Horizontal : Qt::Vertical);
    }
    // The content column keeps its place on the left whatever the width.
    EXPECT_EQ(window->mainView()->splitter()->orientation(), Qt::Horizontal);
    EXPECT_GE(window->mainView()->contentPane()->width(), 200);
}

// In a window too short for the library pane, the keyboard still reaches every control of the pane
// in their order on screen, and each one it reaches is scrolled into view.
// The content column widens from its ideal width to hold its buttons on one line only where the
// library column keeps room for the list and the detail pane side by side: on a 1280-pixel screen
// the detail pane's flag rows would otherwise wrap and the pane need scrolling.
TEST_F(WindowFitShortTest, TheContentColumnWidensForItsButtonsOnlyWhereTheLibraryKeepsItsRoom)
{
    for (const int width : {1024, 1600}) {
        auto* other = new ContentView(library, *storage, &dialogs);
        other->resize(width, 700);
        other->show();
        settle();
        const int oneLine = other->mainView()->contentPane()->sizeHint().width();
        ASSERT_GT(oneLine, LibraryContentMainView::kContentIdealWidth)
            << "the buttons need more than the ideal width";
        const QList<int> sizes = other->mainView()->splitter()->sizes();
        ASSERT_EQ(sizes.size(), 2);
        if (width - oneLine < 2 * LibraryContentMainView::kLibraryColumnComfortableWidth) {
            EXPECT_NEAR(sizes[0], LibraryContentMainView::kContentIdealWidth, 8) << width;
        } else {
            EXPECT_NEAR(sizes[0], oneLine, 8) << width;
            EXPECT_GE(sizes[1], 2 * LibraryContentMainView::kLibraryColumnComfortableWidth - 16) << width;
        }
        delete other;
    }
}

TEST_F(WindowFitShortTest, TabReachesEveryControlAndBringsItIntoView)
{
    window->resize(640, 370);
    settle();
    QApplication::setActiveWindow(window);
    // So short that the filter folds away: the keyboard's way in (Ctrl+K) shows it.
    auto* name = window->findChild<QWidget*>(QStringLiteral("filterName"));
    ASSERT_NE(name, nullptr);
    EXPECT_FALSE(name->isVisible());
    QTest::keyClick(window, Qt::Key_K, Qt::ControlModifier);
    settle();
    settle();
    ASSERT_EQ(QApplication::focusWidget(), name);

    QStringList reached;
    for (int press = 0; press < 80 && !reached.contains(QStringLiteral("duplicateButton")); ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        settle();
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        reached << focused->objectName();
        // Shown where the viewports around it show it.
        QRect r = focused->rect();
        for (const QWidget* child = focused; child != window; child = child->parentWidget()) {
            r.translate(child->pos());
            if (viewportOf(child->parentWidget())) {
                EXPECT_TRUE(child->parentWidget()->rect().intersects(r))
                    << focused->objectName().toStdString() << " has the focus out of view";
            }
        }
    }
    // The flags, the list, the actions and the detail pane, in the order they stand.
    const qsizetype guitar = reached.indexOf(QStringLiteral("filterFlagGuitar"));
    const qsizetype higain = reached.indexOf(QStringLiteral("filterFlagHigain"));
    const qsizetype list = reached.indexOf(QStringLiteral("libraryList"));
    const qsizetype sort = reached.indexOf(QStringLiteral("sortButton"));
    const qsizetype duplicate = reached.indexOf(QStringLiteral("duplicateButton"));
    EXPECT_GE(guitar, 0) << reached.join(QLatin1Char(' ')).toStdString();
    EXPECT_LT(guitar, higain);
    EXPECT_LT(higain, list);
    EXPECT_LT(list, sort);
    EXPECT_LT(sort, duplicate);
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowFitTest,
                         ::testing::Values(FitCase{"narrowest", {620, 360}, false, true},
                                           FitCase{"laptopAtDoubleScale", {640, 370}, false, true},
                                           FitCase{"fullHdAtDoubleScale", {960, 510}, true},
                                           FitCase{"laptopAtSingleScale", {1280, 760}, true},
                                           FitCase{"fullHdAtSingleScale", {1920, 1040}, true}),
                         [](const ::testing::TestParamInfo<FitCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
