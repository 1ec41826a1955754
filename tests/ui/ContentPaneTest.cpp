// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ContentTestSupport.h"
#include "content/RavloContent.h"
#include "content/TransferablePatch.h"
#include "format/SPresetFile.h"
#include "library/RavloLibrary.h"
#include "ui/content/ContentListModel.h"
#include "ui/content/ContentSlotDelegate.h"
#include "ui/content/RavloContentView.h"
#include "ui/platform/FlagAlert.h"
#include "ui/platform/MimeTypes.h"
#include "ui/platform/NamedColors.h"
#include "ui/platform/ProminentButton.h"

#include <QAbstractItemModelTester>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QMimeData>
#include <QPainter>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Drives the content pane through its own buttons, list model and alerts, and checks the pane
// together with the RavloContent object behind it. A test fills the slots, usually with
// importBank, acts on the view or its model, then compares the slot list, the flags and the text
// of the alert that is showing. File dialogs answer from a script and the files lie in a temporary
// folder, so nobody has to click. New and Reset also need a default patch, which makeDefault
// supplies; without one they raise the selectDefault flag and leave the slots alone.
const QString kImportFailed = QStringLiteral("Could not import file");
// The expected alert texts are compared whole, so rewording an alert in the view needs the same
// change here.
const QString kExportFailed = QStringLiteral("Could not export file");
const QString kSelectDefault = QStringLiteral("You have to select a default patch in the library");
const QString kMixVersions =
    QStringLiteral("You should not mix various versions of Ravlo firmware in a preset file");
const QString kDisclaimer =
    QStringLiteral("I know that this file has not been created by a genuine Korvane product "
                   "and I assume taking the risk of using it.");

// Builds a one-patch preset file in memory and parses it again, so the patch gets its firmware
// version from a file header, as an imported one would.
RavloPatch patchOfVersion(const QString& name, const QByteArray& version, unsigned seed)
{
    const std::optional<SPresetFile> file = SPresetFile::fromData(
        PresetFileBuilder().version(version).add(PatchSpec::make(name, 40, 0, seed)).build());
    // ASSERT_TRUE cannot be used here because it returns without a value. The check is therefore
    // only recorded, and the next line falls back to an empty patch instead of reading an empty
    // optional.
    EXPECT_TRUE(file.has_value());
    return file ? RavloPatch(file->patches[0], file->userIRs[0], file->headerDesc) : RavloPatch();
}

} // namespace

// GoogleTest builds a new fixture for every test, so slots, library, selection and open alerts
// start afresh each time and no test depends on another.
class ContentPaneTest : public ::testing::Test
{
protected:
    // Showing the view makes Qt lay out its widgets at this size; the test that compares the
    // buttons' x positions relies on that.
    ContentPaneTest() : view(content, library, dialogs)
    {
        view.resize(340, 600);
        view.show();
    }

    // The count is part of the file name, so bank(5) and bank(7) can exist side by side in one
    // test, while two calls with the same count use the same path.
    QString bank(int count, const QByteArray& version = QByteArrayLiteral("1.2.3"))
    {
        return writeBank(dir.filePath(QStringLiteral("bank%1.prst").arg(count)), count, version);
    }

    // Goes straight to the content object, without button or dialog. An import replaces the slots:
    // a bank of 5 after a bank of 1 must give 5, not 6. The assertion leaves only this helper when
    // it fails, not the calling test.
    void importBank(int count)
    {
        content.openPresetFile(bank(count));
        ASSERT_EQ(content.ravloContentPatchList().size(), count);
    }

    // Puts a patch into the library and makes it the default patch.
    RavloPatch makeDefault(const RavloPatch& patch)
    {
        library.append(patch, false, false, -1, std::nullopt);
        library.setDefaultPatch(patch.id, storage);
        // Reading the default back makes a refused default fail here, not later as a puzzling
        // result of New or Reset.
        EXPECT_EQ(library.defaultPatch(), patch.id);
        return patch;
    }

    // The text of the box showing for an alert, empty when none shows.
    QString showing(RavloContentView::Alert which) const
    {
        QMessageBox* box = view.alert(which)->box();
        return box ? box->text() : QString();
    }

    // Slot ids in list order. A slot's id is separate from the id of the patch it holds: moving
    // rows reorders the slot ids, a library drop keeps them and changes the patch id, and Reset
    // changes both.
    QList<QUuid> slotIds() const
    {
        QList<QUuid> ids;
        for (const RavloContentPatch& slot : content.ravloContentPatchList()) {
            ids << slot.id;
        }
        return ids;
    }

