// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/menu/RavloLibraryManagerMenu.h"

#include "content/FileDialogs.h"
#include "content/FileOutcome.h"
#include "content/PatchFileHandler.h"
#include "content/RavloContent.h"
#include "library/RavloLibrary.h"
#include "storage/LibraryManagerPreferences.h"
#include "storage/LibraryStorageManager.h"
#include "ui/backup/LibraryRestore.h"
#include "ui/collections/CollectionMenuEntries.h"
#include "ui/duplicates/DuplicatesWindow.h"
#include "ui/history/ContentUndoStack.h"
#include "ui/history/EditMenu.h"
#include "ui/history/LibraryUndoStack.h"
#include "ui/history/UnsavedBanks.h"
#include "ui/layout/ScreenFit.h"
#include "ui/library/LibraryFolderImport.h"
#include "ui/library/RavloLibraryView.h"
#include "ui/menu/AboutBox.h"
#include "ui/menu/DesktopFallback.h"
#include "ui/menu/Mnemonics.h"
#include "ui/menu/RecentBanks.h"
#include "ui/platform/Shortcuts.h"
#include "ui/platform/SpokenMenuEntry.h"
#include "ui/platform/WebPageOpener.h"
#include "ui/sync/ChangesElsewhere.h"
#include "ui/window/FocusedContent.h"
#include "ui/window/WindowFeedback.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QUrl>

using Command = RavloLibraryManagerMenu::Command;

