// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/PresetsVersionManager.h"
#include "library/LibraryViewFilter.h"
#include "ui/filter/LibraryViewFilterView.h"
#include "ui/platform/ColorSchemes.h"
#include "ui/platform/DesktopServices.h"
#include "ui/platform/FieldFrame.h"
#include "ui/platform/FlagAlert.h"
#include "ui/platform/NamedColors.h"
#include "ui/platform/PVersionView.h"
#include "ui/platform/ProminentButton.h"
#include "ui/platform/Shortcuts.h"
#include "ui/platform/SystemIcons.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Checks the platform layer by its results: colours are held to contrast ratios, icons and badges
// are painted and their pixels counted, and alerts, shortcuts and link opening are driven through
// their public calls. luminance and coverage turn colours and pixmaps into numbers that the
// assertions compare. The appearance belongs to the whole process, so the tests that switch it
// share a fixture whose destructor hands it back to the system. The alert tests share an owner
// window, shown before the test body runs, and drive each alert through a flag held by the test.
double luminance(const QColor& c)
{
    // Turns one sRGB channel in 0..1 into linear light, as WCAG's relative luminance asks: a
    // straight line near black, a power curve above it. A channel of 0.5 gives (0.555 /
    // 1.055)^2.4, about 0.214.
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    // The weights add up to 1, so black gives 0 and white gives 1; the contrast check below relies
    // on that when it writes white as 1.0.
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// Every symbol the panes name.
const std::vector<std::string> kSymbols = {"speaker.circle",
                                           "questionmark.circle",
                                           "trash",
                                           "doc.on.doc",
                                           "arrow.up",
                                           "arrow.right",
                                           "arrow.down",
                                           "circle",
                                           "circle.badge.checkmark",
                                           "checkmark.circle.fill",
                                           "doc",
                                           "arrow.up.square",
                                           "arrow.down.square",
                                           "delete.left",
                                           "line.3.horizontal.decrease.circle"};

// Counts the pixels that are drawn at all, and those whose colour is not the tint.
struct Coverage
{
    int drawn = 0;
    // Counts only among the drawn pixels, so it is 0 for a blank pixmap as well; a check on it
    // means something only next to a check on drawn.
    int offTint = 0;
};

// A null pixmap becomes an image of zero size, the loops do not run and both counts stay 0.
Coverage coverage(const QPixmap& pixmap, const QColor& tint)
{
    // One fixed format, so the result does not hang on the pixel format the platform picks for
    // pixmaps.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    Coverage c;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor px = image.pixelColor(x, y);
            // Faint edge pixels are left out because their colour is rounded too coarsely to
            // compare. With alpha 10, a channel of 200 is premultiplied to 8 and comes back as
            // 204, which would count as off the tint.
            if (px.alpha() < 128) {
                continue;
            }
            ++c.drawn;
            // Two steps a channel are allowed for the rounding that remains at alpha 128 and
            // above.
            if (qAbs(px.red() - tint.red()) > 2 || qAbs(px.green() - tint.green()) > 2 ||
                qAbs(px.blue() - tint.blue()) > 2) {
                ++c.offTint;
            }
        }
    }
    return c;
}

} // namespace

