// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ContentTestSupport.h"
#include "LibraryTestSupport.h"
#include "content/RavloContent.h"
#include "storage/FolderRevealer.h"
#include "ui/duplicates/DuplicatesWindow.h"
#include "ui/menu/AboutBox.h"
#include "ui/menu/DesktopFallback.h"
#include "ui/menu/Mnemonics.h"
#include "ui/menu/RavloLibraryManagerMenu.h"
#include "ui/menu/RecentBanks.h"
#include "ui/platform/WebPageOpener.h"
#include "ui/window/FocusedContent.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Command = RavloLibraryManagerMenu::Command;

// Takes the place of the browser: each address is kept in call order, so a test can read what the
// menu asked for while no page is opened.
class RecordingWeb : public WebPageOpener
{
public:
    bool openUrl(const QUrl& url) override
    {
        opened << url;
        // The address is recorded before the answer is given, so a refused call still shows up in
        // opened. Setting refuse plays a desktop without a browser.
        return !refuse;
    }
    QList<QUrl> opened;
    bool refuse = false;
};

// The same arrangement for the file manager: the folders asked for are kept in order, and refuse
// makes each call report failure.
class RecordingRevealer : public FolderRevealer
{
public:
    bool revealFolder(const QString& directory) override
    {
        revealed << directory;
        return !refuse;
    }
    QStringList revealed;
    bool refuse = false;
};

// The entries of a menu: titles, "-" for a separator, submenus as "title>" followed by their entries
// and "<".
QStringList entries(const QMenu* menu)
{
    // Builds one flat list by recursion, so a single comparison covers titles, order and nesting.
    // A submenu without entries still gives two items, its title with ">" and the closing "<".
    QStringList out;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) {
            out << QStringLiteral("-");
        } else if (a->menu()) {
            // The text is taken as it stands, with any "&" mark and any tab in it, so expected
            // lists must spell these out too.
            out << a->text() + QLatin1Char('>');
            out << entries(a->menu());
            out << QStringLiteral("<");
        } else {
            out << a->text();
        }
    }
    return out;
}

} // namespace

// Wires a real menu to a real library, preferences and storage, and replaces just what would leave
// the process: dialogs, browser and file manager answer from scripts. No content is focused at the
// start, so a test that needs one calls focusContent() first.
class MenuTest : public ::testing::Test
{
protected:
    // The preferences get their library folder before the storage is built on them, and the
    // storage exists before the menu takes a reference to it. The order of these steps follows
    // from that.
    MenuTest()
    {
        // The folder lies inside the temporary directory, so whatever a test saves there
        // disappears with the fixture.
        prefs.setLibraryDirectory(dir.path() + QStringLiteral("/lib"));
        storage = std::make_unique<LibraryStorageManager>(prefs, LocalFileSystem::shared());
        storage->setFolderRevealer(&revealer);
        // The last argument is what New Window calls. Here it just counts, so a test can tell that
        // the command ran without a second window being built.
        menu = std::make_unique<RavloLibraryManagerMenu>(web, focused, library, prefs, *storage, dialogs,
                                                         [this] { ++newWindows; });
        menu->populate(window.menuBar());
        window.resize(400, 300);
    }
    ~MenuTest() override
    {
        // The menu goes first, while everything it refers to is still alive. The wait then lets
        // pending saves finish before the members, the temporary directory among them, are
        // destroyed.
        menu.reset();
        storage->waitForPendingSaves();
    }

    QAction* action(Command c) const { return menu->action(c); }
    // Finds a menu by its title with the "&" marks removed, so the lookup works whether or not
    // letters have been assigned. A title that is not there gives nullptr.
    QMenu* topMenu(const QString& title) const
    {
        for (QAction* a : window.menuBar()->actions()) {
            if (a->menu() && a->text().remove(QLatin1Char('&')) == title) {
                return a->menu();
            }
        }
        return nullptr;
    }
    // A window with its content, focused as the menus see it.
    void focusContent()
    {
        // The content has to be tied to its window before the window is made the active one; from
        // then on focused.content() has something to return.
        focused.track(&window, &content);
        focused.activate(&window);
    }
    // Meant for an empty library: the final check compares the total count with the argument.
    // Called with 3 on a library that already holds 2, it would fail with 5 against 3.
    void fillLibrary(int count)
    {
        for (const RavloPatch& p : syntheticPatches(count)) {
            library.append(p, false, false, -1, std::nullopt);
        }
        ASSERT_EQ(library.count(), count);
    }