// Creates the program's menu commands and keeps their titles, checks and enabled states in step
// with the library, the preferences and the focused content. The constructor makes the actions and
// connects them; populate() then places these same actions in a menu bar. A triggered action works
// on the content, pane or selection that is current at that moment, and changes to banks and
// patches pass through an undo stack where the handlers record them. Signals from the library, the
// preferences and the focus lead to update(), which reads the whole state afresh instead of
// tracking single changes.
RavloLibraryManagerMenu::RavloLibraryManagerMenu(WebPageOpener& openURL, FocusedContent& focused,
                                                 RavloLibrary& library,
                                                 LibraryManagerPreferences& preferences,
                                                 LibraryStorageManager& storage, FileDialogs& dialogs,
                                                 std::function<void()> newWindow, QObject* parent)
    : QObject(parent), m_openURL(openURL), m_focused(focused), m_library(library), m_preferences(preferences),
      m_storage(storage), m_dialogs(dialogs), m_newWindow(std::move(newWindow))
{
    // File
    make(Command::newWindow, QCoreApplication::translate("RavloLibraryManagerMenu", "New Window"))
        ->setShortcut(Shortcuts::newWindow());
    make(Command::newFile, QCoreApplication::translate("RavloLibraryManagerMenu", "New Ravlo file"));
    make(Command::importFile, QCoreApplication::translate("RavloLibraryManagerMenu", "Import..."))
        ->setShortcut(Shortcuts::importFile());
    make(Command::exportFile, QCoreApplication::translate("RavloLibraryManagerMenu", "Export..."))
        ->setShortcut(Shortcuts::exportFile());
    // An action group is exclusive by default: checking one of the two entries unchecks the other,
    // and clicking the checked one leaves it checked.
    m_tailBitGroup = new QActionGroup(this);
    for (Command c : {Command::normalTailBit, Command::invertedTailBit}) {
        QAction* a =
            make(c, c == Command::normalTailBit
                        ? QCoreApplication::translate("RavloLibraryManagerMenu", "Normal tail bit")
                        : QCoreApplication::translate("RavloLibraryManagerMenu", "Inverted tail bit"));
        a->setCheckable(true);
        m_tailBitGroup->addAction(a);
    }
    action(Command::normalTailBit)->setChecked(true);
    make(Command::closeWindow, QCoreApplication::translate("RavloLibraryManagerMenu", "Close Window"))
        ->setShortcut(QKeySequence::Close);
    make(Command::quit, QCoreApplication::translate("RavloLibraryManagerMenu", "Quit"))
        ->setShortcut(QKeySequence::Quit);
    // View
    make(Command::sort, sortTitle(0));
    m_schemeGroup = new QActionGroup(this);
    for (Command c : {Command::schemeSystem, Command::schemeLight, Command::schemeDark}) {
        QAction* a = make(
            c, c == Command::schemeSystem  ? QCoreApplication::translate("RavloLibraryManagerMenu", "System")
               : c == Command::schemeLight ? QCoreApplication::translate("RavloLibraryManagerMenu", "Light")
                                           : QCoreApplication::translate("RavloLibraryManagerMenu", "Dark"));
        a->setCheckable(true);
        m_schemeGroup->addAction(a);
    }
    make(Command::showCheckedOnly,
         QCoreApplication::translate("RavloLibraryManagerMenu", "Show Checked Only"))
        ->setCheckable(true);
    // Library
    make(Command::showLibraryFolder,
         QCoreApplication::translate("RavloLibraryManagerMenu", "Show library folder"));
    make(Command::exportOnePatch, QCoreApplication::translate("RavloLibraryManagerMenu", "Export One Patch"))
        ->setShortcut(Shortcuts::exportOnePatch());
    make(Command::setDefaultPatch,
         QCoreApplication::translate("RavloLibraryManagerMenu", "Set as Default Patch"))
        ->setShortcut(Shortcuts::setDefaultPatch());
    make(Command::duplicatePatch, QCoreApplication::translate("RavloLibraryManagerMenu", "Duplicate Patch"))
        ->setShortcut(Shortcuts::duplicatePatch());
    make(Command::findSimilar, QCoreApplication::translate("RavloLibraryManagerMenu", "Find Similar Patches"))
        ->setShortcut(Shortcuts::findSimilar());
    make(Command::findDuplicates,
         QCoreApplication::translate("RavloLibraryManagerMenu", "Find Duplicates..."));
    make(Command::selectAll, QCoreApplication::translate("RavloLibraryManagerMenu", "Select All"))
        ->setShortcut(Shortcuts::selectAll());
    make(Command::deletePatch, QCoreApplication::translate("RavloLibraryManagerMenu", "Delete patch"))
        ->setShortcut(Shortcuts::deletePatch());
    make(Command::importFolder, QCoreApplication::translate("RavloLibraryManagerMenu", "Import Folder..."));
    make(Command::restoreBackup,
         QCoreApplication::translate("RavloLibraryManagerMenu", "Restore from Backup..."));
    // Help
    make(Command::donate,
         QCoreApplication::translate("RavloLibraryManagerMenu", "Send Mon€y to $upport Development"));
    // The title uses currency signs as letters, which a screen reader would not read as words, so
    // the entry gets a plain spoken name.
    SpokenMenuEntry::name(
        action(Command::donate),
        QCoreApplication::translate("RavloLibraryManagerMenu", "Send money to support development"));
    make(Command::onlineHelp, QCoreApplication::translate("RavloLibraryManagerMenu", "Online help"))
        ->setShortcut(QKeySequence(Qt::Key_F1));
    make(Command::about,
         QCoreApplication::translate("RavloLibraryManagerMenu", "About Ravlo Library Manager"));

    connect(action(Command::newWindow), &QAction::triggered, this, [this] {
        if (m_newWindow) {
            m_newWindow();
        }
    });
    connect(action(Command::newFile), &QAction::triggered, this, &RavloLibraryManagerMenu::newFile);
    connect(action(Command::importFile), &QAction::triggered, this, [this] {
        // The content is looked up when the command runs, not when it is connected, so the import
        // goes to the window focused by then. Without a content the command does nothing.
        if (RavloContent* c = content()) {
            ContentUndoStack::of(*c).recordImport([this, c] { c->openPresetFile(m_dialogs); });
        }
    });
    connect(action(Command::exportFile), &QAction::triggered, this, [this] {
        RavloContent* c = content();
        if (c && !c->ravloContentPatchList().isEmpty()) {
            ContentUndoStack::of(*c).recordExport([this, c] { c->savePresetFile(m_dialogs); });
        }
    });
    connect(action(Command::normalTailBit), &QAction::triggered, this, [this] { setInverseTailBit(false); });
    connect(action(Command::invertedTailBit), &QAction::triggered, this, [this] { setInverseTailBit(true); });
    connect(action(Command::closeWindow), &QAction::triggered, this, [] {
        if (QWidget* w = QApplication::activeWindow()) {
            w->close();
        }
    });
    connect(action(Command::quit), &QAction::triggered, this, [] {
        // Asked before any window is closed, so a refusal leaves them all open.
        if (UnsavedBanks::confirmQuit()) {
            QApplication::closeAllWindows();
        }
    });
    // A view of the focused window's list, not a change of the library filter's rules.
    connect(action(Command::showCheckedOnly), &QAction::toggled, this, [this](bool checked) {
        if (RavloLibraryView* pane = focusedLibraryPane()) {
            pane->setShowCheckedOnly(checked);
        }
    });
    connect(action(Command::sort), &QAction::triggered, this,
            [this] { LibraryUndoStack::of(m_library, m_storage).sort(); });
    const std::pair<Command, PrefColors> schemes[] = {{Command::schemeSystem, PrefColors::prefsystem},
                                                      {Command::schemeLight, PrefColors::preflight},
                                                      {Command::schemeDark, PrefColors::prefdark}};
    for (const auto& [command, value] : schemes) {
        // The handler listens to triggered, which setChecked() does not emit, so update() can set
        // the checks without writing the preference again. The init capture copies the value,
        // since the table and the loop variables are gone when the handler runs.
        connect(action(command), &QAction::triggered, this, [this, value = value] {
            // Choosing the scheme already in use neither sets nor saves anything.
            if (m_preferences.colorScheme() != value) {
                m_preferences.setColorScheme(value);
                m_preferences.saveColorScheme();
            }
        });
    }
    connect(action(Command::showLibraryFolder), &QAction::triggered, this, [this] {
        if (!m_storage.openLibraryInFinder()) {
            DesktopFallback::notice(
                m_focused.window(),
                QCoreApplication::translate("RavloLibraryManagerMenu",
                                            "No file manager could show the library folder."),
                QCoreApplication::translate("RavloLibraryManagerMenu", "The library is in %1")
                    .arg(QDir::toNativeSeparators(m_storage.libDirectory())));
        }
    });
    connect(action(Command::exportOnePatch), &QAction::triggered, this,
            &RavloLibraryManagerMenu::exportOnePatch);
    connect(action(Command::setDefaultPatch), &QAction::triggered, this, [this] {
        // The change is handed over as a function, so the undo stack can surround it with what it
        // needs to record the step. The selection is read inside, when the change is made.
        LibraryUndoStack::of(m_library, m_storage).record(LibraryChangeKind::setDefaultPatch, [this] {
            m_library.setDefaultPatch(m_library.selection(), m_storage);
        });
    });
    connect(action(Command::duplicatePatch), &QAction::triggered, this, [this] {
        // Through the window's pane, which brings the copy into view; the library alone without one.
        if (RavloLibraryView* pane = focusedLibraryPane()) {
            pane->duplicateSelected();
            return;
        }
        LibraryUndoStack::of(m_library, m_storage).record(LibraryChangeKind::duplicatePatch, [this] {
            m_library.duplicateSelection(m_library.selection(), m_storage);
        });
    });
    connect(action(Command::findSimilar), &QAction::triggered, this, &RavloLibraryManagerMenu::findSimilar);
    connect(action(Command::findDuplicates), &QAction::triggered, this,
            &RavloLibraryManagerMenu::findDuplicates);
    connect(action(Command::selectAll), &QAction::triggered, this, &RavloLibraryManagerMenu::selectAll);
    connect(action(Command::deletePatch), &QAction::triggered, this,
            [this] { m_library.setDeleteConfirm(true); });
    connect(action(Command::importFolder), &QAction::triggered, this, [this] {
        // No folder comes back when the user cancels the dialog, and then nothing is imported.
        if (const auto folder = m_dialogs.chooseFolder(
                QCoreApplication::translate("RavloLibraryManagerMenu", "Import Folder"))) {
            LibraryFolderImport(m_library, m_storage).run(*folder, QApplication::activeWindow());
        }
    });
    connect(action(Command::restoreBackup), &QAction::triggered, this,
            [this] { LibraryRestore::showDialog(m_library, m_storage, QApplication::activeWindow()); });
    // Without a browser to take the page, a window says where it is.
    const auto openPage = [this](const QUrl& url) {
        // The page's address goes into the notice in a form the user can copy: a native path for a
        // local file, the full address otherwise.
        if (!m_openURL.openUrl(url)) {
            DesktopFallback::notice(
                m_focused.window(),
                QCoreApplication::translate("RavloLibraryManagerMenu", "No web browser could open the page."),
                url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString());
        }
    };
    // The address is read from the preferences and resolved at each click, so a changed preference
    // or a guide built since then is taken into account. openPage is captured by copy because the
    // local variable ends with the constructor.
    connect(action(Command::donate), &QAction::triggered, this,
            [this, openPage] { openPage(DesktopFallback::guideUrl(QUrl(m_preferences.donationUrl()))); });
    connect(action(Command::onlineHelp), &QAction::triggered, this,
            [this, openPage] { openPage(DesktopFallback::guideUrl(QUrl(m_preferences.helpUrl()))); });

    connect(action(Command::about), &QAction::triggered, this,
            [this] { AboutBox::open(m_focused.window(), m_storage.libDirectory()); });

    for (auto signal : {&RavloLibrary::patchesChanged, &RavloLibrary::selectionChanged,
                        &RavloLibrary::multiSelectionChanged, &RavloLibrary::inverseSortChanged,
                        &RavloLibrary::libraryReset}) {
        connect(&m_library, signal, this, &RavloLibraryManagerMenu::update);
    }
    connect(&m_library, &RavloLibrary::patchChanged, this, &RavloLibraryManagerMenu::update);
    connect(&m_preferences, &LibraryManagerPreferences::colorSchemeChanged, this,
            &RavloLibraryManagerMenu::update);
    connect(&m_focused, &FocusedContent::contentChanged, this, [this] {
        // The check follows the window now focused.
        if (RavloLibraryView* pane = focusedLibraryPane()) {
            // setChecked() would emit toggled, and the handler above would then set on the pane
            // the very state just read from it. The blocker lasts to the end of this block, so
            // only real toggles reach the pane.
            const QSignalBlocker quiet(action(Command::showCheckedOnly));
            action(Command::showCheckedOnly)->setChecked(pane->showCheckedOnly());
        }
        // The slot list of whichever content is focused now decides the export entry.
        for (const QMetaObject::Connection& c : std::as_const(m_contentConnections)) {
            // Connections to the content focused before are dropped first. Otherwise each change
            // of focus would add one more, and slot changes in windows no longer focused would
            // still run update().
            disconnect(c);
        }
        m_contentConnections.clear();
        if (RavloContent* c = content()) {
            m_contentConnections << connect(c, &RavloContent::ravloContentPatchListChanged, this,
                                            &RavloLibraryManagerMenu::update);
        }
        update();
    });
    // Runs the handler just connected once by hand, so the content focused at the start is
    // connected and the entries get their first state without waiting for a change of focus. All
    // actions must exist by now, because update() uses them without testing for null.
    emit m_focused.contentChanged();
    m_edit = new EditMenu(m_library, m_storage, this);
}