TEST(NamedColorsTest, EveryColourCarriesWhiteTextAndStandsApartInBothAppearances)
{
    // The list is compared in order, so reordering the names fails here just as adding or dropping
    // one does.
    ASSERT_EQ(NamedColors::names(),
              QStringList({"AccentColor", "InstrumentColor", "UsageColor", "StyleColor", "buttonColor"}));
    for (bool dark : {false, true}) {
        for (const QString& name : NamedColors::names()) {
            const QColor c = NamedColors::color(name, dark);
            ASSERT_TRUE(c.isValid()) << name.toStdString();
            EXPECT_EQ(c.alpha(), 255) << name.toStdString();
            // WCAG contrast of white text on the colour. A ratio of 4.5 means the colour's
            // luminance may be at most 1.05 / 4.5 - 0.05, about 0.183.
            const double contrast = (1.0 + 0.05) / (luminance(c) + 0.05);
            EXPECT_GE(contrast, 4.5) << name.toStdString() << " dark=" << dark;
        }
        const QStringList names = NamedColors::names();
        for (qsizetype i = 0; i < names.size(); ++i) {
            // Starting at i + 1 takes each pair once and never a colour against itself, whose
            // distance of 0 would fail. Five names make ten pairs in each appearance.
            for (qsizetype j = i + 1; j < names.size(); ++j) {
                const QColor a = NamedColors::color(names[i], dark);
                const QColor b = NamedColors::color(names[j], dark);
                // Sum of the channel differences: (200, 0, 0) against (140, 30, 0) gives 60 + 30 =
                // 90, which just passes.
                const int distance =
                    qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
                EXPECT_GE(distance, 90) << names[i].toStdString() << " vs " << names[j].toStdString();
            }
        }
    }
    // Lookup is case-sensitive, and an unknown name gives an invalid colour instead of a fallback.
    EXPECT_FALSE(NamedColors::color(QStringLiteral("accentcolor"), false).isValid());
}

// Carries nothing but the symbol's name as its parameter, so each symbol runs and fails as a test
// of its own.
class SymbolIconTest : public ::testing::TestWithParam<std::string>
{};

TEST_P(SymbolIconTest, RendersVisiblyInTheTintOnly)
{
    const QString symbol = QString::fromStdString(GetParam());
    ASSERT_FALSE(SystemIcons::icon(symbol).isNull());
    // Two tints, because a symbol drawn in a fixed colour might match one of them by chance but
    // cannot match both.
    for (const QColor& tint : {NamedColors::color(NamedColors::accent, false), QColor(Qt::white)}) {
        for (int size : {16, 32}) {
            const QPixmap pixmap = SystemIcons::pixmap(symbol, tint, size);
            ASSERT_EQ(pixmap.size(), QSize(size, size));
            // The floor used below is one drawn pixel a row on average: 16 of 256 at size 16, 32
            // of 1024 at size 32. Without it an empty pixmap would pass the tint check.
            const Coverage c = coverage(pixmap, tint);
            // A symbol covers a good part of its square and nothing of it keeps its own colour.
            EXPECT_GE(c.drawn, size) << symbol.toStdString() << " at " << size;
            EXPECT_EQ(c.offTint, 0) << symbol.toStdString();
        }
    }
    // The icon form is tested apart from the pixmap, since only an icon has a normal and a
    // disabled state.
    const QIcon tinted = SystemIcons::tinted(symbol, Qt::red);
    const QPixmap disabled = tinted.pixmap(QSize(24, 24), QIcon::Disabled);
    const QPixmap normal = tinted.pixmap(QSize(24, 24), QIcon::Normal);
    EXPECT_GT(coverage(normal, Qt::red).drawn, 0);
    // Finds the highest alpha in the pixmap. The peak is compared rather than a count of pixels,
    // because fading lowers the alpha while the shape stays the same.
    auto strongest = [](const QPixmap& p) {
        const QImage image = p.toImage().convertToFormat(QImage::Format_ARGB32);
        int alpha = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                alpha = qMax(alpha, image.pixelColor(x, y).alpha());
            }
        }
        return alpha;
    };
    // Integer arithmetic: a normal peak of 255 gives a bound of 153, so the disabled icon may
    // reach 152 at most.
    EXPECT_LT(strongest(disabled), strongest(normal) * 6 / 10) << "the disabled state is faded";
}

// GoogleTest takes only letters, digits and underscores in a parameter's name, so
// "arrow.up.square" becomes "arrow_up_square". The results must stay distinct: two symbols that
// differ only in '.' against '_' would clash.
INSTANTIATE_TEST_SUITE_P(EverySymbol, SymbolIconTest, ::testing::ValuesIn(kSymbols), [](const auto& info) {
    std::string n = info.param;
    std::replace(n.begin(), n.end(), '.', '_');
    return n;
});