    // Selects through the list's selection model, so the view reacts as it does to a user's
    // selection. Each row becomes a range of its own, which keeps {0, 2} from including row 1, and
    // ClearAndSelect drops the earlier selection in the same step.
    void selectRows(std::initializer_list<int> rows)
    {
        QItemSelection selection;
        for (int row : rows) {
            const QModelIndex at = view.model()->index(row);
            selection.select(at, at);
        }
        view.listView()->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    }

    QTemporaryDir dir;
    // Stands in for the file dialogs: openAnswer and saveAnswer hold the path to return, and an
    // empty optional means the user cancelled. It also records the calls, so a test can tell
    // whether a dialog was asked for at all.
    ScriptedDialogs dialogs;
    NullLibraryStorage storage;
    RavloLibrary library;
    RavloContent content;
    // Declared last on purpose: members are built in this order and destroyed in reverse, so the
    // content, library and dialogs handed to the view exist before it and outlive it.
    RavloContentView view;
};

TEST_F(ContentPaneTest, HeaderAndButtonsFollowTheSlots)
{
    // The empty case has to come first. It imports nothing, so it only holds while the fixture's
    // content is still untouched.
    const struct
    {
        int slotList;
        const char* header;
    } cases[] = {{0, "Selection for your Ravlo (0 elements)"},
                 {1, "Selection for your Ravlo (1 elements)"},
                 {5, "Selection for your Ravlo (5 elements)"}};
    for (const auto& c : cases) {
        if (c.slotList > 0) {
            importBank(c.slotList);
        }
        EXPECT_EQ(view.header()->text(), QString::fromLatin1(c.header));
        EXPECT_TRUE(view.newButton()->isEnabled());
        EXPECT_TRUE(view.importButton()->isEnabled());
        EXPECT_EQ(view.exportButton()->isEnabled(), c.slotList > 0) << c.slotList;
        // Slots alone do not enable Reset; it needs a selection, and none is made here.
        EXPECT_FALSE(view.resetButton()->isEnabled());
    }
    const struct
    {
        ProminentButton* button;
        const char* title;
        const char* symbol;
    } buttons[] = {{view.newButton(), "New", "doc"},
                   {view.importButton(), "Import", "arrow.up.square"},
                   {view.exportButton(), "Export", "arrow.down.square"},
                   {view.resetButton(), "Reset", "delete.left"}};
    // Starting at -1 lets the first button stand at x = 0. After that each button must lie to the
    // right of the one before, which fixes the order New, Import, Export, Reset.
    int previousX = -1;
    for (const auto& b : buttons) {
        EXPECT_EQ(b.button->text(), QString::fromLatin1(b.title));
        EXPECT_EQ(b.button->symbol(), QString::fromLatin1(b.symbol));
        EXPECT_EQ(b.button->tintName(), NamedColors::button);
        EXPECT_GT(b.button->x(), previousX) << b.title << " stands after the one before";
        previousX = b.button->x();
    }
}

TEST_F(ContentPaneTest, NewNeedsADefaultPatch)
{
    importBank(3);
    const QList<QUuid> before = slotIds();
    // With no default patch the click must only raise the flag and show the alert. Pressing OK is
    // what clears the flag again.
    view.newButton()->click();
    EXPECT_TRUE(content.selectDefault());
    EXPECT_EQ(showing(RavloContentView::Alert::selectDefault), kSelectDefault);
    EXPECT_EQ(slotIds(), before) << "the content is left as it was";
    ASSERT_TRUE(view.alert(RavloContentView::Alert::selectDefault)->press(QStringLiteral("OK")));
    EXPECT_FALSE(content.selectDefault());

    const RavloPatch chosen = makeDefault(patchOfVersion(QStringLiteral("Default"), "1.2.3", 7));
    view.newButton()->click();
    // New replaces the three imported slots instead of adding to them, which would give 102. At
    // three slots to a bank, 99 slots fill banks 1 to 33.
    ASSERT_EQ(content.ravloContentPatchList().size(), 99);
    for (const RavloContentPatch& slot : content.ravloContentPatchList()) {
        EXPECT_EQ(slot.patch.id, chosen.id);
    }
    EXPECT_EQ(view.header()->text(), QStringLiteral("Selection for your Ravlo (99 elements)"));
    EXPECT_FALSE(content.selectDefault());
}