RavloLibraryManagerMenu::~RavloLibraryManagerMenu()
{
    // The duplicates window has no parent to delete it. The pointer is null if the window was
    // never opened or has been closed, and deleting null does nothing.
    delete m_duplicates.data();
}

// Creates the action for a command and files it under the command's number, from where action()
// fetches it. The menu object is the parent and owns the action; adding it to a menu does not
// change that, so one action can stand in several menu bars.
QAction* RavloLibraryManagerMenu::make(Command command, const QString& title)
{
    auto* a = new QAction(title, this);
    // A window's shortcut: whichever main window is active takes it.
    a->setShortcutContext(Qt::WindowShortcut);
    const int index = int(command);
    // Lets commands be made in any order: if the first one made has number 5, the list grows to
    // six entries, the first five null until their own commands are made.
    while (m_actions.size() <= index) {
        m_actions << nullptr;
    }
    m_actions[index] = a;
    return a;
}

QAction* RavloLibraryManagerMenu::action(Command command) const
{
    // value() gives null for a number beyond the list, as do the gaps that make() leaves, so a
    // command must be made before its action is used.
    return m_actions.value(int(command));
}

// Turns the library's sort state into the entry's title. The constructor passes 0 only to give the
// entry a first text; update() passes the real state.
QString RavloLibraryManagerMenu::sortTitle(int inverseSort)
{
    switch (TripleBool(inverseSort)) {
    case TripleBool::tripleFalse:
        return QCoreApplication::translate("RavloLibraryManagerMenu", "Sort ascend");
    case TripleBool::tripleNeutral:
        return QCoreApplication::translate("RavloLibraryManagerMenu", "Sort previous");
    case TripleBool::tripleTrue:
        return QCoreApplication::translate("RavloLibraryManagerMenu", "Sort descend");
    }
    // Reached only by a number that matches none of the three cases, which gets the same title as
    // tripleFalse.
    return QCoreApplication::translate("RavloLibraryManagerMenu", "Sort ascend");
}