TEST(SystemIconsTest, ThemeSymbolsComeFromBreezeAndUnknownSymbolsGiveNothing)
{
    SystemIcons::setUp();
    QStringList names;
    for (const std::string& s : kSymbols) {
        names << QString::fromStdString(s);
    }
    // kSymbols and the table behind SystemIcons must list the same symbols in the same order; a
    // symbol added to one has to be added to the other.
    EXPECT_EQ(SystemIcons::symbolNames(), names);
    // The offscreen platform names no theme; the icons must not depend on the desktop for that.
    EXPECT_NE(QIcon::themeName(), QStringLiteral("hicolor"));
    EXPECT_EQ(SystemIcons::themeName(QStringLiteral("trash")), QStringLiteral("edit-delete"));
    // Only a theme that has the icon can give it its theme name, so this part is skipped
    // elsewhere; the mapping itself was checked just above in any case.
    if (QIcon::hasThemeIcon(QStringLiteral("edit-delete"))) {
        EXPECT_EQ(SystemIcons::icon(QStringLiteral("trash")).name(), QStringLiteral("edit-delete"));
    }
    // An unknown symbol gives a null icon and a null pixmap, not a placeholder, so callers can
    // test for it.
    EXPECT_TRUE(SystemIcons::icon(QStringLiteral("no.such.symbol")).isNull());
    EXPECT_TRUE(SystemIcons::pixmap(QStringLiteral("no.such.symbol"), Qt::red, 16).isNull());
}

class ColorSchemesTest : public ::testing::Test
{
protected:
    // Runs even when an ASSERT leaves the test body early, so a failed test does not pass its dark
    // or light look on to the next one.
    ~ColorSchemesTest() override { ColorSchemes::apply(std::nullopt); }
};

TEST_F(ColorSchemesTest, DarkAndLightReachEveryOpenWindowAndSystemRestoresTheDesktopLook)
{
    // Both values must be read before the first apply, while the system look is still in force;
    // they are what the last step compares with. The style is kept by name because QApplication
    // deletes its old style when another is set.
    const QColor systemWindow = QApplication::palette().color(QPalette::Window);
    const QString systemStyle = QApplication::style()->name();
    QWidget first;
    QWidget second;
    first.show();
    second.show();

    int changes = 0;
    bool lastDark = false;
    // The first window is the context object, so the connection ends with it. The fixture's
    // destructor applies the system look after the locals are gone, and a connection still alive
    // then would write to dead variables.
    QObject::connect(&ColorSchemes::instance(), &ColorSchemes::changed, &first, [&](bool dark) {
        ++changes;
        lastDark = dark;
    });

    ColorSchemes::apply(Appearance::dark);
    // Lets the events posted by the switch run before the windows' palettes are read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(ColorSchemes::isDark());
    EXPECT_TRUE(lastDark);
    EXPECT_EQ(QApplication::style()->name().toLower(), QStringLiteral("fusion"));
    for (QWidget* w : {&first, &second}) {
        EXPECT_EQ(w->palette().color(QPalette::Window), ColorSchemes::darkPalette().color(QPalette::Window));
        // Tests the palette for being dark at all; the comparison above would also hold if
        // darkPalette() itself were light.
        EXPECT_LT(w->palette().color(QPalette::Window).lightness(),
                  w->palette().color(QPalette::WindowText).lightness());
    }

    ColorSchemes::apply(Appearance::light);
    QCoreApplication::processEvents();
    EXPECT_FALSE(ColorSchemes::isDark());
    EXPECT_EQ(second.palette().color(QPalette::Window), ColorSchemes::lightPalette().color(QPalette::Window));
    EXPECT_GT(second.palette().color(QPalette::Window).lightness(),
              second.palette().color(QPalette::WindowText).lightness());

    ColorSchemes::apply(std::nullopt);
    QCoreApplication::processEvents();
    EXPECT_FALSE(ColorSchemes::current().has_value());
    EXPECT_EQ(first.palette().color(QPalette::Window), systemWindow);
    EXPECT_EQ(QApplication::style()->name(), systemStyle);
    // One signal for each of the three calls: dark, light, system. A switch that signalled once
    // for the style and again for the palette would fail here.
    EXPECT_EQ(changes, 3);
}