TEST_F(ContentPaneTest, ImportReadsTheChosenFileOrShowsTheImportAlert)
{
    dialogs.openAnswer = bank(6);
    view.importButton()->click();
    EXPECT_EQ(content.ravloContentPatchList().size(), 6);
    EXPECT_EQ(view.model()->rowCount(), 6);
    EXPECT_EQ(showing(RavloContentView::Alert::openError), QString());

    // A cancelled dialog is the user's choice: nothing changes and no alert follows.
    dialogs.openAnswer.reset();
    view.importButton()->click();
    EXPECT_EQ(showing(RavloContentView::Alert::openError), QString());
    EXPECT_FALSE(content.openError());

    // This path is never written, so the dialog returns a name that cannot be opened.
    const QString missing = dir.filePath(QStringLiteral("missing.prst"));
    dialogs.openAnswer = missing;
    view.importButton()->click();
    EXPECT_EQ(showing(RavloContentView::Alert::openError), kImportFailed);
    QMessageBox* box = view.alert(RavloContentView::Alert::openError)->box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->informativeText(), missing + QStringLiteral("\nThe file does not exist."));
    EXPECT_EQ(content.ravloContentPatchList().size(), 6) << "a failed import keeps the slotList";
    ASSERT_TRUE(view.alert(RavloContentView::Alert::openError)->press(QStringLiteral("OK")));
    EXPECT_FALSE(content.openError());
    // One dialog for each of the three clicks, the cancelled and the failed one included.
    EXPECT_EQ(dialogs.openTitles.size(), 3);
}

TEST_F(ContentPaneTest, ExportAsksForTheDisclaimerEveryTime)
{
    importBank(3);
    // The alert object is fetched once and pressed in every round below; its message box is a
    // separate object that is looked up while it shows.
    FlagAlert* disclaimer = view.alert(RavloContentView::Alert::confirmExport);

    view.exportButton()->click();
    // This flag belongs to the view, unlike the error flags, which sit on the content object.
    // Clicking Export only raises it; the save dialog comes after the disclaimer is accepted.
    EXPECT_TRUE(view.confirmExport());
    ASSERT_EQ(showing(RavloContentView::Alert::confirmExport), kDisclaimer);
    QMessageBox* box = disclaimer->box();
    // Keyed by button text, so the order of the buttons, which differs between platforms, does not
    // matter.
    QHash<QString, QMessageBox::ButtonRole> roles;
    for (QAbstractButton* b : box->buttons()) {
        roles.insert(b->text(), box->buttonRole(b));
    }
    EXPECT_EQ(roles.size(), 2);
    // InvalidRole is the answer for a text that is not found, so a renamed button fails this
    // comparison.
    EXPECT_EQ(roles.value(QStringLiteral("I don't accept"), QMessageBox::InvalidRole),
              QMessageBox::RejectRole);
    EXPECT_EQ(roles.value(QStringLiteral("OK"), QMessageBox::InvalidRole), QMessageBox::DestructiveRole);

    ASSERT_TRUE(disclaimer->press(QStringLiteral("I don't accept")));
    EXPECT_FALSE(view.confirmExport());
    EXPECT_TRUE(dialogs.saveCalls.isEmpty()) << "nothing is written";
    EXPECT_FALSE(content.saveError());

    const QString target = dir.filePath(QStringLiteral("out.prst"));
    dialogs.saveAnswer = target;
    view.exportButton()->click();
    ASSERT_TRUE(disclaimer->press(QStringLiteral("OK")));
    EXPECT_FALSE(view.confirmExport());
    // Exactly one call: the refused round did not open the save dialog, the accepted one did.
    ASSERT_EQ(dialogs.saveCalls.size(), 1);
    EXPECT_EQ(dialogs.saveCalls[0],
              std::make_pair(QStringLiteral("Save patches list"), QStringLiteral("patches.prst")));
    EXPECT_FALSE(content.saveError());
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Parsing the written bytes again shows that the export is a readable preset file with all
    // three patches, not merely that a file appeared.
    const std::optional<SPresetFile> parsed = SPresetFile::fromData(written.readAll());
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->patches.size(), 3);

    dialogs.saveAnswer.reset();
    view.exportButton()->click();
    ASSERT_TRUE(disclaimer->press(QStringLiteral("OK")));
    EXPECT_FALSE(content.saveError()) << "a cancelled save dialog raises nothing";
    EXPECT_EQ(showing(RavloContentView::Alert::saveError), QString());

    const QString nowhere = dir.filePath(QStringLiteral("no/such/folder/out.prst"));
    dialogs.saveAnswer = nowhere;
    view.exportButton()->click();
    ASSERT_TRUE(disclaimer->press(QStringLiteral("OK")));
    EXPECT_TRUE(content.saveError());
    EXPECT_EQ(showing(RavloContentView::Alert::saveError), kExportFailed);
    ASSERT_NE(view.alert(RavloContentView::Alert::saveError)->box(), nullptr);
    // The message gives the full path, then on a new line the folder that is missing. Here arg()
    // applies to the literal alone, before the + joins the strings, so the path in front is not
    // searched for place markers.
    EXPECT_EQ(view.alert(RavloContentView::Alert::saveError)->box()->informativeText(),
              nowhere + QStringLiteral("\nThe folder %1 does not exist.")
                            .arg(dir.filePath(QStringLiteral("no/such/folder"))));
}

