// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/WindowMemory.h"

#include "AppTestSupport.h"
#include "ContentTestSupport.h"
#include "LibraryTestSupport.h"
#include "app/Ravlo_Library_ManagerApp.h"
#include "storage/FolderRevealer.h"
#include "ui/platform/ColorSchemes.h"
#include "ui/platform/QtFileDialogs.h"
#include "ui/platform/SystemIcons.h"
#include "ui/platform/WebPageOpener.h"
#include "ui/window/ContentView.h"
#include "ui/window/LibraryContentMainView.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QIcon>
#include <QScreen>
#include <QSplitter>
#include <QStandardPaths>
#include <QStyle>
#include <gtest/gtest.h>

namespace {

// The mean lightness of a drawing's opaque pixels.
int drawingLightness(const QPixmap& pixmap)
{
    // Unpremultiplied pixels keep a colour apart from its alpha, so a soft edge is not read as
    // darker than it was drawn.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    qint64 sum = 0, count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Pixels at most half opaque are left out: a transparent background reads as black and
            // would drag the mean of a light icon down.
            if (c.alpha() > 128) {
                sum += c.lightness();
                ++count;
            }
        }
    }
    // A null or wholly transparent pixmap leaves nothing to divide by; -1 lies outside the 0 to
    // 255 of a real lightness.
    return count ? int(sum / count) : -1;
}

} // namespace

TEST(WindowMemoryTest, AFirstStartTakesAboutFourFifthsOfTheScreenAndNeverMore)
{
    const struct
    {
        QRect available;
        QSize minimum;
        QRect expected;
    } cases[] = {
        {{0, 0, 1920, 1080}, {1014, 600}, {192, 108, 1536, 864}},
        {{0, 0, 1280, 800}, {1014, 600}, {128, 80, 1024, 640}},
        {{0, 0, 1024, 700}, {1014, 600}, {5, 50, 1014, 600}},        // the minimum wins over 80%
        {{0, 0, 800, 600}, {1014, 640}, {0, 0, 800, 600}},           // but never beyond the screen
        {{1920, 24, 1280, 776}, {200, 200}, {2048, 102, 1024, 620}}, // a second screen, a panel on top
    };
    // The first case: four fifths of 1920x1080 is 1536x864, and half of what remains, 192 and 108,
    // goes before it. The last: 620.8 is cut to 620, and the screen's own origin is added, so x is
    // 1920 + 128 and y is 24 + 78.
    for (const auto& c : cases) {
        EXPECT_EQ(WindowMemory::firstStartGeometry(c.available, c.minimum), c.expected)
            << c.available.width() << "x" << c.available.height();
    }
}

TEST(WindowMemoryTest, OnASmallScreenAFirstStartTakesWhatThePanesNeedAndLeavesRoomForTheFrame)
{
    const struct
    {
        QRect available;
        QRect expected;
    } cases[] = {
        {{0, 0, 640, 370}, {8, 20, 624, 330}},     // 1280x800 at a scale factor of 2, a panel on top
        {{0, 0, 853, 533}, {8, 20, 837, 493}},     // 1280x800 at 1.5
        {{0, 0, 960, 540}, {8, 20, 944, 500}},     // 1920x1080 at 2
        {{0, 0, 1280, 720}, {128, 60, 1024, 600}}, // 1920x1080 at 1.5: four fifths wide, 600 high
        {{0, 0, 1280, 770}, {128, 77, 1024, 616}}, // 1280x800 at 1: four fifths, as always
    };
    // The minimum of 520x181 is below every result here, so it decides none of them. Where room is
    // short, 16 pixels of width and 40 of height stay free, half on each side: 640x370 gives
    // 624x330 at (8, 20). At 1280x720, four fifths of the height would be 576, so 600 is taken
    // instead.
    for (const auto& c : cases) {
        EXPECT_EQ(WindowMemory::firstStartGeometry(c.available, QSize(520, 181)), c.expected)
            << c.available.width() << "x" << c.available.height();
    }
}

class WindowMemoryAppTest : public AppFixture
{
protected:
    // The list of windows must not be empty here, as constFirst() requires an element.
    ContentView* start() { return startApp().windows().constFirst(); }
};

