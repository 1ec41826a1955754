// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/clipboard/EditEntries.h"

#include "content/RavloContent.h"
#include "library/RavloLibrary.h"
#include "storage/install/CountText.h"
#include "ui/clipboard/PatchClipboard.h"
#include "ui/content/RavloContentView.h"
#include "ui/library/LibraryListModel.h"
#include "ui/library/RavloLibraryView.h"
#include "ui/menu/Mnemonics.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QListView>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>

namespace {

// The title with the key shown beside it, as a menu shows a shortcut, without taking the key.
QString withKey(const QString& title, const QKeySequence& key)
{
    // Qt menus draw what follows a tab in the shortcut column. The action itself gets no shortcut,
    // so the key press stays with whatever handles it elsewhere.
    return title + QLatin1Char('\t') + key.toString(QKeySequence::NativeText);
}

QString quoted(const QString& name)
{
    return QCoreApplication::translate("EditEntries", "“%1”").arg(name);
}

QString slotsText(const QList<RavloContentPatch>& slotList, const QList<int>& rows)
{
    // A single row inside the list is named by bank and number, such as "Slot 3.2"; rows 4, 5 and
    // 6 together give "3 Slots".
    if (rows.size() == 1 && rows.constFirst() < slotList.size()) {
        const RavloContentPatch& slot = slotList.at(rows.constFirst());
        return QCoreApplication::translate("EditEntries", "Slot %1.%2").arg(slot.bank).arg(slot.number);
    }
    // Two or more: one slot is named.
    return QCoreApplication::translate("EditEntries", "%1 Slots").arg(rows.size());
}

} // namespace

// Creates the four actions and ties each to the pane that last had the focus. The pane is looked
// up when an action is triggered, not here, so the same actions serve whichever pane the user
// works in.
EditEntries::EditEntries(RavloLibrary& library, QObject* parent) : QObject(parent), m_library(library)
{
    m_cut = new QAction(QCoreApplication::translate("EditEntries", "Cut"), this);
    m_cut->setObjectName(QStringLiteral("cutAction"));
    m_copy = new QAction(QCoreApplication::translate("EditEntries", "Copy"), this);
    m_copy->setObjectName(QStringLiteral("copyAction"));
    m_paste = new QAction(QCoreApplication::translate("EditEntries", "Paste"), this);
    m_paste->setObjectName(QStringLiteral("pasteAction"));
    m_rename = new QAction(QCoreApplication::translate("EditEntries", "Rename"), this);
    m_rename->setObjectName(QStringLiteral("renameAction"));
    connect(m_cut, &QAction::triggered, this, [this] {
        if (RavloContentView* pane = contentPane()) {
            pane->copySlots(true);
        }
    });
    connect(m_copy, &QAction::triggered, this, [this] {
        // The content pane is asked first, here and in paste: libraryPane() finds the library view
        // anywhere in the window, so it would also answer while the focus is in a content pane.
        if (RavloContentView* pane = contentPane()) {
            pane->copySlots(false);
        } else if (RavloLibraryView* library = libraryPane()) {
            library->copyToClipboard();
        }
    });
    connect(m_paste, &QAction::triggered, this, [this] {
        if (RavloContentView* pane = contentPane()) {
            pane->pasteOnCurrentSlot();
        } else if (RavloLibraryView* library = libraryPane()) {
            library->pasteFromClipboard();
        }
    });
    connect(m_rename, &QAction::triggered, this, [this] {
        // Finding a library view does not mean the focus is there, so a content pane with the
        // focus has to be ruled out as well.
        if (RavloLibraryView* library = libraryPane(); library && !contentPane()) {
            library->renameSelected();
        }
    });
    // The signal reports only later changes, so the widget that has the focus already is taken
    // over once by hand below.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { followFocus(now); });
    followFocus(QApplication::focusWidget());
}

void EditEntries::addTo(QMenu* edit)
{
    edit->addSeparator();
    for (QAction* a : {m_cut, m_copy, m_paste}) {
        edit->addAction(a);
    }
    edit->addSeparator();
    edit->addAction(m_rename);
    // The titles are only read in the open menu: they are brought up to date as it opens.
    connect(edit, &QMenu::aboutToShow, this, &EditEntries::update);
    // Gives the entries their titles and enabled state at once, before the menu is first opened.
    update();
}

// Remembers the last focused widget that can be the target of an edit. Losing the focus, a window
// that is not a main window, and the menus themselves are ignored; otherwise opening the Edit menu
// would replace the very widget its entries are meant for.
void EditEntries::followFocus(QWidget* focused)
{
    if (!focused || !qobject_cast<QMainWindow*>(focused->window()) || qobject_cast<QMenuBar*>(focused) ||
        qobject_cast<QMenu*>(focused)) {
        return;
    }
    m_focus = focused;
}

// Walks up from the remembered widget, itself included, because the focus usually sits on a child
// such as the list. Gives null when no content view encloses it or no widget is remembered.
RavloContentView* EditEntries::contentPane() const
{
    for (QWidget* w = m_focus; w; w = w->parentWidget()) {
        if (auto* pane = qobject_cast<RavloContentView*>(w)) {
            return pane;
        }
    }
    return nullptr;
}

// Searches the whole window of the remembered widget, not its parents, so the library is found
// even when the focus is on some other widget there. Callers that must tell the panes apart ask
// contentPane() first.
RavloLibraryView* EditEntries::libraryPane() const
{
    if (!m_focus) {
        return nullptr;
    }
    return m_focus->window()->findChild<RavloLibraryView*>();
}

