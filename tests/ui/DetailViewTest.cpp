// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LibraryTestSupport.h"
#include "ui/detail/InstrumentUsageStyleDetailsView.h"
#include "ui/detail/LetterBadges.h"
#include "ui/detail/PatchSubdetailsInfoView.h"
#include "ui/detail/RavloPatchDetailView.h"
#include "ui/library/LibraryListModel.h"
#include "ui/platform/NamedColors.h"
#include "ui/platform/ProminentButton.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Drives the detail pane of the library window and checks both directions: what the pane shows for
// the selected patch, and how an edit in it reaches the library, the opened content and the
// storage's save counter. The usual path is to open a library, select a patch by id so that the
// pane appears, then find widgets by object name and compare them with the library's own data.
// Tests about content slots first put the patch there with createNew or setPatch. The two badge
// tests at the end need no window: one reads the badges as data, the other as painted pixels.
class DetailViewTest : public LibraryPaneFixture
{
protected:
    RavloPatchDetailView* detail() const { return view->detailView(); }
    template <typename T> T* part(const char* name) const
    {
        // Null when there is no pane, or no child of this type has the name. Callers that
        // dereference at once, such as label(), rely on a selected patch and an existing object
        // name.
        return detail() ? detail()->findChild<T*>(QLatin1String(name)) : nullptr;
    }
    QString label(const char* name) const { return part<QLabel>(name)->text(); }
    PatchSubdetailsInfoView* info() const { return part<PatchSubdetailsInfoView>("subdetails"); }
    void openWithSelected(const QList<RavloPatch>& patches, int selected)
    {
        // The library has to be filled before the selection, as the id is read back from it. A
        // failed ASSERT leaves this helper only; the test that called it goes on.
        open(patches);
        library.setSelection(library.patches().at(selected).id);
        ASSERT_NE(detail(), nullptr);
    }
    // Reads the patch from the library by the pane's id, so a check on it proves that an edit was
    // stored and not merely displayed. value() throws if the library no longer has that id.
    RavloPatch shown() const { return library.getPatchFromId(detail()->patchId()).patch.value(); }
};

TEST_F(DetailViewTest, TheEmptyPatchShowsOnlyTheNothingText)
{
    // Opened without patches, the library still holds one entry, the empty patch, which can be
    // selected like a real one.
    open();
    library.setSelection(library.patches().first().id);
    ASSERT_NE(detail(), nullptr);
    QLabel* nothing = part<QLabel>("nothingInLibrary");
    ASSERT_NE(nothing, nullptr);
    EXPECT_EQ(
        nothing->text(),
        QStringLiteral(
            "Nothing in library. Import a preset file (.prst) into the left section of the window, then "
            "drag patches into the library in the center of the window."));
    // isVisible() is true only when all parents are shown too. Without this call the first check
    // would fail and the three EXPECT_FALSE checks would pass whatever the pane does.
    view->show();
    EXPECT_TRUE(nothing->isVisible());
    EXPECT_FALSE(part<QLineEdit>("nameField")->isVisible());
    EXPECT_FALSE(part<QPushButton>("defaultButton")->isVisible());
    EXPECT_FALSE(part<ProminentButton>("flagGuitar")->isVisible());
}

TEST_F(DetailViewTest, ShowsWhatThePatchIs)
{
    QList<RavloPatch> patches = syntheticPatches(3);
    // Patch 3 carries a user IR (every third one does); Patch 1 does not and loses its header.
    patches[0].headerData.reset();
    // With the header gone, the version line has to come from the patch's own field.
    patches[0].version = QStringLiteral("1.2.3");
    openWithSelected(patches, 0);
    const RavloPatch& stock = library.patches().at(0);
    EXPECT_EQ(info()->irText(), QStringLiteral("Stock IR"));
    EXPECT_FALSE(info()->userIRMarked());
    EXPECT_EQ(info()->ravloNameText(), QStringLiteral("Ravlo name: Patch 1"));
    EXPECT_TRUE(info()->importedText().startsWith(QStringLiteral("Imported: ")));
    EXPECT_EQ(label("versionText"), QStringLiteral("Version: 1.2.3"));
    EXPECT_EQ(label("sizesText"), QStringLiteral("Patch & IR: %1 - 0").arg(stock.patchData->size));
    // 255 is what the pane shows for a patch without header data; the third patch below still has
    // its header and shows the tailBit stored there.
    EXPECT_EQ(label("tailBitText"), QStringLiteral("Tailbit: 255"));
    EXPECT_EQ(label("idText"), QStringLiteral("Id: %1").arg(stock.id));

    library.setSelection(library.patches().at(2).id);
    const RavloPatch& withIR = library.patches().at(2);
    ASSERT_TRUE(withIR.hasUserIR);
    EXPECT_EQ(info()->irText(), QStringLiteral("User IR"));
    EXPECT_EQ(label("sizesText"),
              QStringLiteral("Patch & IR: %1 - %2").arg(withIR.patchData->size).arg(withIR.userIRData->size));
    // Makes sure the second number of the sizes line really differs from the 0 shown for a stock
    // IR.
    EXPECT_NE(withIR.userIRData->size, 0u);
    EXPECT_EQ(label("tailBitText"), QStringLiteral("Tailbit: %1").arg(withIR.headerData->tailBit));
}

