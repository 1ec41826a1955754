// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/collections/CollectionMenuEntries.h"

#include "content/RavloContent.h"
#include "ui/collections/CollectionCommands.h"
#include "ui/collections/CollectionMenus.h"
#include "ui/collections/CollectionView.h"
#include "ui/library/RavloLibraryView.h"

#include <QCoreApplication>
#include <QMenu>

namespace CollectionMenuEntries {

// Adds collection entries to two menus of the menu bar and leaves their targets open until they
// are used. The lambdas keep their own copies of the `pane` and `bank` callbacks and call them at
// each opening or click, so one set of entries can serve changing windows; a null result turns the
// entry into a no-op. The real work is passed on to the pane's CollectionView and its commands.
// The library is captured by reference and must outlive the File menu's submenu.
void addToFileMenu(QMenu* file, RavloLibrary& library, const Pane& pane, const Bank& bank)
{
    QMenu* newBank =
        file->addMenu(QCoreApplication::translate("CollectionMenuEntries", "New &Bank from Collection"));
    newBank->setObjectName(QStringLiteral("newBankFromCollection"));
    // The submenu is also the context object, so the connection ends when the submenu is
    // destroyed.
    QObject::connect(newBank, &QMenu::aboutToShow, newBank, [newBank, &library, pane, bank] {
        CollectionMenus::fillNewBank(newBank, library, [pane, bank](quint64 id) {
            RavloLibraryView* view = pane();
            RavloContent* content = bank();
            // Both targets are looked up at the click, not when the submenu was filled; if either
            // is null, the chosen id is dropped.
            if (view && content) {
                view->collectionView()->commands()->newBank(id, *content);
            }
        });
    });
    QAction* save =
        file->addAction(QCoreApplication::translate("CollectionMenuEntries", "Save Bank as Co&llection..."));
    save->setObjectName(QStringLiteral("saveBankAsCollection"));
    QObject::connect(save, &QAction::triggered, save, [pane, bank] {
        RavloLibraryView* view = pane();
        RavloContent* content = bank();
        if (view && content) {
            view->collectionView()->commands()->saveBank(*content);
        }
    });
    // Enabling is worked out as the File menu opens: no bank, or a bank with zero slots, leaves
    // nothing to save.
    QObject::connect(file, &QMenu::aboutToShow, save, [save, bank] {
        const RavloContent* content = bank();
        save->setEnabled(content && !content->ravloContentPatchList().isEmpty());
    });
}

void addToLibraryMenu(QMenu* menu, const Pane& pane)
{
    QMenu* addTo = menu->addMenu(QCoreApplication::translate("CollectionMenuEntries", "Add to &Collection"));
    addTo->setObjectName(QStringLiteral("addToCollection"));
    QObject::connect(addTo, &QMenu::aboutToShow, addTo, [addTo, pane] {
        if (RavloLibraryView* view = pane()) {
            view->collectionView()->fillAddTo(addTo);
        }
    });
    QAction* remove =
        menu->addAction(QCoreApplication::translate("CollectionMenuEntries", "Remove from Collec&tion"));
    remove->setObjectName(QStringLiteral("removeFromCollection"));
    QObject::connect(remove, &QAction::triggered, remove, [pane] {
        if (RavloLibraryView* view = pane()) {
            view->collectionView()->removeFromShown();
        }
    });
    // Only the presence of a shown collection is tested here. With no row selected or checked the
    // entry stays enabled, and removeFromShown() then does nothing.
    QObject::connect(menu, &QMenu::aboutToShow, remove, [remove, pane] {
        RavloLibraryView* view = pane();
        remove->setEnabled(view && view->collectionView()->shown().has_value());
    });
}

} // namespace CollectionMenuEntries
