// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/collections/CollectionMenus.h"

#include "library/RavloLibrary.h"
#include "ui/collections/CollectionCommands.h"

#include <QCoreApplication>
#include <QMenu>

namespace {

// A name as a menu entry: an ampersand of its own is shown, not taken for a mnemonic.
QString entryText(const QString& name)
{
    // Works on a copy because replace() edits in place. "Rock & Roll" becomes "Rock && Roll",
    // which Qt draws with one ampersand.
    QString text = name;
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

namespace CollectionMenus {

void fillAddTo(QMenu* menu, RavloLibrary& library, CollectionCommands& commands,
               const std::function<QList<PatchId>()>& patches)
{
    // The same menu is filled at every opening; without clearing, the entries would pile up.
    menu->clear();
    // Asked once for the enabled state only; the patches to add are fetched again when an entry is
    // triggered.
    const bool any = !patches().isEmpty();
    for (const PatchCollection& collection : library.collections().list()) {
        // The lambda keeps the id, not a reference to the loop's collection, which may be gone by
        // the time the entry is chosen.
        const quint64 id = collection.id;
        QAction* entry = menu->addAction(entryText(collection.name), &commands,
                                         [&commands, id, patches] { commands.add(id, patches()); });
        entry->setEnabled(any);
    }
    if (!library.collections().isEmpty()) {
        menu->addSeparator();
    }
    // Not tied to `any`: a new collection can be started with no patch chosen, and create() then
    // receives an empty list.
    menu->addAction(QCoreApplication::translate("CollectionMenus", "&New Collection..."), &commands,
                    [&commands, patches] { commands.create(patches()); });
}

void fillNewBank(QMenu* menu, RavloLibrary& library, const std::function<void(quint64)>& newBank)
{
    menu->clear();
    for (const PatchCollection& collection : library.collections().list()) {
        const quint64 id = collection.id;
        menu->addAction(entryText(collection.name), menu, [newBank, id] { newBank(id); });
    }
    // An empty submenu would give no hint why, so one line that can't be chosen stands in for the
    // list.
    if (library.collections().isEmpty()) {
        menu->addAction(QCoreApplication::translate("CollectionMenus", "No collection yet"))
            ->setEnabled(false);
    }
}

} // namespace CollectionMenus