TEST_F(ContentPaneTest, ResetPutsTheDefaultPatchIntoTheSelectedSlotsOnly)
{
    importBank(6);
    // Taken as a copy, so it still holds the old ids and positions after Reset has changed the
    // slots.
    const QList<RavloContentPatch> before = content.ravloContentPatchList();
    selectRows({0, 2});
    EXPECT_EQ(content.selections(), (QSet<QUuid>{before[0].id, before[2].id}));
    EXPECT_EQ(view.selections(), content.selections());
    EXPECT_TRUE(view.resetButton()->isEnabled());

    view.resetButton()->click();
    // The refused Reset keeps the selection, so the second click further down works on the same
    // two slots without selecting them again.
    EXPECT_EQ(showing(RavloContentView::Alert::selectDefault), kSelectDefault);
    EXPECT_EQ(content.selections(), (QSet<QUuid>{before[0].id, before[2].id})) << "the selection stays";
    EXPECT_EQ(slotIds(), (QList<QUuid>{before[0].id, before[1].id, before[2].id, before[3].id, before[4].id,
                                       before[5].id}));
    ASSERT_TRUE(view.alert(RavloContentView::Alert::selectDefault)->press(QStringLiteral("OK")));

    const RavloPatch chosen = makeDefault(patchOfVersion(QStringLiteral("Default"), "1.2.3", 7));
    view.resetButton()->click();
    const QList<RavloContentPatch>& after = content.ravloContentPatchList();
    ASSERT_EQ(after.size(), 6);
    // A reset slot gets the default patch and a new slot id but keeps its place: row 2 stays bank
    // 1, number 3.
    for (int i : {0, 2}) {
        EXPECT_EQ(after[i].patch.id, chosen.id);
        EXPECT_NE(after[i].id, before[i].id);
        EXPECT_EQ(after[i].bank, before[i].bank);
        EXPECT_EQ(after[i].number, before[i].number);
    }
    for (int i : {1, 3, 4, 5}) {
        EXPECT_EQ(after[i].id, before[i].id);
        EXPECT_EQ(after[i].patch.id, before[i].patch.id);
    }
    // The content's selection is a set of slot ids, and the ids chosen before are gone after the
    // reset. The set is therefore empty and the button disabled, even though the list still has
    // rows selected.
    EXPECT_TRUE(content.selections().isEmpty());
    EXPECT_FALSE(view.resetButton()->isEnabled());
    EXPECT_EQ(view.listView()->selectionModel()->selectedRows().size(), 2) << "the rows stay highlighted";

    selectRows({1});
    EXPECT_EQ(content.selections(), QSet<QUuid>{after[1].id});
    EXPECT_TRUE(view.resetButton()->isEnabled());
}