TEST_F(ColorSchemesTest, ButtonsTakeTheTintOfTheAppearanceInForce)
{
    // Made before the first switch, so the button has to follow changes and not just read the
    // appearance when it is built.
    ProminentButton button(QStringLiteral("Sort"), QStringLiteral("arrow.up"));
    EXPECT_EQ(button.tintName(), NamedColors::button);
    ColorSchemes::apply(Appearance::dark);
    EXPECT_EQ(button.tintColor(), NamedColors::color(NamedColors::button, true));
    // No events are processed in this test, so the style sheet must be rewritten within apply
    // itself. QColor::name() gives lower-case "#rrggbb" and contains() heeds case, so the sheet
    // has to spell the colour the same way.
    EXPECT_TRUE(button.styleSheet().contains(NamedColors::color(NamedColors::button, true).name()));
    button.setTintName(NamedColors::accent);
    EXPECT_TRUE(button.styleSheet().contains(NamedColors::color(NamedColors::accent, true).name()));
    // The button keeps the tint's name, not its colour: after the switch it is still the accent,
    // now in its light form.
    ColorSchemes::apply(Appearance::light);
    EXPECT_TRUE(button.styleSheet().contains(NamedColors::color(NamedColors::accent, false).name()));
    EXPECT_FALSE(button.icon().isNull());
}

class FlagAlertTest : public ::testing::Test
{
protected:
    FlagAlertTest() { owner.show(); }

    // A member, so it outlives the alerts, which are locals of the test bodies and use it as the
    // parent of their boxes.
    QWidget owner;
};

TEST_F(FlagAlertTest, ShowsWhileRaisedAndClosingByAnyButtonLowersTheFlagThenRunsItsAction)
{
    // Stands in for the model's state. The alert reads it through the first lambda and lowers it
    // through the second, and shows or hides its box when sync is called.
    bool flag = false;
    QList<QString> ran;
    FlagAlert alert(
        &owner, QStringLiteral("Proceed?"), [&] { return flag; }, [&] { flag = false; },
        {FlagAlert::Button{QStringLiteral("No"), QMessageBox::RejectRole,
                           [&] { ran << QStringLiteral("no"); }},
         FlagAlert::Button{QStringLiteral("Yes"), QMessageBox::DestructiveRole, [&] {
                               // Records the flag as the action sees it, which proves the order:
                               // lower first, then act. The other way round, an action that raised
                               // the flag again would have it lowered straight after.
                               ran << QStringLiteral("yes:") +
                                          (flag ? QStringLiteral("raised") : QStringLiteral("lowered"));
                           }}});
    alert.sync();
    EXPECT_EQ(alert.box(), nullptr) << "nothing shows while the flag is down";

    flag = true;
    alert.sync();
    ASSERT_NE(alert.box(), nullptr);
    QMessageBox* box = alert.box();
    EXPECT_EQ(box->text(), QStringLiteral("Proceed?"));
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
    EXPECT_EQ(box->parentWidget(), &owner);
    ASSERT_EQ(box->buttons().size(), 2);
    // Looked up by text, since the order of buttons() is not what is being tested.
    QHash<QString, QMessageBox::ButtonRole> roles;
    for (QAbstractButton* b : box->buttons()) {
        roles.insert(b->text(), box->buttonRole(b));
    }
    EXPECT_EQ(roles.value(QStringLiteral("No")), QMessageBox::RejectRole);
    EXPECT_EQ(roles.value(QStringLiteral("Yes")), QMessageBox::DestructiveRole);
    alert.sync();
    EXPECT_EQ(alert.box(), box) << "a second sync shows no second box";

    EXPECT_TRUE(alert.press(QStringLiteral("Yes")));
    EXPECT_FALSE(flag);
    EXPECT_EQ(alert.box(), nullptr);
    EXPECT_EQ(ran, QList<QString>{QStringLiteral("yes:lowered")});

    flag = true;
    alert.sync();
    ASSERT_NE(alert.box(), nullptr);
    // QMessageBox takes its single RejectRole button as the one Escape presses, here "No". With
    // two such buttons and no escape button set, the key would do nothing.
    QTest::keyClick(alert.box(), Qt::Key_Escape);
    EXPECT_FALSE(flag) << "Escape closes the alert through its cancel button";
    EXPECT_EQ(ran, (QList<QString>{QStringLiteral("yes:lowered"), QStringLiteral("no")}));
    EXPECT_FALSE(alert.press(QStringLiteral("Yes"))) << "no box, nothing to press";
}