RavloContent* RavloLibraryManagerMenu::content() const
{
    return m_focused.content();
}

// Fills one menu bar with the shared actions. The menus are new for each bar while the actions are
// not, so a check or an enabled state set by update() shows in every bar filled here.
void RavloLibraryManagerMenu::populate(QMenuBar* bar)
{
    QMenu* file = bar->addMenu(QCoreApplication::translate("RavloLibraryManagerMenu", "&File"));
    file->addAction(action(Command::newWindow));
    file->addSeparator();
    file->addAction(action(Command::newFile));
    // The pane and the content are passed as functions, not pointers, so these entries can ask for
    // the focused ones when they need them instead of keeping those from the time the menu was
    // built.
    CollectionMenuEntries::addToFileMenu(
        file, m_library, [this] { return focusedLibraryPane(); }, [this] { return content(); });
    file->addSeparator();
    file->addAction(action(Command::importFile));
    QMenu* recent = file->addMenu(QCoreApplication::translate("RavloLibraryManagerMenu", "Open &Recent"));
    recent->setObjectName(QStringLiteral("openRecentMenu"));
    RecentBanks::instance().attach(
        recent,
        [this](const QString& path) {
            if (RavloContent* c = content()) {
                // path is captured by reference and belongs to the caller of this callback, so the
                // recorded function must run before the callback returns and must not be kept for
                // later.
                ContentUndoStack::of(*c).recordImport([c, &path] { c->openPresetFile(path); });
            }
        },
        [this](const QString& path) {
            WindowFeedback::showStatus(
                qobject_cast<QMainWindow*>(m_focused.window()),
                QCoreApplication::translate("RavloLibraryManagerMenu",
                                            "“%1” is no longer there: it left Open Recent.")
                    .arg(QFileInfo(path).fileName()));
        });
    file->addAction(action(Command::exportFile));
    QMenu* tail = file->addMenu(QCoreApplication::translate("RavloLibraryManagerMenu", "Tail bit (beta)"));
    tail->addAction(action(Command::normalTailBit));
    tail->addAction(action(Command::invertedTailBit));
    // Submenus are made for each bar, so unlike the actions they have to be remembered one by one
    // for update() to enable or disable them.
    m_tailBitMenus << tail;
    file->addSeparator();
    file->addAction(action(Command::closeWindow));
    file->addAction(action(Command::quit));

    // Added between File and View because menus appear in the order in which they are added to the
    // bar.
    m_edit->addTo(bar);

    QMenu* view = bar->addMenu(QCoreApplication::translate("RavloLibraryManagerMenu", "&View"));
    view->addAction(action(Command::sort));
    view->addSeparator();
    QMenu* scheme = view->addMenu(QCoreApplication::translate("RavloLibraryManagerMenu", "Color scheme"));
    scheme->addAction(action(Command::schemeSystem));
    scheme->addAction(action(Command::schemeLight));
    scheme->addAction(action(Command::schemeDark));
    view->addSeparator();
    view->addAction(action(Command::showCheckedOnly));

    QMenu* library = bar->addMenu(QCoreApplication::translate("RavloLibraryManagerMenu", "&Library"));
    library->addAction(action(Command::showLibraryFolder));
    library->addSeparator();
    library->addAction(action(Command::importFolder));
    library->addAction(action(Command::restoreBackup));
    ChangesElsewhere::addToLibraryMenu(library, m_library, m_storage);
    library->addSeparator();
    library->addAction(action(Command::exportOnePatch));
    library->addSeparator();
    library->addAction(action(Command::setDefaultPatch));
    library->addAction(action(Command::duplicatePatch));
    library->addAction(action(Command::findSimilar));
    library->addAction(action(Command::findDuplicates));
    library->addAction(action(Command::selectAll));
    library->addSeparator();
    CollectionMenuEntries::addToLibraryMenu(library, [this] { return focusedLibraryPane(); });
    library->addSeparator();
    library->addAction(action(Command::deletePatch));

    QMenu* help = bar->addMenu(QCoreApplication::translate("RavloLibraryManagerMenu", "&Help"));
    help->addAction(action(Command::donate));
    help->addAction(action(Command::onlineHelp));
    help->addSeparator();
    help->addAction(action(Command::about));
    // Brings the new tail bit submenu into line with the current content: the earlier calls of
    // update() could not know it.
    update();
}