TEST_F(WindowMemoryAppTest, SizePositionAndSplittersComeBackAtTheNextStart)
{
    ContentView* first = start();
    const QRect screen = first->screen()->availableGeometry();
    const QRect expected = WindowMemory::firstStartGeometry(screen, first->minimumSizeHint());
    // Nothing remembered yet; a screen narrower than the window's least width leaves it that wide.
    EXPECT_EQ(first->height(), expected.height());
    EXPECT_EQ(first->width(), qMax(expected.width(), first->minimumWidth()));

    first->setGeometry(QRect(40, 30, qMin(1100, screen.width()), qMin(640, screen.height())));
    QSplitter* main = first->findChild<QSplitter*>(QStringLiteral("mainSplit"));
    QSplitter* library = first->findChild<QSplitter*>(QStringLiteral("librarySplit"));
    ASSERT_NE(main, nullptr);
    ASSERT_NE(library, nullptr);
    // The new geometry has to reach the layouts before the splitter's width is read below.
    QCoreApplication::processEvents();
    // The two sizes and the handle add up to the whole width, so the splitter has nothing left to
    // share out: at 1100 with a handle of 5 they are 360 and 735.
    main->setSizes({360, main->width() - 360 - main->handleWidth()});
    QCoreApplication::processEvents();
    library->setSizes(
        {library->width() / 3, library->width() - library->width() / 3 - library->handleWidth()});
    QCoreApplication::processEvents();
    // The sizes are read back rather than taken from the request, since a pane's minimum width can
    // change what was asked for.
    const QList<int> mainSizes = main->sizes();
    const QList<int> librarySizes = library->sizes();
    const QSize size = first->size();
    first->close();
    // The first run ends before the second begins, so its window and splitter pointers must not be
    // used from here on.
    app.reset();

    ContentView* again = start();
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(again->size(), size);
    EXPECT_EQ(again->findChild<QSplitter*>(QStringLiteral("mainSplit"))->sizes(), mainSizes);
    EXPECT_EQ(again->findChild<QSplitter*>(QStringLiteral("librarySplit"))->sizes(), librarySizes);
    EXPECT_TRUE(store.contains(WindowMemory::kGeometryKey));
}

TEST_F(WindowMemoryAppTest, EachFileDialogOffersPresetFilesFirstAndStartsWhereItWasLastConfirmed)
{
    start();
    EXPECT_EQ(QtFileDialogs::nameFilters(),
              (QStringList{QStringLiteral("Ravlo preset files (*.prst)"), QStringLiteral("All files (*)")}));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString open = QStringLiteral("Open patches list");
    const QString save = QStringLiteral("Save patch");
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("banks/live")));
    const QString live = dir.filePath(QStringLiteral("banks/live"));
    // With nothing remembered the documents folder is used, or the home folder where the platform
    // names none.
    EXPECT_EQ(QtFileDialogs::startFolder(open), documents.isEmpty() ? QDir::homePath() : documents);

    // A file's path goes in and its folder is kept; set.prst itself is never created.
    QtFileDialogs::rememberFolder(open, live + QStringLiteral("/set.prst"));
    EXPECT_EQ(QtFileDialogs::startFolder(open), live);
    EXPECT_NE(QtFileDialogs::startFolder(save), live) << "each dialog keeps its own folder";
    // The key ends in the dialog's title with underscores for its spaces, so rewording a title
    // loses the folder remembered under it.
    EXPECT_EQ(store.value(QtFileDialogs::kFolderKey + QStringLiteral("Open_patches_list")).toString(), live);

    // The remembered path stays in the store while its folder goes, so the folder's existence has
    // to be checked when the dialog asks.
    ASSERT_TRUE(QDir(live).removeRecursively());
    EXPECT_NE(QtFileDialogs::startFolder(open), live) << "a folder gone since starts in the documents again";
}

TEST(DarkFileDialogIconsTest, StandardIconsAreLightOnTheDarkSchemeAndDarkOnTheLightOne)
{
    SystemIcons::setUp();
    // The lightness limits below are meant for the Breeze icons, so another theme skips the test.
    if (!QIcon::themeName().startsWith(QLatin1String("breeze"))) {
        GTEST_SKIP() << "the desktop chose its own icon theme: " << QIcon::themeName().toStdString();
    }
    ColorSchemes::apply(Appearance::dark);
    EXPECT_EQ(QIcon::themeName(), QStringLiteral("breeze-dark"));
    // What the file dialog's tool bar shows: "parent folder", "back", "list view".
    for (QStyle::StandardPixmap icon :
         {QStyle::SP_FileDialogToParent, QStyle::SP_ArrowBack, QStyle::SP_FileDialogListView}) {
        EXPECT_GT(drawingLightness(QApplication::style()->standardIcon(icon).pixmap(32)), 150) << int(icon);
    }
    ColorSchemes::apply(Appearance::light);
    EXPECT_EQ(QIcon::themeName(), QStringLiteral("breeze"));
    // The icon is asked for again after the switch, as one fetched earlier could still draw from
    // the dark theme.
    EXPECT_LT(drawingLightness(QApplication::style()->standardIcon(QStyle::SP_FileDialogToParent).pixmap(32)),
              110);
    // The explicit choice is dropped so that later tests in this process do not inherit it; the
    // checks above are EXPECTs, so a failed one still gets here.
    ColorSchemes::apply(std::nullopt);
}