TEST_F(FlagAlertTest, AFlagLoweredByTheModelClosesTheAlertWithoutAnyAction)
{
    bool flag = true;
    bool acted = false;
    // The lowering callback only counts and leaves the flag alone, so any call to it shows up in
    // the check at the end.
    int lowered = 0;
    FlagAlert alert(
        &owner, QStringLiteral("Could not import file"), [&] { return flag; }, [&] { ++lowered; },
        {FlagAlert::Button{QStringLiteral("OK"), QMessageBox::RejectRole, [&] { acted = true; }}});
    alert.sync();
    ASSERT_NE(alert.box(), nullptr);
    // The ready-made list for plain notices: one OK button, in the reject role so that Escape
    // closes the box too.
    EXPECT_EQ(FlagAlert::okButton().size(), 1);
    EXPECT_EQ(FlagAlert::okButton().constFirst().text, QStringLiteral("OK"));
    EXPECT_EQ(FlagAlert::okButton().constFirst().role, QMessageBox::RejectRole);
    flag = false;
    alert.sync();
    EXPECT_EQ(alert.box(), nullptr);
    EXPECT_FALSE(acted);
    EXPECT_EQ(lowered, 0);
}

// Any text, short or longer than a plain line of the box (as the translations make them), shows
// whole within the box instead of running past its edge, whether or not a long reason comes beside
// it.
TEST_F(FlagAlertTest, TheTextIsShownWholeInsideTheBox)
{
    const QString longText =
        QStringLiteral("Eine oder mehrere Bibliotheksdateien konnten nicht gespeichert werden, "
                       "weil der Datentr\u00e4ger voll ist");
    const QString reason = QStringLiteral("/home/user/Documents/RavloLibrary: No space left on device");
    // Long text alone, long text with a reason beside it, and short text that fits on one line;
    // between them they can reach both branches of the label check below.
    const std::pair<QString, QString> cases[] = {
        {longText, QString()}, {longText, reason}, {QStringLiteral("Proceed?"), QString()}};
    for (const auto& one : cases) {
        // Named copies: clang 14 cannot capture a structured binding in the lambda below.
        const QString& text = one.first;
        // Declared before the alert, like the flag, because the alert's lambdas hold references to
        // them and locals are destroyed in reverse order.
        const QString details = one.second;
        SCOPED_TRACE((text + QStringLiteral(" / ") + details).toStdString());
        bool flag = true;
        FlagAlert alert(
            &owner, text, [&] { return flag; }, [&] { flag = false; });
        alert.setDetails([&] { return details; });
        alert.sync();
        ASSERT_NE(alert.box(), nullptr);
        QMessageBox* box = alert.box();
        // The label's final place and size are known only once the box has been shown and laid
        // out, which takes a few turns of the event loop.
        QTest::qWait(50);
        // The object name Qt itself gives the text label of a QMessageBox; there is no public
        // accessor for it.
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        // The label may sit in a nested widget, so its corner is mapped to the box's coordinates
        // before the two rectangles are compared.
        const QRect inBox(label->mapTo(box, QPoint(0, 0)), label->size());
        EXPECT_TRUE(box->rect().contains(inBox))
            << "label at " << inBox.x() << "," << inBox.y() << " " << inBox.width() << "x" << inBox.height();
        // A wrapped label is cut off when it is too low for its width, a one-line label when it is
        // narrower than its text, so each kind is measured in its own direction.
        if (label->wordWrap()) {
            EXPECT_GE(label->height(), label->heightForWidth(label->width()));
        } else {
            EXPECT_GE(label->width(), label->sizeHint().width());
        }
        // This alert was given no buttons of its own, so the press also shows that OK is the
        // default.
        EXPECT_TRUE(alert.press(QStringLiteral("OK")));
    }
}