// Recomputes every state that depends on the library, the preferences or the focused content. It
// takes no account of which signal called it, so it may be called at any time after the actions
// are made, and as often as needed.
void RavloLibraryManagerMenu::update()
{
    RavloContent* c = content();
    const qsizetype count = m_library.count();
    const bool selected = m_library.selection().has_value();
    const qsizetype checked = m_library.multiSelections().count(true);

    action(Command::newFile)->setEnabled(c);
    action(Command::exportFile)->setEnabled(c && !c->ravloContentPatchList().isEmpty());
    action(Command::normalTailBit)->setEnabled(c);
    action(Command::invertedTailBit)->setEnabled(c);
    // The entries are guarded pointers that turn null when a closed window takes its menus with
    // it. They are removed first, because the loop below uses each one without a test.
    m_tailBitMenus.removeAll(nullptr);
    for (const QPointer<QMenu>& m : std::as_const(m_tailBitMenus)) {
        m->setEnabled(c);
    }

    // Retitled through Mnemonics, not with setText(), so the entry keeps the letter it was given
    // when its title changes.
    Mnemonics::retitle(action(Command::sort), sortTitle(int(m_library.inverseSort())));
    const PrefColors scheme = m_preferences.colorScheme();
    action(Command::schemeSystem)->setChecked(scheme == PrefColors::prefsystem);
    action(Command::schemeLight)->setChecked(scheme == PrefColors::preflight);
    action(Command::schemeDark)->setChecked(scheme == PrefColors::prefdark);

    action(Command::exportOnePatch)->setEnabled(count != 0 && selected);
    action(Command::setDefaultPatch)->setEnabled(count != 0 && selected);
    action(Command::duplicatePatch)->setEnabled(count != 0 && selected);
    // A search for similar patches needs a second patch to compare with, so a library of one
    // leaves the entry disabled even when that patch is selected.
    action(Command::findSimilar)->setEnabled(selected && count >= 2);
    action(Command::selectAll)->setEnabled(count != 0);
    Mnemonics::retitle(action(Command::deletePatch),
                       checked != 0 ? QCoreApplication::translate("RavloLibraryManagerMenu", "Delete patches")
                                    : QCoreApplication::translate("RavloLibraryManagerMenu", "Delete patch"));
    // Either a selection or a check is enough. With 10 patches, none selected and 1 checked, the
    // entry is enabled and reads "Delete patches": any check brings the plural, even a single one.
    action(Command::deletePatch)->setEnabled(count != 0 && (selected || checked != 0));
}

