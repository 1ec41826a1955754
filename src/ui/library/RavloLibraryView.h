// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/detail/LibraryCallbacks.h"
#include "ui/library/LibraryFileImport.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

class CollectionView;
class FlagAlert;
class LibraryCheckGestures;
class LibraryListModel;
class LibraryStorageManager;
class LibraryViewFilter;
class LibraryViewFilterView;
class QListView;
class RavloContent;
class RavloLibrary;
class RavloPatchDetailView;
class QVariantAnimation;
struct TransferablePatch;

// The centre of a main window: the filter bar, the count line, the library list beside the detail
// pane of the selected patch, and the action bar. It keeps nothing of its own but the filter:
// everything it shows is read from the library, and every change goes through the library and the
// storage at once.
//
// The library, content and storage must outlive the pane. A library whose contents are replaced
// (a library read from disk) is followed through its change signals. The pane shows file-drop
// summaries in the status bar of the main window it sits in, and also emits them as statusMessage.
class RavloLibraryView : public QWidget, public LibraryCallbacks
{
    Q_OBJECT

public:
    RavloLibraryView(RavloContent& content, RavloLibrary& library, LibraryStorageManager& storage,
                     QWidget* parent = nullptr);
    ~RavloLibraryView() override;

    // LibraryCallbacks, for the detail pane.
    void changed(PatchId id) override;
    QList<BankNumber> inContentPatch(PatchId pid) override;
    void setDefaultPatch(PatchId id) override;
    bool isDefaultPatch(PatchId id) override;

    void deselect();
    // Scrolls the list so the selected patch is in view (when the filter shows it).
    void revealSelection();
    // Saves the library order and schedules a save.
    void changed();
    // What the confirmation's "Yes" runs: the selected patch, or the checked ones in
    // multi-selection mode.
    void deleteConfirmed();
    qint64 filteredRavloPatchesCount() const;
    // Drops dragged patches at a row of the list as it is shown (0 .. shown row count).
    void drop(const QList<TransferablePatch>& items, qint64 shownRow);
    // Ctrl+C in the list: the checked patches in multi-selection mode, else the selected one, as a
    // drag from the list would carry them. Ctrl+V: what a drop before the current row does.
    void copyToClipboard();
    void pasteFromClipboard();
    // F2: the selected patch's name, ready to be typed over. Ctrl+K: the filter's name field.
    void renameSelected();
    // In a pane too short for both, brings the folded detail pane (while a patch is selected) or
    // the list into view, for the keyboard to go there.
    void revealDetail();
    void revealList();
    void focusFilter();
    LibraryCheckGestures* checkGestures() const;
    // After Find Similar: the first checked row shown, scrolled into view.
    void scrollToFirstChecked();
    // View ▸ Show Checked Only: the list shows only the checked patches while in multi-selection.
    void setShowCheckedOnly(bool checkedOnly);
    bool showCheckedOnly() const;

    // What Duplicate and the menu's "Duplicate Patch" run: the library's duplicate of the selected
    // patch, brought into view and named in the status bar.
    void duplicateSelected();
    // Appends every patch of every preset file, as a drop from the content would; returns the counts.
    LibraryFileImport::Result importFiles(const QStringList& paths);

    LibraryViewFilter& filter();

    static QString countText(qint64 shown, qint64 total);
    static QString placeholderText(qsizetype libraryCount);
    static QString deleteTitle(bool multiSelection, qsizetype checked);

    // The parts, for the window's wiring and for tests.
    QListView* listView() const;
    LibraryListModel* listModel() const;
    LibraryViewFilterView* filterView() const;
    // The collections' chooser, commands and list view.
    CollectionView* collectionView() const;
    // The detail pane while a patch is selected, else nullptr.
    RavloPatchDetailView* detailView() const;
    // The placeholder text while no patch is selected, else empty.
    QString detailPlaceholder() const;
    QString countLine() const;
    // The delete confirmation while it shows, else nullptr.
    FlagAlert* deleteConfirmation() const;
    FlagAlert* readErrorAlert() const;
    // The read alert of a library document that cannot be read, with its ways back.
    FlagAlert* heldDocumentAlert() const;
    FlagAlert* writeErrorAlert() const;
    // The ease-in fade of the rows after a change of the filter, the selection or the sort.
    QVariantAnimation* listAnimation() const;

signals:
    void statusMessage(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A delete of this many patches or more is preceded by a backup of the library.
    static constexpr qsizetype kBackupBeforeDeleting = 10;
    void backUpBeforeLargeDelete();
    void deleteConfirmedNow();
    void listSelectionChanged();
    void syncSelectionToList();
    void scrollToSelection();
    void ensureSelectionVisible();
    void showStatus(const QString& text);
    void showDetail();
    void refreshDetail();
    void updateCountLine();
    void updateActions();
    void syncDeleteConfirmation();
    void restyle();
    void animateList();
    void shareShortRoom();

    struct Parts;
    std::unique_ptr<Parts> m_parts;
};