TEST_F(ContentPaneTest, RowsShowPositionCutNameIRAndVersion)
{
    // The four synthetic patches take rows 0 to 3 and the two named ones rows 4 and 5. Of the
    // named ones, the patch made with 16 is expected to have a user IR, the one made with 0 is
    // not.
    const std::optional<SPresetFile> file =
        SPresetFile::fromData(PresetFileBuilder()
                                  .version("1.3.0")
                                  .addSynthetic(4)
                                  .add(PatchSpec::make(QStringLiteral("ABCDEFGHIJKLMNOP"), 40, 16, 3))
                                  .add(PatchSpec::make(QStringLiteral("Short"), 40, 0, 4))
                                  .build());
    ASSERT_TRUE(file.has_value());
    content.populate(*file);
    // Names in the file are 16 characters at most; a name edited in the library can be longer.
    RavloPatch longName = content.ravloContentPatchList()[1].patch;
    // This name has 20 characters, of which the row shows the first 16, "Twenty character". The
    // 16-character name in row 4 just fits and is shown whole.
    longName.name = QStringLiteral("Twenty characters!!!");
    content.setPatch(longName, 1);

    const ContentListModel& model = *view.model();
    // The position follows from the row with three slots to a bank: row 4 is bank 4 / 3 + 1 = 2
    // and number 4 % 3 + 1 = 2, shown as "2.2".
    const struct
    {
        int row;
        const char* position;
        QString shown;
        bool ir;
    } rows[] = {{0, "1.1", QStringLiteral("Patch 1"), true},
                {1, "1.2", QStringLiteral("Twenty character"), false},
                {2, "1.3", QStringLiteral("Patch 3"), false},
                {4, "2.2", QStringLiteral("ABCDEFGHIJKLMNOP"), true},
                {5, "2.3", QStringLiteral("Short"), false}};
    for (const auto& r : rows) {
        const QModelIndex at = model.index(r.row);
        EXPECT_EQ(at.data(ContentListModel::PositionRole).toString(), QString::fromLatin1(r.position));
        EXPECT_EQ(at.data(Qt::DisplayRole).toString(), r.shown);
        EXPECT_EQ(at.data(ContentListModel::HasUserIRRole).toBool(), r.ir) << r.row;
        EXPECT_EQ(at.data(ContentListModel::VersionRole).toString(), QStringLiteral("1.3.0"));
    }
}