// Creates a new bank in the focused content from the library's default patch, as one undo step.
void RavloLibraryManagerMenu::newFile()
{
    RavloContent* c = content();
    if (!c) {
        return;
    }
    // Set before the default patch is looked up and cleared only once the bank is made. If no
    // default is set, or its patch is not found, the function returns with the flag still on.
    c->setSelectDefault(true);
    const std::optional<PatchId> id = m_library.defaultPatch();
    if (!id) {
        return;
    }
    if (const std::optional<RavloPatch> patch = m_library.getPatchFromId(id).patch) {
        ContentUndoStack::of(*c).record(ContentStep::Kind::newBank, [c, &patch] { c->createNew(*patch); });
        c->setSelectDefault(false);
    }
}

// Saves the selected patch to a file the user chooses, then reports the outcome: an error through
// the storage manager, a success in the window's status line.
void RavloLibraryManagerMenu::exportOnePatch()
{
    // The file is written from the patch's blocks: any still being read are waited for.
    m_library.requireBlocks();
    const std::optional<RavloPatch> patch = m_library.getPatchFromId(m_library.selection()).patch;
    if (!patch) {
        return;
    }
    FileOutcome outcome;
    const bool written = PatchFileHandler::save(*patch, m_dialogs, &outcome);
    // Tested before the result of the save, so cancelling neither raises an error nor clears one
    // left by an earlier export.
    if (outcome.cancelled) {
        // The user's choice, not a failure.
        return;
    }
    if (!written) {
        // The detail is stored before the error is raised, so whatever reacts to the error finds
        // its reason already there.
        m_storage.setWriteErrorDetail(outcome.details());
        m_storage.setWriteError(true);
        return;
    }
    // A successful export clears the error of an earlier one.
    m_storage.setWriteError(false);
    // Name and file go through one arg() call: a patch named "Lead %2" is shown as typed, where
    // chained calls would put the file name into it.
    WindowFeedback::showStatus(
        qobject_cast<QMainWindow*>(m_focused.window()),
        QCoreApplication::translate("RavloLibraryManagerMenu", "Exported \u201c%1\u201d to %2")
            .arg(patch->name, QFileInfo(outcome.path).fileName()));
}