TEST_F(DetailViewTest, IdIsShownInFullAsUnsigned)
{
    QList<RavloPatch> patches = syntheticPatches(1);
    // The largest 64-bit unsigned value, 2^64 - 1. Read as a signed number it would print as -1,
    // so this id exposes a wrong conversion.
    patches[0].id = 18446744073709551615ull;
    openWithSelected(patches, 0);
    EXPECT_EQ(label("idText"), QStringLiteral("Id: 18446744073709551615"));
}

TEST_F(DetailViewTest, TheDeviceNameIsTheFirstSixteenCharacters)
{
    // "Twenty chars long!!!" has 20 characters and is cut after "lon", the 16th. In the last case
    // each accented word and its space make five visible characters, so three of them and a "C"
    // give 16, although that is 19 QChars.
    const struct
    {
        QString name;
        QString line;
    } cases[] = {
        {QStringLiteral("Twenty chars long!!!"), QStringLiteral("Ravlo name: Twenty chars lon")},
        {QStringLiteral("Short"), QStringLiteral("Ravlo name: Short")},
        {QString(), QStringLiteral("Ravlo name: ")},
        // Characters as the user sees them: an accented letter made of two code points counts once.
        {QStringLiteral("Cafe\u0301 Cafe\u0301 Cafe\u0301 Cafe\u0301"),
         QStringLiteral("Ravlo name: Cafe\u0301 Cafe\u0301 Cafe\u0301 C")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(PatchSubdetailsInfoView::ravloNameLine(c.name), c.line);
    }
}

TEST_F(DetailViewTest, TypingANameReachesTheListTheBlockTheContentAndTheSave)
{
    openWithSelected(syntheticPatches(3), 1);
    const PatchId id = library.patches().at(1).id;
    // Fills the content with copies of the patch, so that the checks at index 98 show an edit in
    // the library reaching a slot far down the list too.
    content.createNew(library.patches().at(1));
    QLineEdit* name = part<QLineEdit>("nameField");
    EXPECT_EQ(name->placeholderText(), QStringLiteral("Patch 2"));
    // The first key then replaces whatever text the field holds instead of adding to it.
    name->selectAll();
    // Counted from here, because only the keystrokes matter: 20 typed characters must add exactly
    // 20 delayed saves.
    const int savesBefore = storage->delayedSaves;
    QTest::keyClicks(name, QStringLiteral("Twenty chars long!!!"));

    EXPECT_EQ(name->text(), QStringLiteral("Twenty chars long!!!"));
    const RavloPatch edited = library.getPatchFromId(id).patch.value();
    EXPECT_EQ(edited.name, QStringLiteral("Twenty chars long!!!"));
    // The cut to sixteen characters belongs to the display line checked below; the stored block
    // keeps all twenty.
    EXPECT_EQ(edited.patchData->name, edited.name) << "the block's name follows, whole";
    EXPECT_EQ(edited.id, id);
    EXPECT_EQ(view->listModel()->index(1).data().toString(), edited.name);
    EXPECT_EQ(content.ravloContentPatchList().at(98).patch.name, edited.name);
    EXPECT_EQ(content.ravloContentPatchList().at(98).patch.patchData->name, edited.name);
    EXPECT_EQ(storage->delayedSaves, savesBefore + 20) << "one scheduled save per keystroke";
    EXPECT_EQ(info()->ravloNameText(), QStringLiteral("Ravlo name: Twenty chars lon"));
    EXPECT_EQ(detail(), view->detailView()) << "the pane stays while typing";
    EXPECT_EQ(library.selection(), id);
}

TEST_F(DetailViewTest, ShowingAPatchChangesNothing)
{
    const QList<RavloPatch> patches = syntheticPatches(3);
    openWithSelected(patches, 2);
    // Filling the name field, the comment editor and the flags on selection must not be taken for
    // an edit, or merely looking at a patch would schedule a save.
    EXPECT_EQ(storage->delayedSaves, 0);
    EXPECT_EQ(library.patches(), patches);
}

TEST_F(DetailViewTest, CommentEditsReachTheLibraryAndTheContent)
{
    openWithSelected(syntheticPatches(2), 0);
    // Gives the comment a second place to arrive: the copy in the content's first slot has to
    // follow the library.
    content.createNew(library.patches().at(0));
    auto* comment = part<QPlainTextEdit>("commentEditor");
    const int savesBefore = storage->delayedSaves;
    QTest::keyClicks(comment, QStringLiteral("warm"));
    EXPECT_EQ(library.patches().at(0).comment, QStringLiteral("warm"));
    EXPECT_EQ(content.ravloContentPatchList().at(0).patch.comment, QStringLiteral("warm"));
    // Four letters, four delayed saves, the same rule as for the name.
    EXPECT_EQ(storage->delayedSaves, savesBefore + 4);
}

TEST_F(DetailViewTest, FlagButtonsFlipTheirFlagAndShowItInTheirTint)
{
    openWithSelected(syntheticPatches(1), 0);
    const struct
    {
        const char* button;
        // A pointer to member lets the loop below read the flag that belongs to a button from any
        // patch, as in shown().*field.
        bool RavloPatch::*field;
        QString tint;
    } flags[] = {
        {"flagGuitar", &RavloPatch::guitar, NamedColors::instrument},
        {"flagBass", &RavloPatch::bass, NamedColors::instrument},
        {"flagRythm", &RavloPatch::rythm, NamedColors::usage},
        {"flagSolo", &RavloPatch::solo, NamedColors::usage},
        {"flagClean", &RavloPatch::clean, NamedColors::style},
        {"flagCrunch", &RavloPatch::crunch, NamedColors::style},
        {"flagDrive", &RavloPatch::drive, NamedColors::style},
        {"flagHigain", &RavloPatch::higain, NamedColors::style},
    };
    content.createNew(library.patches().at(0));
    int saves = storage->delayedSaves;
    // Set them all, one by one: they are independent, so every earlier flag stays set.
    for (size_t i = 0; i < std::size(flags); ++i) {
        SCOPED_TRACE(flags[i].button);
        auto* button = part<ProminentButton>(flags[i].button);
        ASSERT_NE(button, nullptr);
        // An unset flag shows the neutral button tint; the tint from the table appears only once
        // the flag is set.
        EXPECT_EQ(button->tintName(), NamedColors::button);
        button->click();
        EXPECT_EQ(button->tintName(), flags[i].tint);
        // The expected count goes up before the comparison, so each click must schedule exactly
        // one delayed save.
        EXPECT_EQ(++saves, storage->delayedSaves);
        for (size_t j = 0; j < std::size(flags); ++j) {
            // After the third click, i is 2: guitar, bass and rythm must be true and the five
            // later flags still false. A button wired to the wrong field fails here.
            EXPECT_EQ(shown().*(flags[j].field), j <= i) << flags[j].button;
        }
        EXPECT_EQ(content.ravloContentPatchList().at(7).patch.*(flags[i].field), true);
    }
    // A second click clears the flag again and leaves its neighbour alone.
    part<ProminentButton>("flagBass")->click();
    EXPECT_FALSE(shown().bass);
    EXPECT_TRUE(shown().guitar);
    EXPECT_EQ(part<ProminentButton>("flagBass")->tintName(), NamedColors::button);
}

TEST_F(DetailViewTest, PositionsInTheContent)
{
    openWithSelected(syntheticPatches(3), 1);
    EXPECT_EQ(info()->usedInText(), QStringLiteral("Not used"));
    EXPECT_TRUE(info()->positionBadges().isEmpty());

    content.createNew(library.patches().at(0));
    // The patch shown is the second one, while createNew used the first, so index 5 is its only
    // position so far.
    content.setPatch(library.patches().at(1), 5);
    // The pane reads the positions again once the content's burst of changes is over.
    QCoreApplication::processEvents();
    EXPECT_EQ(info()->usedInText(), QStringLiteral("Used in 1 position:"));
    // Set after index 5 but listed before it: the badges follow slot order, not the order of the
    // calls.
    content.setPatch(library.patches().at(1), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(info()->usedInText(), QStringLiteral("Used in 2 positions:"));
    // Positions count three slots to a bank, both parts from 1. Index 1 gives 1.2; index 5 gives 5
    // / 3 = 1 and 5 % 3 = 2, thus 2.3.
    EXPECT_EQ(info()->positionBadges(), (QStringList{QStringLiteral(" 1.2 "), QStringLiteral(" 2.3 ")}));
}

TEST_F(DetailViewTest, DefaultButton)
{
    openWithSelected(syntheticPatches(2), 0);
    auto* button = part<QPushButton>("defaultButton");
    // The tint is kept as a dynamic property of the button, so it can be read here by name without
    // a special button type.
    EXPECT_EQ(button->property("tintName").toString(), QStringLiteral("white"));
    EXPECT_EQ(
        label("defaultHint"),
        QStringLiteral("Set as default patch to fill your Ravlo Content when starting new presets file"));
    const int savesBefore = storage->delayedSaves;
    button->click();
    EXPECT_EQ(library.defaultPatch(), library.patches().at(0).id);
    EXPECT_EQ(button->property("tintName").toString(), NamedColors::accent);
    EXPECT_EQ(storage->delayedSaves, savesBefore + 1);

    // Another patch made the default elsewhere: this one's button turns white again.
    library.setDefaultPatch(library.patches().at(1).id, *storage);
    // No events are processed in between: the button has to follow the library's change at once.
    EXPECT_EQ(button->property("tintName").toString(), QStringLiteral("white"));
}

TEST(LetterBadgesTest, EveryBadgeShowsAndOnlyItsBackgroundFollowsTheFlag)
{
    RavloPatch patch(QStringLiteral("p"), false);
    patch.guitar = true;
    patch.bass = true;
    patch.clean = true;
    const QList<LetterBadges::Badge> first = LetterBadges::firstRow(patch);
    const QList<LetterBadges::Badge> second = LetterBadges::secondRow(patch);
    QStringList texts;
    for (const auto& badge : first + second) {
        texts << badge.text;
    }
    // Clean and crunch both show a "C", so only their place in the second row tells them apart.
    EXPECT_EQ(texts, (QStringList{" G ", " B ", " R ", " S ", " C ", " C ", " D ", " H "}));
    for (const bool dark : {false, true}) {
        const QColor instrument = NamedColors::color(NamedColors::instrument, dark);
        const QColor style = NamedColors::color(NamedColors::style, dark);
        EXPECT_EQ(LetterBadges::background(first[0], dark), instrument);
        EXPECT_EQ(LetterBadges::background(first[1], dark), instrument);
        EXPECT_EQ(LetterBadges::background(second[0], dark), style) << "clean is set";
        EXPECT_NE(LetterBadges::background(second[1], dark), style) << "crunch is clear";
        // Clear flags share one background across both rows: crunch in the second looks like rythm
        // in the first.
        EXPECT_EQ(LetterBadges::background(second[1], dark), LetterBadges::background(first[2], dark));
    }
}

TEST(LetterBadgesTest, PaintedBadgesCarryTheirColours)
{
    RavloPatch patch(QStringLiteral("p"), false);
    patch.solo = true;
    patch.crunch = true;
    const QSize size = InstrumentUsageStyleDetailsView::blockSize(patch);
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage has undefined pixels; cleared ones cannot match a badge colour by chance where
    // nothing was painted.
    image.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the pixels are read.
        QPainter painter(&image);
        InstrumentUsageStyleDetailsView::paint(&painter, image.rect(), patch, false);
    }
    const QSize letters = LetterBadges::size();
    // The badges are centred vertically in the block, so half of the spare height lies above the
    // first row.
    const int top = (size.height() - letters.height()) / 2;
    const auto corner = [&](int column, int row) {
        // The left edge of a badge, halfway down: inside the badge, left of its letter.
        return image.pixelColor(column * (LetterBadges::kBadgeSide + LetterBadges::kSpacing) + 1,
                                top + row * (LetterBadges::kBadgeSide + LetterBadges::kSpacing) + 5);
    };
    // rgb() leaves the alpha out, so only the colour is compared. Solo is column 3 of row 0 and
    // crunch is column 1 of row 1; clean and guitar are clear and must not have their group's
    // colour.
    EXPECT_EQ(corner(3, 0).rgb(), NamedColors::color(NamedColors::usage, false).rgb()) << "S";
    EXPECT_EQ(corner(1, 1).rgb(), NamedColors::color(NamedColors::style, false).rgb()) << "second C";
    EXPECT_NE(corner(0, 1).rgb(), NamedColors::color(NamedColors::style, false).rgb()) << "first C";
    EXPECT_NE(corner(0, 0).rgb(), NamedColors::color(NamedColors::instrument, false).rgb()) << "G";

    RavloPatch empty(QStringLiteral("Empty library"), false);
    empty.empty = true;
    EXPECT_TRUE(InstrumentUsageStyleDetailsView::blockSize(empty).isEmpty()) << "nothing for the empty patch";
}

} // namespace