TEST(PVersionViewTest, BadgeShowsTheRunsNumberInWhiteOnTheVersionColour)
{
    // Fresh strings, so their numbers are the next ones of the run whatever ran before.
    const QString first = QStringLiteral("badge-test-a");
    const QString second = QStringLiteral("badge-test-b");
    // The first request for a string hands out its number, so this call must come before the
    // second string is used. If k is 4, the label of the second string takes 5.
    const qint64 k = PresetsVersionManager::getVersionId(first);
    EXPECT_EQ(PVersionView::label(second), PresetsVersionManager::label(k + 1));
    // Asked again after the second string took a number, so the number has to be remembered for
    // the string and not read from a counter.
    EXPECT_EQ(PVersionView::label(first), PresetsVersionManager::label(k))
        << "the same string keeps its number";

    for (const QString& version : {first, second}) {
        const VersionColor expected =
            PresetsVersionManager::getColor(PresetsVersionManager::getVersionId(version));
        const QColor colour = PVersionView::color(version, false);
        // A version colour is either the named accent, which depends on the appearance, or fixed
        // components in 0..1. The tolerance of 0.01 is about 2.5 steps of 255.
        if (expected.accent) {
            EXPECT_EQ(colour, NamedColors::color(NamedColors::accent, false));
        } else {
            EXPECT_NEAR(colour.redF(), expected.red, 0.01);
            EXPECT_NEAR(colour.greenF(), expected.green, 0.01);
            EXPECT_NEAR(colour.blueF(), expected.blue, 0.01);
        }

        const QSize size = PVersionView::badgeSize(version);
        EXPECT_GE(size.width(), 11);
        EXPECT_GE(size.height(), 11);
        // Ten transparent pixels are left on every side of the badge, so that painting beyond its
        // frame lands in the image and is noticed.
        QImage image(size.width() + 20, size.height() + 20, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        PVersionView::paint(&painter, QRect(QPoint(10, 10), size), version, false);
        // Ends the painting before the pixels are read.
        painter.end();
        int background = 0;
        int white = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor px = image.pixelColor(x, y);
                if (px.alpha() == 0) {
                    continue;
                }
                EXPECT_TRUE(x >= 10 && y >= 10 && x < 10 + size.width() && y < 10 + size.height())
                    << "paints outside its frame at " << x << "," << y;
                // The comparison adds 1 when it holds. QColor::rgb() ignores alpha, so
                // half-transparent edge pixels of the badge's colour count as well.
                background += px.rgb() == colour.rgb();
                // Small antialiased text is seldom pure white, so near-white is enough: on a
                // background of lightness 120, a grey of 190 counts because it is above both 180
                // and 170.
                white += px.lightness() > colour.lightness() + 60 && px.red() > 170 && px.green() > 170 &&
                         px.blue() > 170;
            }
        }
        EXPECT_GT(background, 20);
        EXPECT_GE(white, 3) << "the label is drawn in white";
    }
    EXPECT_EQ(PVersionView::badgeFont().pointSizeF(), 8.0);

    // The widget asks for exactly the size the static painter needs, so both ways of showing a
    // badge take the same room.
    PVersionView widget(first);
    EXPECT_EQ(widget.sizeHint(), PVersionView::badgeSize(first));
}

TEST(ShortcutsTest, TheCommandKeyIsControl)
{
    const struct
    {
        QKeySequence sequence;
        const char* text;
    } cases[] = {
        {Shortcuts::newWindow(), "Ctrl+N"},
        {Shortcuts::importFile(), "Ctrl+O"},
        {Shortcuts::exportFile(), "Ctrl+S"},
        {Shortcuts::exportOnePatch(), "Ctrl+Shift+S"},
        {Shortcuts::setDefaultPatch(), "Ctrl+Return"},
        {Shortcuts::duplicatePatch(), "Ctrl+D"},
        {Shortcuts::findSimilar(), "Ctrl+F"},
        {Shortcuts::selectAll(), "Ctrl+Shift+A"},
        {Shortcuts::deletePatch(), "Ctrl+Del"},
    };
    for (const auto& c : cases) {
        // The portable text is the same in every language, whereas the native text may be
        // translated. Return here is the main key; the keypad's key would read "Enter".
        EXPECT_EQ(c.sequence.toString(QKeySequence::PortableText), QString::fromLatin1(c.text));
    }
}