    // Members are destroyed in reverse order, so the directory outlives all the rest. The store
    // stands before the preferences that refer to it, for the same reason.
    QTemporaryDir dir;
    MemoryPreferencesStore store;
    LibraryManagerPreferences prefs{store};
    std::unique_ptr<LibraryStorageManager> storage;
    RecordingWeb web;
    RecordingRevealer revealer;
    ScriptedDialogs dialogs;
    RavloLibrary library;
    RavloContent content;
    FocusedContent focused;
    QMainWindow window;
    int newWindows = 0;
    // Declared last because it refers to many of the members above; even without the explicit
    // reset it would be the first to go.
    std::unique_ptr<RavloLibraryManagerMenu> menu;
};

// Compares whole menus rather than single entries, so an added, removed or moved entry fails here.
// The fixture's library is empty and no bank was used, which is why the Recent submenu shows its
// placeholder.
TEST_F(MenuTest, EveryEntryStandsInItsMenuInOrder)
{
    QStringList tops;
    for (QAction* a : window.menuBar()->actions()) {
        tops << a->text().remove(QLatin1Char('&'));
    }
    EXPECT_EQ(tops, (QStringList{"File", "Edit", "View", "Library", "Help"}));
    EXPECT_EQ(entries(topMenu("File")), (QStringList{"New Window",
                                                     "-",
                                                     "New Ravlo file",
                                                     "New &Bank from Collection>",
                                                     "<",
                                                     "Save Bank as Co&llection...",
                                                     "-",
                                                     "Import...",
                                                     "Open &Recent>",
                                                     "No recent banks",
                                                     "-",
                                                     "&Clear Menu",
                                                     "<",
                                                     "Export...",
                                                     "Tail bit (beta)>",
                                                     "Normal tail bit",
                                                     "Inverted tail bit",
                                                     "<",
                                                     "-",
                                                     "Close Window",
                                                     "Quit"}));
    // The key after the tab is part of the title: Qt draws it in the shortcut column, but it does
    // not make the action respond to that key.
    EXPECT_EQ(entries(topMenu("Edit")), (QStringList{"Undo", "Redo", "-", "Cut\tCtrl+X", "Copy\tCtrl+C",
                                                     "Paste\tCtrl+V", "-", "Rename\tF2"}));
    EXPECT_EQ(entries(topMenu("View")), (QStringList{"Sort ascend", "-", "Color scheme>", "System", "Light",
                                                     "Dark", "<", "-", "Show Checked Only"}));
    EXPECT_EQ(entries(topMenu("Library")),
              (QStringList{"Show library folder", "-", "Import Folder...", "Restore from Backup...",
                           "Changes Made Elsewhere...", "-", "Export One Patch", "-", "Set as Default Patch",
                           "Duplicate Patch", "Find Similar Patches", "Find Duplicates...", "Select All", "-",
                           "Add to &Collection>", "<", "Remove from Collec&tion", "-", "Delete patch"}));
    EXPECT_EQ(entries(topMenu("Help")), (QStringList{QStringLiteral("Send Mon€y to $upport Development"),
                                                     "Online help", "-", "About Ravlo Library Manager"}));

    // An empty QKeySequence states that the entry has no shortcut, so giving one to such an entry
    // fails just as changing an existing one does.
    const struct
    {
        Command command;
        QKeySequence shortcut;
    } shortcuts[] = {
        {Command::newWindow, QKeySequence(Qt::CTRL | Qt::Key_N)},
        {Command::newFile, QKeySequence()},
        {Command::importFile, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {Command::exportFile, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {Command::normalTailBit, QKeySequence()},
        {Command::sort, QKeySequence()},
        {Command::schemeDark, QKeySequence()},
        {Command::showLibraryFolder, QKeySequence()},
        {Command::exportOnePatch, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {Command::setDefaultPatch, QKeySequence(Qt::CTRL | Qt::Key_Return)},
        {Command::duplicatePatch, QKeySequence(Qt::CTRL | Qt::Key_D)},
        {Command::findSimilar, QKeySequence(Qt::CTRL | Qt::Key_F)},
        {Command::selectAll, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A)},
        {Command::deletePatch, QKeySequence(Qt::CTRL | Qt::Key_Delete)},
        {Command::donate, QKeySequence()},
        {Command::onlineHelp, QKeySequence(Qt::Key_F1)},
    };
    for (const auto& s : shortcuts) {
        EXPECT_EQ(action(s.command)->shortcut(), s.shortcut) << action(s.command)->text().toStdString();
    }
}

// Runs the same commands in two phases, first with no focused content and then with an empty one,
// to separate what depends on a content from what depends on its patches.
TEST_F(MenuTest, WithoutAFocusedContentTheContentCommandsAreOff)
{
    EXPECT_EQ(focused.content(), nullptr);
    for (Command c :
         {Command::newFile, Command::exportFile, Command::normalTailBit, Command::invertedTailBit}) {
        EXPECT_FALSE(action(c)->isEnabled()) << action(c)->text().toStdString();
    }
    const QList<QAction*> fileEntries = topMenu("File")->actions();
    // The submenu's own action has no Command in use here, so it is looked up by its title among
    // the entries of File.
    const auto tailBit = std::find_if(fileEntries.cbegin(), fileEntries.cend(), [](const QAction* a) {
        return a->text() == QStringLiteral("Tail bit (beta)");
    });
    ASSERT_NE(tailBit, fileEntries.cend());
    EXPECT_FALSE((*tailBit)->isEnabled()) << "the Tail bit submenu";
    // Import... stays enabled without a content, unlike its neighbours, so the trigger below has
    // to prove that choosing it has no effect.
    EXPECT_TRUE(action(Command::importFile)->isEnabled());
    // The answer is set before the first trigger so that a dialog, if one came up, would succeed
    // and leave its title behind. The same answer serves the second trigger further down, which
    // then loads the 3 patches.
    dialogs.openAnswer = writeBank(dir.filePath(QStringLiteral("b.prst")), 3);
    action(Command::importFile)->trigger();
    EXPECT_TRUE(dialogs.openTitles.isEmpty()) << "Import... does nothing without a content";
    for (Command c : {Command::sort, Command::schemeSystem, Command::schemeLight, Command::schemeDark,
                      Command::showLibraryFolder, Command::donate, Command::onlineHelp, Command::newWindow}) {
        EXPECT_TRUE(action(c)->isEnabled()) << action(c)->text().toStdString();
    }

    focusContent();
    EXPECT_TRUE(action(Command::newFile)->isEnabled());
    EXPECT_TRUE(action(Command::normalTailBit)->isEnabled());
    // Position 6 is Import...: New Window, separator, New Ravlo file, the collection submenu, Save
    // Bank, separator, Import. Separators count, the contents of a submenu do not.
    EXPECT_TRUE(topMenu("File")->actions()[6]->isEnabled());
    // A focused content is not enough for Export...; it must also hold patches.
    EXPECT_FALSE(action(Command::exportFile)->isEnabled()) << "an empty content";
    action(Command::importFile)->trigger();
    EXPECT_EQ(content.ravloContentPatchList().size(), 3);
    EXPECT_TRUE(action(Command::exportFile)->isEnabled()) << "follows the content at once";
}

// Walks one command through its three outcomes in turn: a written file, a cancelled dialog and a
// path that cannot be written. Only the last may raise the content's error flag.
TEST_F(MenuTest, ExportWritesAtOnceWithoutDisclaimerForAnySlotCount)
{
    focusContent();
    content.openPresetFile(writeBank(dir.filePath(QStringLiteral("b.prst")), 4));
    const QString target = dir.filePath(QStringLiteral("out.prst"));
    dialogs.saveAnswer = target;
    action(Command::exportFile)->trigger();
    ASSERT_EQ(dialogs.saveCalls.size(), 1);
    EXPECT_EQ(dialogs.saveCalls[0].first, QStringLiteral("Save patches list"));
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_FALSE(content.saveError());

    // A dialog without an answer stands for Cancel.
    dialogs.saveAnswer.reset();
    action(Command::exportFile)->trigger();
    EXPECT_FALSE(content.saveError()) << "a cancel is no failure";
    // The folder "missing" is never created, so the write has to fail. The detail then starts with
    // the chosen path on a line of its own, ahead of the reason.
    dialogs.saveAnswer = dir.filePath(QStringLiteral("missing/out.prst"));
    action(Command::exportFile)->trigger();
    EXPECT_TRUE(content.saveError());
    EXPECT_TRUE(content.saveErrorDetail().startsWith(*dialogs.saveAnswer + QLatin1Char('\n')));
}

// New Ravlo file depends on the library's default patch. Without one the content stays empty and
// raises selectDefault; with one, the whole bank is filled.
TEST_F(MenuTest, NewRavloFileFillsFromTheDefaultPatchOrRaisesTheAlertFlag)
{
    focusContent();
    fillLibrary(2);
    action(Command::newFile)->trigger();
    EXPECT_TRUE(content.selectDefault());
    EXPECT_TRUE(content.ravloContentPatchList().isEmpty());
    // Lowered by hand, so that the check after the second trigger is not confused by the flag the
    // first one raised.
    content.setSelectDefault(false);

    const RavloPatch chosen = library.patches()[1];
    library.setDefaultPatch(chosen.id, *storage);
    action(Command::newFile)->trigger();
    EXPECT_FALSE(content.selectDefault());
    ASSERT_EQ(content.ravloContentPatchList().size(), 99);
    // Index 98 is the last of the 99 slots, so a fill that stopped early or left other patches at
    // the end would show here.
    EXPECT_EQ(content.ravloContentPatchList()[98].patch.id, chosen.id);
}

// Each row sets up a library and lists which entries must then be enabled. The menu is never
// opened in between, so the entries have to follow the library's changes by themselves.
TEST_F(MenuTest, LibraryEntriesFollowCountSelectionAndChecks)
{
    // The first four fields describe the setup, the rest the expected result. The name is printed
    // on failure, since all rows run in one test.
    struct State
    {
        const char* name;
        int patches;
        bool select;
        bool checkOne;
        bool exportOne, setDefault, duplicate, findSimilar, selectAll, deleteEntry;
        const char* deleteTitle;
    };
    // Two rules are easiest to read from the rows: Find Similar needs a second patch to compare
    // with, so it is off for one selected patch and on for two; and a single checked patch is
    // enough to enable deleting and turn its title plural, even with nothing selected.
    const State states[] = {
        {"empty library", 0, false, false, false, false, false, false, false, false, "Delete patch"},
        {"empty patch selected", 0, true, false, false, false, false, false, false, false, "Delete patch"},
        {"one patch, none selected", 1, false, false, false, false, false, false, true, false,
         "Delete patch"},
        {"one patch selected", 1, true, false, true, true, true, false, true, true, "Delete patch"},
        {"two patches selected", 2, true, false, true, true, true, true, true, true, "Delete patch"},
        {"two patches, one checked", 2, false, true, false, false, false, false, true, true,
         "Delete patches"},
    };
    for (const State& s : states) {
        RavloLibrary fresh;
        // fillLibrary() counts from zero, and a row without a selection must not see one left by
        // the row before, so every row starts from a new library.
        library.replaceWith(std::move(fresh));
        fillLibrary(s.patches);
        if (s.select) {
            library.setSelection(library.patches().constFirst().id);
        }
        if (s.checkOne) {
            library.setMultiSelection(library.patches().constLast().id, true);
        }
        EXPECT_EQ(action(Command::exportOnePatch)->isEnabled(), s.exportOne) << s.name;
        EXPECT_EQ(action(Command::setDefaultPatch)->isEnabled(), s.setDefault) << s.name;
        EXPECT_EQ(action(Command::duplicatePatch)->isEnabled(), s.duplicate) << s.name;
        EXPECT_EQ(action(Command::findSimilar)->isEnabled(), s.findSimilar) << s.name;
        EXPECT_EQ(action(Command::selectAll)->isEnabled(), s.selectAll) << s.name;
        EXPECT_EQ(action(Command::deletePatch)->isEnabled(), s.deleteEntry) << s.name;
        EXPECT_EQ(action(Command::deletePatch)->text(), QString::fromLatin1(s.deleteTitle)) << s.name;
        EXPECT_TRUE(action(Command::showLibraryFolder)->isEnabled()) << s.name;
    }
}

// The commands run one after another on the same library, and later steps rely on earlier ones:
// the duplicate made here is what Find Similar finds, and it brings the count to 4.
TEST_F(MenuTest, LibraryCommandsActOnTheSelectedPatch)
{
    fillLibrary(3);
    // A copy, not a reference, because the library's list changes further down.
    const RavloPatch second = library.patches()[1];
    library.setSelection(second.id);

    action(Command::setDefaultPatch)->trigger();
    EXPECT_EQ(library.defaultPatch(), second.id);

    action(Command::duplicatePatch)->trigger();
    ASSERT_EQ(library.count(), 4);
    // The copy goes to the end of the list, under the first 13 characters of the old name plus
    // "-1". The result is never longer than 15 characters: a name of 16 loses its last 3 before
    // the suffix is added.
    EXPECT_EQ(library.patches().constLast().name, second.name.left(13) + QStringLiteral("-1"));

    // The command just raises a question; the count of 4 shows that nothing is removed until it is
    // answered.
    action(Command::deletePatch)->trigger();
    EXPECT_TRUE(library.deleteConfirm()) << "the library pane asks, then deletes";
    EXPECT_EQ(library.count(), 4);

    action(Command::findSimilar)->trigger();
    EXPECT_TRUE(library.isMultiSel());
    EXPECT_TRUE(library.multiSelections().isChecked(second.id));
    // The duplicate has the same sound under another name.
    EXPECT_TRUE(library.multiSelections().isChecked(library.patches().constLast().id));
    // A patch with another sound stays unchecked, so the command does more than check the whole
    // list.
    EXPECT_FALSE(library.multiSelections().isChecked(library.patches()[0].id));
    EXPECT_EQ(action(Command::deletePatch)->text(), QStringLiteral("Delete patches"));

    // Mode and checks are both cleared, so the four checks counted next come from Select All
    // alone.
    library.setIsMultiSel(false);
    library.setMultiSelections(MultiSelections{});
    action(Command::selectAll)->trigger();
    EXPECT_TRUE(library.isMultiSel());
    EXPECT_EQ(library.multiSelections().count(true), 4);
    for (const RavloPatch& p : library.patches()) {
        EXPECT_TRUE(library.multiSelections().isChecked(p.id));
    }
    EXPECT_EQ(action(Command::deletePatch)->text(), QStringLiteral("Delete patches"));
    // A multi-selection drop turns the mode off but leaves the checks: the title keeps the plural.
    library.setIsMultiSel(false);
    EXPECT_EQ(action(Command::deletePatch)->text(), QStringLiteral("Delete patches"));

    action(Command::showLibraryFolder)->trigger();
    EXPECT_EQ(revealer.revealed, QStringList{storage->libDirectory()});
}

// The title moves on with every use of the command and repeats after three. The fourth expected
// title equals the first, which proves that the cycle closes.
TEST_F(MenuTest, SortTitleCyclesWithEachSort)
{
    fillLibrary(3);
    const char* titles[] = {"Sort previous", "Sort descend", "Sort ascend", "Sort previous"};
    EXPECT_EQ(action(Command::sort)->text(), QStringLiteral("Sort ascend"));
    for (const char* title : titles) {
        action(Command::sort)->trigger();
        EXPECT_EQ(action(Command::sort)->text(), QString::fromLatin1(title));
    }
}

// Follows one choice through the preference, the number kept in the store and the check mark in
// the menu.
TEST_F(MenuTest, ColorSchemeChoiceIsStoredAndChecked)
{
    const struct
    {
        Command command;
        PrefColors value;
        // The numbers are what lands in the store, so they are checked apart from the enum:
        // reordering it would otherwise change the meaning of settings already saved.
        int stored;
    } cases[] = {{Command::schemeDark, PrefColors::prefdark, 1},
                 {Command::schemeLight, PrefColors::preflight, 2},
                 {Command::schemeSystem, PrefColors::prefsystem, 0}};
    // System is checked at the start and therefore comes last in the table; each trigger then
    // makes a real change.
    EXPECT_TRUE(action(Command::schemeSystem)->isChecked());
    for (const auto& c : cases) {
        action(c.command)->trigger();
        EXPECT_EQ(prefs.colorScheme(), c.value);
        EXPECT_EQ(store.value(QStringLiteral("colorScheme")).toInt(), c.stored);
        EXPECT_TRUE(action(c.command)->isChecked());
    }
    prefs.setColorScheme(PrefColors::prefdark); // changed elsewhere: the check follows
    EXPECT_TRUE(action(Command::schemeDark)->isChecked());
    // The scheme chosen last through the menu loses its check, so only one of the two is marked.
    EXPECT_FALSE(action(Command::schemeSystem)->isChecked());
}

// The choice must reach the focused content and be reported by the menu as well, and the check
// mark has to agree with both.
TEST_F(MenuTest, TailBitChoiceGoesToTheFocusedContent)
{
    focusContent();
    EXPECT_TRUE(action(Command::normalTailBit)->isChecked());
    action(Command::invertedTailBit)->trigger();
    EXPECT_TRUE(content.inverseTailBit());
    EXPECT_TRUE(menu->inverseTailBit());
    EXPECT_TRUE(action(Command::invertedTailBit)->isChecked());
    action(Command::normalTailBit)->trigger();
    EXPECT_FALSE(content.inverseTailBit());
}

// The help address is written to the store after the menu was built, so the menu must read it when
// the entry is chosen. The donation address is left at its default.
TEST_F(MenuTest, HelpEntriesOpenTheConfiguredPages)
{
    store.setValue(QStringLiteral("helpUrl"), QStringLiteral("https://help.example.invalid/guide"));
    action(Command::onlineHelp)->trigger();
    action(Command::donate)->trigger();
    ASSERT_EQ(web.opened.size(), 2);
    EXPECT_EQ(web.opened[0], QUrl(QStringLiteral("https://help.example.invalid/guide")));
    EXPECT_EQ(prefs.donationUrl(), LibraryManagerPreferences::defaultDonationUrl());
    const QUrl installed(prefs.donationUrl());
    // The default donation address names a file on this machine, which exists only where the guide
    // is installed. The test accepts either situation and checks the one it finds.
    if (QFileInfo::exists(installed.toLocalFile())) {
        EXPECT_EQ(web.opened[1], installed);
    } else {
        // Run from the build tree: the guide rendered there, at the same section.
        EXPECT_EQ(web.opened[1], DesktopFallback::guideUrl(installed));
        EXPECT_EQ(web.opened[1].fragment(), installed.fragment());
        // If neither guide exists, the fallback has to hand back the installed address unchanged.
        EXPECT_TRUE(QFileInfo::exists(web.opened[1].toLocalFile()) || web.opened[1] == installed);
    }
}

// Both helpers record the request but report failure, so the menu has to tell the user the address
// or the folder in a message box instead.
TEST_F(MenuTest, WithoutABrowserOrFileManagerAWindowSaysWhereThePageOrFolderIs)
{
    web.refuse = true;
    revealer.refuse = true;
    focusContent();
    store.setValue(QStringLiteral("helpUrl"), QStringLiteral("https://help.example.invalid/guide"));
    for (Command command : {Command::onlineHelp, Command::showLibraryFolder}) {
        action(command)->trigger();
        // The box is found by its object name as a child of the window, so this also checks which
        // window it belongs to.
        QMessageBox* box = window.findChild<QMessageBox*>(QStringLiteral("desktopFallbackNotice"));
        ASSERT_NE(box, nullptr) << int(command);
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Ravlo Library Manager"));
        EXPECT_EQ(box->informativeText(),
                  command == Command::onlineHelp
                      ? QStringLiteral("https://help.example.invalid/guide")
                      : QStringLiteral("The library is in ") + storage->libDirectory());
        box->close();
        // Deferred deletions wait for the event loop, which does not run here. Delivering them by
        // hand removes the closed box, so the next round cannot find it in place of its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Needs no focused content, since it works on the library's selection. As with the bank export,
// success, cancel and failure are tried in turn, but the error belongs to the storage.
TEST_F(MenuTest, ExportOnePatchWritesTheSelectedPatchOrRaisesTheWriteError)
{
    fillLibrary(2);
    library.setSelection(library.patches()[0].id);
    const QString target = dir.filePath(QStringLiteral("one.prst"));
    dialogs.saveAnswer = target;
    action(Command::exportOnePatch)->trigger();
    ASSERT_EQ(dialogs.saveCalls.size(), 1);
    EXPECT_EQ(dialogs.saveCalls[0].first, QStringLiteral("Save patch"));
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_FALSE(storage->writeError());

    dialogs.saveAnswer.reset();
    action(Command::exportOnePatch)->trigger();
    EXPECT_FALSE(storage->writeError()) << "a cancelled dialog is the user's choice, no failure";

    // Here the full detail is compared: the file's path, a line break, then a sentence naming the
    // absent folder, which is the path without "/one.prst".
    const QString nowhere = dir.filePath(QStringLiteral("missing/one.prst"));
    dialogs.saveAnswer = nowhere;
    action(Command::exportOnePatch)->trigger();
    EXPECT_TRUE(storage->writeError());
    EXPECT_EQ(
        storage->writeErrorDetail(),
        nowhere +
            QStringLiteral("\nThe folder %1 does not exist.").arg(dir.filePath(QStringLiteral("missing"))));
    storage->setWriteError(false);
    EXPECT_EQ(storage->writeErrorDetail(), QString()) << "lowering the flag forgets its detail";
}

// Sends real key presses, because triggering the action directly would bypass the shortcut
// handling under test.
TEST_F(MenuTest, ADisabledEntryIgnoresItsShortcut)
{
    fillLibrary(2);
    window.show();
    QApplication::setActiveWindow(&window);
    // Qt passes shortcuts only to an active window, so without this wait the key presses could be
    // lost and the first check would pass for the wrong reason.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(library.count(), 2) << "no selection: Duplicate is off";
    // The selection enables the entry, and the same keys now add one patch, taking the count from
    // 2 to 3.
    library.setSelection(library.patches()[0].id);
    QTest::keyClick(&window, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(library.count(), 3);
    QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(newWindows, 1);
}

// The pointer from duplicatesWindow() follows the window's life: null before the first use,
// unchanged when the command runs again, and null once the closed window is deleted.
TEST_F(MenuTest, FindDuplicatesOpensOneWindowForTheApplication)
{
    EXPECT_EQ(menu->duplicatesWindow(), nullptr);
    action(Command::findDuplicates)->trigger();
    DuplicatesWindow* first = menu->duplicatesWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    action(Command::findDuplicates)->trigger();
    EXPECT_EQ(menu->duplicatesWindow(), first) << "opened again, the same window comes forward";
    first->close();
    // Closing merely schedules the deletion; it is carried out here so that the pointer can be
    // checked right away.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(menu->duplicatesWindow(), nullptr);
}

// "Send Mon€y to $upport Development" is spelt out letter by letter: a screen reader gets words,
// the menu keeps the title, and the entry still does what it does when pressed through the bus.
TEST_F(MenuTest, TheDonationEntryHasASpokenNameBesideItsTitle)
{
    QMenu* help = topMenu(QStringLiteral("Help"));
    ASSERT_NE(help, nullptr);
    // The menu is really shown, because the entry's rectangle and the closing of the menu after
    // the press are checked below.
    help->popup(QPoint(0, 0));
    QAccessibleInterface* menuFace = QAccessible::queryAccessibleInterface(help);
    ASSERT_NE(menuFace, nullptr);
    QAccessibleInterface* donate = nullptr;
    QStringList spoken;
    for (int i = 0; i < menuFace->childCount(); ++i) {
        QAccessibleInterface* child = menuFace->child(i);
        spoken << child->text(QAccessible::Name);
        // The entry is recognised by the action behind it, not by its name, since the name is what
        // is being tested. The loop goes on to the end to collect the names of all entries.
        if (child->object() == action(Command::donate)) {
            donate = child;
        }
    }
    ASSERT_NE(donate, nullptr);
    EXPECT_EQ(donate->text(QAccessible::Name), QStringLiteral("Send money to support development"));
    EXPECT_EQ(donate->role(), QAccessible::MenuItem);
    EXPECT_EQ(donate->parent()->object(), help);
    EXPECT_FALSE(donate->state().disabled);
    EXPECT_TRUE(donate->rect().isValid());
    EXPECT_EQ(QString(action(Command::donate)->text()).remove(QLatin1Char('&')),
              QStringLiteral("Send Mon€y to $upport Development"))
        << "the title stays";
    EXPECT_TRUE(spoken.contains(QStringLiteral("Online help"))) << "the other entries keep their own";
    QAccessibleActionInterface* press = donate->actionInterface();
    ASSERT_NE(press, nullptr);
    // Pressing through the accessibility interface must do the same as a click: open one page and
    // close the menu.
    press->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(web.opened.size(), 1);
    EXPECT_FALSE(help->isVisible());
}

// Every entry of every menu, not only the menus, gets a letter of its own among its siblings, and
// an entry whose title follows the models keeps its letter.
TEST_F(MenuTest, EveryEntryGetsALetterOfItsOwnThatItKeeps)
{
    fillLibrary(3);
    Mnemonics::assign(window.menuBar());
    // A std::function, because the lambda calls itself for submenus. Each call starts its own list
    // of letters, so a letter has to be unique within one menu but may return in another.
    std::function<void(const QMenu*)> check = [&check](const QMenu* menu) {
        QString letters;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator()) {
                continue;
            }
            const QChar letter = Mnemonics::marked(a->text());
            EXPECT_FALSE(letter.isNull()) << a->text().toStdString();
            // Compared in lower case, since a menu letter works without regard to case: "S" and
            // "s" would clash.
            EXPECT_FALSE(letters.contains(letter.toLower())) << a->text().toStdString();
            letters += letter.toLower();
            if (a->menu()) {
                check(a->menu());
            }
        }
    };
    for (QAction* top : window.menuBar()->actions()) {
        SCOPED_TRACE(top->text().toStdString());
        check(top->menu());
    }
    QAction* sort = action(Command::sort);
    const QChar letter = Mnemonics::marked(sort->text());
    // Sorting changes the title from "Sort ascend" to "Sort previous"; the new title must carry
    // the letter the old one had.
    sort->trigger();
    EXPECT_EQ(QString(sort->text()).remove(QLatin1Char('&')), QStringLiteral("Sort previous"));
    EXPECT_EQ(Mnemonics::marked(sort->text()), letter);
    EXPECT_EQ(QString(action(Command::donate)->text()).remove(QLatin1Char('&')),
              QStringLiteral("Send Mon€y to $upport Development"))
        << "the titles read as before";
}

// Help ▸ About names the program and its version, its copyright and licence, and the library's
// folder on this machine.
TEST_F(MenuTest, AboutSaysWhatTheProgramIsAndWhereTheLibraryLives)
{
    // The version belongs to the whole process, so the old one is kept and put back at the end for
    // the tests that follow.
    const QString version = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QStringLiteral("0.1.0"));
    window.show();
    focusContent();
    action(Command::about)->trigger();
    auto* box = window.findChild<QMessageBox*>(QStringLiteral("aboutBox"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->windowTitle(), QStringLiteral("About Ravlo Library Manager"));
    const QString text = box->text();
    for (const QString& part : {QStringLiteral("Ravlo Library Manager 0.1.0"),
                                QStringLiteral("GNU General Public License, version 3"),
                                QStringLiteral("Copyright \u00a9 2026 Ravlo Library Manager developers"),
                                QDir::toNativeSeparators(storage->libDirectory())}) {
        EXPECT_TRUE(text.contains(part)) << part.toStdString();
    }
    box->button(QMessageBox::Close)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The box has to be gone after Close and the delivered deletion, not just hidden.
    EXPECT_EQ(window.findChild<QMessageBox*>(QStringLiteral("aboutBox")), nullptr);
    QCoreApplication::setApplicationVersion(version);
    // A folder name with markup in it is shown as it is, not read as markup.
    EXPECT_TRUE(AboutBox::text(QStringLiteral("1"), QStringLiteral("/tmp/<b>lib"))
                    .contains(QStringLiteral("&lt;b&gt;lib")));
}

// File ▸ Open Recent: the last ten banks, newest first; a choice imports into the focused window,
// a bank gone from the disk leaves the list with a word in the status bar, Clear Menu empties it.
TEST_F(MenuTest, OpenRecentListsTheLastTenBanksAndDropsOnesThatAreGone)
{
    // The list of recent banks is shared by the process, so it is pointed at this fixture's store
    // for the length of the test.
    RecentBanks::setStore(&store);
    focusContent();
    QStringList written;
    for (int i = 0; i < 12; ++i) {
        // Banks with an even number get 3 patches, odd ones 4. This tells later whether the right
        // file was loaded: bank11 must give 4.
        written << writeBank(dir.filePath(QStringLiteral("bank%1.prst").arg(i)), 3 + i % 2);
        RecentBanks::instance().add(written.constLast());
    }
    // After twelve additions the list runs from bank11 down to bank2. Adding bank5 again moves it
    // up, giving 5, 11, 10, 9, 8, 7, 6, 4, 3, 2.
    RecentBanks::instance().add(written.at(5)); // used again: to the top, not twice
    auto* recent = window.findChild<QMenu*>(QStringLiteral("openRecentMenu"));
    ASSERT_NE(recent, nullptr);
    // The submenu is filled when it is about to be shown. Sending the signal by hand refreshes it
    // without putting it on the screen, and this is repeated before each later look at its
    // entries.
    emit recent->aboutToShow();
    QStringList shown = entries(recent);
    // Ten banks, a separator and Clear Menu make 12.
    ASSERT_EQ(shown.size(), 12) << shown.join(u'|').toStdString();
    EXPECT_EQ(shown.at(0), QStringLiteral("&1 bank5.prst"));
    EXPECT_EQ(shown.at(1), QStringLiteral("&2 bank11.prst"));
    // The tenth entry is marked on its 0, because the digits 1 to 9 are taken by the entries above
    // it.
    EXPECT_EQ(shown.at(9), QStringLiteral("1&0 bank2.prst")) << "bank0 and bank1 fell off the end";
    EXPECT_EQ(shown.at(10), QStringLiteral("-"));
    EXPECT_EQ(shown.at(11), QStringLiteral("&Clear Menu"));

    recent->actions().at(1)->trigger();
    EXPECT_EQ(content.fileName(), written.at(11));
    EXPECT_EQ(content.ravloContentPatchList().size(), 4);

    // Deleting the file does not change the list by itself. The entry is still offered at position
    // 2 and is dropped only when it is chosen and the file turns out to be gone.
    ASSERT_TRUE(QFile::remove(written.at(10)));
    emit recent->aboutToShow();
    ASSERT_EQ(recent->actions().at(2)->text(), QStringLiteral("&3 bank10.prst"));
    recent->actions().at(2)->trigger();
    emit recent->aboutToShow();
    shown = entries(recent);
    EXPECT_FALSE(shown.join(u'|').contains(QStringLiteral("bank10.prst"))) << "a bank that is gone leaves";
    EXPECT_TRUE(window.statusBar()->currentMessage().contains(QStringLiteral("no longer there")));

    // Clear Menu is the last entry and stays in the emptied list, below the placeholder.
    recent->actions().constLast()->trigger();
    emit recent->aboutToShow();
    EXPECT_EQ(entries(recent), (QStringList{"No recent banks", "-", "&Clear Menu"}));
    // The store dies with the fixture while the shared list lives on, so the link between them has
    // to be cut here.
    RecentBanks::setStore(nullptr);
}