TEST_F(ContentPaneTest, TheSpeakerIsAccentColouredOnlyForAUserIR)
{
    importBank(3); // the first patch carries a user IR, the third none
    const QColor accent = NamedColors::color(NamedColors::accent, false);
    const QColor grey = NamedColors::grey(false);
    ContentSlotDelegate delegate;
    // Paints one row with the delegate into an image and counts the pixels that have exactly the
    // wanted colour.
    auto count = [&](int row, const QColor& wanted) {
        QStyleOptionViewItem option;
        option.initFrom(view.listView());
        option.rect = QRect(0, 0, 300, 28);
        // Replaces the state taken from the list view, so that no selection, focus or hover
        // drawing adds colours of its own.
        option.state = QStyle::State_Enabled;
        QImage image(300, 28, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels; without the fill, leftovers could be counted as a
        // match.
        image.fill(Qt::white);
        QPainter painter(&image);
        delegate.paint(&painter, option, view.model()->index(row));
        painter.end();
        // Only the speaker's part of the row: the badge is accent-coloured for version 1 too.
        int n = 0;
        for (int y = 0; y < 28; ++y) {
            for (int x = ContentSlotDelegate::kPositionWidth; x < ContentSlotDelegate::kPositionWidth + 30;
                 ++x) {
                // The comparison adds 1 for an equal pixel and 0 otherwise. Blended pixels at
                // smooth edges do not match, which is why the checks below ask for more than 10
                // and not for an exact number.
                n += image.pixelColor(x, y).rgb() == wanted.rgb();
            }
        }
        return n;
    };
    EXPECT_GT(count(0, accent), 10);
    EXPECT_EQ(count(2, accent), 0);
    EXPECT_GT(count(2, grey), 10);
    EXPECT_EQ(count(0, grey), 0);
}

TEST_F(ContentPaneTest, RowsAreDraggedAsContentPayloadsInRowOrder)
{
    importBank(4);
    const QList<RavloContentPatch>& slotList = content.ravloContentPatchList();
    // The indexes are passed as 2, 0 on purpose: the payload has to come out in row order,
    // whatever the order of selection. The caller owns the returned object, hence the unique_ptr.
    std::unique_ptr<QMimeData> mime(view.model()->mimeData({view.model()->index(2), view.model()->index(0)}));
    ASSERT_TRUE(mime);
    EXPECT_EQ(MimeTypes::transferablePatch, TransferablePatch::mimeType());
    const QList<TransferablePatch> items =
        TransferablePatch::listFromJsonBytes(mime->data(MimeTypes::transferablePatch));
    ASSERT_EQ(items.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const RavloContentPatch& slot = slotList[i == 0 ? 0 : 2];
        // A dragged slot carries two ids: cid names the slot it came from, id names the patch in
        // it.
        EXPECT_EQ(items[i].cid, std::optional<QUuid>(slot.id));
        EXPECT_EQ(items[i].id, slot.patch.id);
        EXPECT_EQ(items[i].name, slot.patch.name);
        EXPECT_EQ(items[i].origin, TransferablePatch::kOriginContent);
    }
    EXPECT_TRUE(view.model()->mimeTypes().contains(MimeTypes::transferablePatch));
    EXPECT_TRUE(view.model()->flags(view.model()->index(0)) & Qt::ItemIsDragEnabled);
    EXPECT_TRUE(view.listView()->dragEnabled());
    EXPECT_EQ(view.listView()->selectionMode(), QAbstractItemView::ExtendedSelection);
}

TEST_F(ContentPaneTest, DraggingRowsWithinTheListReordersAndRenumbers)
{
    importBank(4);
    // Follows the model's signals during the moves below and logs a warning when they do not fit
    // the rows the model reports.
    QAbstractItemModelTester tester(view.model(), QAbstractItemModelTester::FailureReportingMode::Warning);
    const QList<QUuid> before = slotIds(); // A B C D
    // A drop row counts the gaps before anything is moved. Dragging row 0 to drop row 3 means in
    // front of old row 3, so A B C D becomes B C A D and A ends at index 2, not 3.
    const struct
    {
        QList<int> rows;
        int dropRow; // -1: onto the row `onto`
        int onto;
        QList<int> order; // the old positions, in their new order
    } cases[] = {
        {{0}, 3, -1, {1, 2, 0, 3}},    // first row below the third
        {{3}, 0, -1, {3, 0, 1, 2}},    // last row to the top
        {{0, 1}, 4, -1, {2, 3, 0, 1}}, // two rows to the end
        {{2}, -1, 0, {2, 0, 1, 3}},    // dropped onto the first row: before it
    };
    for (const auto& c : cases) {
        // Every case starts from A B C D again.
        const QList<RavloContentPatch> start = content.ravloContentPatchList();
        QList<QUuid> startIds;
        for (const RavloContentPatch& s : start) {
            startIds << s.id;
        }
        QModelIndexList indexes;
        for (int row : c.rows) {
            indexes << view.model()->index(row);
        }
        std::unique_ptr<QMimeData> mime(view.model()->mimeData(indexes));
        // Qt reports a drop onto an item as row -1 with that item as parent, and a drop between
        // items as a row number with an invalid parent. Both forms are built here.
        const QModelIndex parent = c.dropRow < 0 ? view.model()->index(c.onto) : QModelIndex();
        view.model()->dropMimeData(mime.get(), Qt::MoveAction, c.dropRow, 0, parent);
        QList<QUuid> expected;
        for (int old : c.order) {
            expected << startIds[old];
        }
        EXPECT_EQ(slotIds(), expected);
        const QList<RavloContentPatch>& now = content.ravloContentPatchList();
        for (qsizetype i = 0; i < now.size(); ++i) {
            // Bank and number belong to the position, not to the slot, so they must be recomputed
            // after a move: index 3 is bank 2, number 1, whichever slot lands there.
            EXPECT_EQ(now[i].bank, i / 3 + 1);
            EXPECT_EQ(now[i].number, i % 3 + 1);
            EXPECT_EQ(view.model()->index(int(i)).data(ContentListModel::PositionRole).toString(),
                      QStringLiteral("%1.%2").arg(i / 3 + 1).arg(i % 3 + 1));
        }
        // Back to A B C D for the next case.
        for (qsizetype target = 0; target < before.size(); ++target) {
            // Works from the front: all rows before target are already right, so the wanted slot
            // is at target or behind it and only ever moves forward. Its index is looked up anew
            // each time because the previous move shifted the rows.
            content.actionMove({slotIds().indexOf(before[target])}, target);
        }
        ASSERT_EQ(slotIds(), before);
    }
}

TEST_F(ContentPaneTest, LibraryPatchesDroppedOnTheListFillSlotsAndWarnAboutMixedVersions)
{
    importBank(4);
    const RavloPatch other = patchOfVersion(QStringLiteral("Other fw"), "2.0.0", 11);
    library.append(other, false, false, -1, std::nullopt);
    // Calls the model's drop method directly, with no mouse involved. The mime data lives on the
    // stack, as the model does not take ownership of it.
    auto dropAt = [&](const QByteArray& payload, int row, const QModelIndex& parent) {
        QMimeData mime;
        mime.setData(MimeTypes::transferablePatch, payload);
        view.model()->dropMimeData(&mime, Qt::CopyAction, row, 0, parent);
    };
    const QByteArray payload =
        TransferablePatch::listToJsonBytes({TransferablePatch::fromLibraryPatch(other)});
    const QList<QUuid> ids = slotIds();

    // Row 4 is the gap behind the last of four slots. There is no slot to overwrite there, and a
    // drop does not lengthen the list.
    dropAt(payload, 4, QModelIndex()); // after the last row: nothing
    EXPECT_EQ(slotIds(), ids);
    for (const RavloContentPatch& s : content.ravloContentPatchList()) {
        EXPECT_NE(s.patch.id, other.id);
    }
    EXPECT_FALSE(content.mixVersions());

    // A payload that cannot be parsed must leave the slot under it as it was.
    dropAt(QByteArrayLiteral("not json"), -1, view.model()->index(1));
    EXPECT_NE(content.ravloContentPatchList()[1].patch.id, other.id);

    dropAt(payload, -1, view.model()->index(1)); // onto the second row
    EXPECT_EQ(content.ravloContentPatchList()[1].patch.id, other.id);
    EXPECT_EQ(content.ravloContentPatchList()[1].bank, 1);
    EXPECT_EQ(content.ravloContentPatchList()[1].number, 2);
    EXPECT_EQ(slotIds(), ids) << "a drop overwrites, it never inserts";
    // The bank has version 1.2.3 and the dropped patch 2.0.0. The patch is placed all the same;
    // the flag only warns.
    EXPECT_TRUE(content.mixVersions());
    EXPECT_EQ(showing(RavloContentView::Alert::mixVersions), kMixVersions);
    ASSERT_TRUE(view.alert(RavloContentView::Alert::mixVersions)->press(QStringLiteral("OK")));
    EXPECT_FALSE(content.mixVersions());
    EXPECT_TRUE(view.exportButton()->isEnabled()) << "mixed versions do not block the export";

    dropAt(payload, 3, QModelIndex()); // between rows: before the fourth
    // The gap before the fourth row stands for that row itself, so the slot at index 3 is
    // overwritten.
    EXPECT_EQ(content.ravloContentPatchList()[3].patch.id, other.id);
}

TEST_F(ContentPaneTest, FilesDroppedFromAFileManagerImportTheFirstPresetFile)
{
    importBank(2);
    const QString text = dir.filePath(QStringLiteral("notes.txt"));
    {
        // The file object lives in a block of its own, so it is closed and its text flushed to
        // disk before the drop reads it.
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("just some notes");
    }
    auto dropFiles = [&](const QStringList& paths) {
        QMimeData mime;
        QList<QUrl> urls;
        for (const QString& p : paths) {
            urls << QUrl::fromLocalFile(p);
        }
        mime.setUrls(urls);
        // Local files are accepted while hovering, even the text file on its own; whether one of
        // them is a preset is settled only on the drop. Row -1 with an invalid parent is a drop on
        // the list as a whole.
        EXPECT_TRUE(view.model()->canDropMimeData(&mime, Qt::CopyAction, -1, -1, QModelIndex()));
        view.model()->dropMimeData(&mime, Qt::CopyAction, -1, -1, QModelIndex());
    };

    // The text file comes first and is passed over without an error, then the bank of 5 is taken
    // and the bank of 7 left alone.
    dropFiles({text, bank(5), bank(7)});
    EXPECT_EQ(content.ravloContentPatchList().size(), 5) << "the first preset file of the drop";
    EXPECT_FALSE(content.openError());

    // With no preset file in the drop there is nothing to fall back on, so the import alert shows.
    dropFiles({text});
    EXPECT_EQ(showing(RavloContentView::Alert::openError), kImportFailed);
    EXPECT_EQ(content.ravloContentPatchList().size(), 5) << "nothing else changes";

    QMimeData remote;
    remote.setUrls({QUrl(QStringLiteral("https://example.invalid/x.prst"))});
    // A remote address is turned away before the drop, although its name ends in .prst.
    EXPECT_FALSE(view.model()->canDropMimeData(&remote, Qt::CopyAction, -1, -1, QModelIndex()));
}