// Sets the titles and enabled states from the focused pane, the selection and the clipboard. A
// content pane is dealt with first and returns early; everything after that branch concerns the
// library.
void EditEntries::update()
{
    const QMimeData* clipboard = PatchClipboard::current();
    if (RavloContentView* pane = contentPane()) {
        QList<int> rows;
        for (const QModelIndex& index : pane->listView()->selectionModel()->selectedRows()) {
            rows << index.row();
        }
        // With nothing selected the current slot stands in, so cut and copy still have a target.
        if (rows.isEmpty() && pane->listView()->currentIndex().isValid()) {
            rows << pane->listView()->currentIndex().row();
        }
        std::sort(rows.begin(), rows.end());
        const QList<RavloContentPatch>& slotList = pane->content().ravloContentPatchList();
        const bool any = !rows.isEmpty();
        Mnemonics::retitle(
            m_cut,
            withKey(any ? QCoreApplication::translate("EditEntries", "Cut %1").arg(slotsText(slotList, rows))
                        : QCoreApplication::translate("EditEntries", "Cut"),
                    QKeySequence::Cut));
        Mnemonics::retitle(
            m_copy,
            withKey(any ? QCoreApplication::translate("EditEntries", "Copy %1").arg(slotsText(slotList, rows))
                        : QCoreApplication::translate("EditEntries", "Copy"),
                    QKeySequence::Copy));
        m_cut->setEnabled(any);
        m_copy->setEnabled(any);
        // Paste aims at the current slot, not at the selection: with three slots selected, the
        // title still names just one.
        const QModelIndex target = pane->listView()->currentIndex();
        // The row is tested against the patch list before slotsText() uses it, and the clipboard
        // for null before it is read. Either patches or URLs are enough to offer the paste.
        const bool canPaste = target.isValid() && target.row() < slotList.size() && clipboard &&
                              (!PatchClipboard::items(clipboard).isEmpty() || clipboard->hasUrls());
        Mnemonics::retitle(m_paste,
                           withKey(canPaste ? QCoreApplication::translate("EditEntries", "Paste onto %1")
                                                  .arg(slotsText(slotList, {target.row()}))
                                            : QCoreApplication::translate("EditEntries", "Paste"),
                                   QKeySequence::Paste));
        m_paste->setEnabled(canPaste);
        Mnemonics::retitle(m_rename, withKey(QCoreApplication::translate("EditEntries", "Rename"),
                                             QKeySequence(Qt::Key_F2)));
        // The rename handler does nothing while a content pane has the focus, so the entry is
        // disabled to match.
        m_rename->setEnabled(false);
        return;
    }
    RavloLibraryView* library = libraryPane();
    const std::optional<RavloPatch> selected = m_library.getPatchFromId(m_library.selection()).patch;
    // True only when there is a library view and the selected patch exists and is not empty. Since
    // it includes the test of the optional, selected->name may be read wherever named is true.
    const bool named = library && selected && !selected->empty;
    // Check marks count only in multi-selection; otherwise the number is 0 and the selected patch
    // decides.
    const qsizetype checked = m_library.isMultiSel() ? m_library.multiSelections().count(true) : 0;
    Mnemonics::retitle(m_cut, withKey(QCoreApplication::translate("EditEntries", "Cut"), QKeySequence::Cut));
    m_cut->setEnabled(false); // the library has no cut: a patch leaves it by Delete
    // Checked patches go before the selected one: with 3 checked and another selected, the title
    // reads "Copy 3 Checked Patches".
    if (library && checked > 0) {
        Mnemonics::retitle(
            m_copy, withKey(CountText::translated(
                                "EditEntries",
                                QT_TRANSLATE_N_NOOP("EditEntries", "Copy %n Checked Patch(es)"), checked,
                                checked == 1 ? QStringLiteral("Copy 1 Checked Patch")
                                             : QStringLiteral("Copy %1 Checked Patches").arg(checked)),
                            QKeySequence::Copy));
    } else {
        Mnemonics::retitle(
            m_copy,
            withKey(named ? QCoreApplication::translate("EditEntries", "Copy %1").arg(quoted(selected->name))
                          : QCoreApplication::translate("EditEntries", "Copy"),
                    QKeySequence::Copy));
    }
    m_copy->setEnabled(library && (checked > 0 || named));
    // Asks the list model whether it would take the same data as a drop, so the entry follows the
    // model's own rules. Row and column -1 with an invalid index stand for no particular position.
    const bool canPaste =
        library && clipboard &&
        library->listModel()->canDropMimeData(clipboard, Qt::CopyAction, -1, -1, QModelIndex());
    Mnemonics::retitle(m_paste,
                       withKey(canPaste ? QCoreApplication::translate("EditEntries", "Paste into Library")
                                        : QCoreApplication::translate("EditEntries", "Paste"),
                               QKeySequence::Paste));
    m_paste->setEnabled(canPaste);
    Mnemonics::retitle(
        m_rename,
        withKey(named ? QCoreApplication::translate("EditEntries", "Rename %1").arg(quoted(selected->name))
                      : QCoreApplication::translate("EditEntries", "Rename"),
                QKeySequence(Qt::Key_F2)));
    m_rename->setEnabled(named);
}