// Finds the library view at any depth inside the focused window. The result is null without a
// window or when the window holds no such view, so callers have to test it.
RavloLibraryView* RavloLibraryManagerMenu::focusedLibraryPane() const
{
    QWidget* window = m_focused.window();
    return window ? window->findChild<RavloLibraryView*>() : nullptr;
}

// Replaces the current checks with the patches similar to the selected one and turns multiple
// selection on. Without a selection the earlier checks are still dropped and nothing is checked in
// their place.
void RavloLibraryManagerMenu::findSimilar()
{
    m_library.setMultiSelections(MultiSelections{});
    m_library.setIsMultiSel(true);
    if (const std::optional<PatchId> id = m_library.selection()) {
        m_library.setMultiSelections(m_library.findSimilarPatches(*id));
    }
    // The matches may sit anywhere in a long library: bring the first into view.
    if (RavloLibraryView* pane = focusedLibraryPane()) {
        pane->scrollToFirstChecked();
    }
}

// Null until the first search for duplicates and again after the window is closed, so the result
// should be tested and not kept.
DuplicatesWindow* RavloLibraryManagerMenu::duplicatesWindow() const
{
    return m_duplicates.data();
}

void RavloLibraryManagerMenu::findDuplicates()
{
    // One window serves all requests. Closing deletes it and empties the pointer, so the next
    // request builds a new one; while it is open, the same window is used again.
    if (!m_duplicates) {
        m_duplicates = new DuplicatesWindow(m_library, m_storage, m_focused);
        // The window belongs to the application, not to a main window: closed, it goes; else it
        // goes with the menu.
        m_duplicates->setAttribute(Qt::WA_DeleteOnClose);
        // Over the window it was asked from, not wherever the window manager puts a new one.
        ScreenFit::resizeWithin(*m_duplicates, m_duplicates->size(), m_focused.window());
    }
    m_duplicates->show();
    // A window already open may lie behind others, where show() alone would not bring it forward.
    m_duplicates->raise();
    m_duplicates->activateWindow();
}

void RavloLibraryManagerMenu::selectAll()
{
    // The checks are gathered first and handed over in one call, so the library gets the complete
    // set at once instead of one change per patch.
    MultiSelections all;
    for (const RavloPatch& p : m_library.patches()) {
        all.set(p.id, true);
    }
    m_library.setMultiSelections(MultiSelections{});
    m_library.setIsMultiSel(true);
    m_library.setMultiSelections(all);
}

void RavloLibraryManagerMenu::setInverseTailBit(bool value)
{
    // Checked here as well as by the click, so the mark agrees with the value whoever calls this.
    // setChecked() does not emit triggered, so the handlers that call this function are not run
    // again.
    action(value ? Command::invertedTailBit : Command::normalTailBit)->setChecked(true);
    if (value == m_inverseTailBit) {
        return;
    }
    m_inverseTailBit = value;
    if (RavloContent* c = content()) {
        c->setInverseTailBit(value);
    }
}