TEST(DesktopServicesTest, RefusesWhatIsNoWebPageOrFolder)
{
    DesktopServices services;
    // The ftp address is well formed and has a host, so it must be refused for its scheme; the
    // plain words parse as a relative URL with no scheme at all.
    for (const char* url : {"javascript:alert(1)", "ftp://example.invalid/x", "not a url at all", ""}) {
        EXPECT_FALSE(services.openUrl(QUrl(QString::fromLatin1(url)))) << url;
    }
    EXPECT_FALSE(services.revealFolder(QStringLiteral("/no/such/directory/anywhere")));
}

// The filter's text fields on the dark scheme were nearly black with no border to be seen: the
// border drawn on screen keeps 3:1 against the window around it and the field's own background.
TEST_F(ColorSchemesTest, TextFieldBordersStandOutInBothSchemes)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    LibraryViewFilter filter(RavloPatch(QString(), false));
    auto* bar = new LibraryViewFilterView(48, 18, filter);
    // Makes the bar a child of the window, so the fields are drawn inside the window whose colour
    // the borders are measured against.
    layout->addWidget(bar);
    window.show();
    // The window is already open when the scheme changes, so the borders must follow a switch and
    // not only be right when the fields are built.
    for (const Appearance appearance : {Appearance::dark, Appearance::light}) {
        SCOPED_TRACE(appearance == Appearance::dark ? "dark" : "light");
        ColorSchemes::apply(appearance);
        QCoreApplication::processEvents();
        const QColor around = QApplication::palette().color(QPalette::Window);
        const QColor inside = QApplication::palette().color(QPalette::Base);
        for (const char* name : {"filterName", "filterComment"}) {
            // The object names are a contract with the filter view: renaming a field there makes
            // the lookup return null.
            auto* field = bar->findChild<QLineEdit*>(QLatin1String(name));
            ASSERT_NE(field, nullptr);
            // Unfocused and focused: the focus border stands out too.
            for (bool focused : {false, true}) {
                if (focused) {
                    field->setFocus();
                } else {
                    window.setFocus();
                }
                QCoreApplication::processEvents();
                const QImage look = field->grab().toImage();
                // Halfway down the left edge, clear of any rounded corner, the first pixel is the
                // border itself.
                const QColor edge = look.pixelColor(0, look.height() / 2);
                // Both sides are checked because a border can stand out from the window and still
                // melt into the field's background, or the reverse.
                EXPECT_GE(FieldFrame::contrast(edge, around), FieldFrame::kLeastContrast)
                    << name << (focused ? " focused " : " ") << edge.name().toStdString();
                EXPECT_GE(FieldFrame::contrast(edge, inside), FieldFrame::kLeastContrast) << name;
            }
            // The loop ends with the field focused. Taking the focus away again shows that the
            // plain border returns afterwards.
            window.setFocus();
            QCoreApplication::processEvents();
            const QImage shot = field->grab().toImage();
            const QColor border = shot.pixelColor(0, shot.height() / 2);
            EXPECT_GE(FieldFrame::contrast(border, around), FieldFrame::kLeastContrast)
                << name << " border " << border.name().toStdString() << " on " << around.name().toStdString();
            EXPECT_GE(FieldFrame::contrast(border, inside), FieldFrame::kLeastContrast) << name;
            EXPECT_EQ(shot.pixelColor(shot.width() / 2, 3), inside) << "the field keeps its own background";
        }
    }
    // What a dark window of this program's scheme had before: Fusion's outline, a shade darker.
    const QColor darkWindow(0x2b, 0x2b, 0x2e);
    // Shows that the measure can fail: darker(140) divides the brightness by 1.4, so the blue
    // channel falls from 46 to about 33, and the WCAG ratio between the two is about 1.2, far
    // below 3.
    EXPECT_LT(FieldFrame::contrast(darkWindow.darker(140), darkWindow), FieldFrame::kLeastContrast);
}
