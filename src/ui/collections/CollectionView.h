// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/TransferablePatch.h"
#include "library/PatchId.h"

#include <QList>
#include <QObject>
#include <functional>
#include <optional>

class CollectionChooser;
class CollectionCommands;
class LibraryListModel;
class LibraryStorage;
class LibraryUndoStack;
class QListView;
class QMenu;
class QWidget;
class RavloContent;
class RavloLibrary;

// What collections add to the library pane: the chooser above the list, the list showing one
// collection, drops and drags within a shown collection, and the list's context menu. The pane
// keeps only a few calls into it.
class CollectionView : public QObject
{
    Q_OBJECT

public:
    CollectionView(RavloLibrary& library, LibraryStorage& storage, LibraryUndoStack& history,
                   RavloContent& content, QListView& list, LibraryListModel& model,
                   std::function<void(const QString&)> status, QObject* parent);

    CollectionChooser* chooser() const { return m_chooser; }
    CollectionCommands* commands() const { return m_commands; }
    std::optional<quint64> shown() const;

    // A drop on the list while a collection is shown: a row dragged within it moves there in the
    // collection; anything else joins the library as usual and the collection at that place.
    // False while the whole library is shown (the pane drops as usual).
    bool drop(const QList<TransferablePatch>& items, qint64 shownRow);
    // Takes the selected row, or the checked rows, out of the collection shown.
    void removeFromShown();
    // The context menu of the list at a point of its viewport.
    void contextMenu(const QPoint& pos);
    // Library ▸ Add to Collection: fills the submenu as it opens.
    void fillAddTo(QMenu* menu);
    // How many of these patches are outside the collection shown (0 while the library is shown).
    qsizetype outsideShown(const QList<PatchId>& patches) const;
    // What the delete question adds while a collection is shown: how many of the patches it
    // deletes (the checked or selected ones) are not in that collection. Empty when none.
    QString outsideShownText() const;

private:
    QList<qsizetype> shownPlaces() const;

    RavloLibrary& m_library;
    LibraryUndoStack& m_history;
    RavloContent& m_content;
    LibraryStorage& m_storage;
    QListView& m_list;
    LibraryListModel& m_model;
    CollectionCommands* m_commands;
    CollectionChooser* m_chooser;
};
