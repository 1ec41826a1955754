// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/PatchId.h"
#include "ui/duplicates/DuplicatesSearch.h"

#include <QHash>
#include <QWidget>

class FocusedContent;
class LibraryStorage;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class RavloLibrary;

// "Find Duplicates": every group of patches of the library that sound the same (or nearly), as a
// tree of groups and their members, with what it takes to tidy them: merge a group into one of
// its members, or check the others in the library pane's multi-selection. The search runs on a
// worker thread and starts again whenever the library or the choice changes.
class DuplicatesWindow : public QWidget
{
    Q_OBJECT
public:
    static QString title() { return tr("Find Duplicates"); }

    enum Column
    {
        nameColumn,
        dateColumn,
        flagsColumn,
        positionsColumn,
        differingColumn,
        columnCount,
    };
    // Item data: the patch id of a member row; the group's index on every row.
    static constexpr int kPatchIdRole = Qt::UserRole;
    static constexpr int kGroupRole = Qt::UserRole + 1;

    DuplicatesWindow(RavloLibrary& library, LibraryStorage& storage, FocusedContent& focused,
                     QWidget* parent = nullptr);
    ~DuplicatesWindow() override;

    // 0 for identical sounds only, else the percent of the near-duplicates.
    int percent() const;
    void setPercent(int percent);

    const QList<DuplicatesSearch::Group>& groups() const { return m_groups; }
    bool isSearching() const { return m_search.isRunning(); }

    // What the buttons and a double-click do, on the current row.
    void mergeIntoCurrent();
    // Every group into its chosen member (the one last selected in it, else its first), as one
    // step of the library's history.
    void mergeAll();
    void checkOthers();
    void revealCurrent();
    void stopSearch();
    // Starts the search again now.
    void refresh();

    QTreeWidget* tree() const { return m_tree; }
    QLabel* statusLabel() const { return m_status; }
    QProgressBar* progressBar() const { return m_progress; }
    QPushButton* mergeButton() const { return m_merge; }
    QPushButton* checkButton() const { return m_check; }
    QPushButton* mergeAllButton() const { return m_mergeAll; }
    QPushButton* stopButton() const { return m_stop; }
    QRadioButton* exactChoice() const { return m_exactOnly; }
    QRadioButton* nearChoice() const { return m_alsoNear; }
    QSpinBox* percentBox() const { return m_percentBox; }

    static QString groupTitle(const DuplicatesSearch::Group& group);

signals:
    // A search ended and the tree shows its groups.
    void groupsShown();

private:
    void scheduleRefresh();
    void showGroups(const QList<DuplicatesSearch::Group>& groups);
    void fillTree();
    void updateButtons();
    const DuplicatesSearch::Group* currentGroup() const;
    std::optional<PatchId> currentPatch() const;
    // Says what a merge did, here and in the main window's status bar.
    void tell(const QString& text);
    static QString patchesText(qsizetype count);
    static QString groupsText(qsizetype count);

    RavloLibrary& m_library;
    LibraryStorage& m_storage;
    FocusedContent& m_focused;
    DuplicatesSearch m_search;
    QList<DuplicatesSearch::Group> m_groups;
    QTimer* m_refreshTimer = nullptr;
    QRadioButton* m_exactOnly = nullptr;
    QRadioButton* m_alsoNear = nullptr;
    QSpinBox* m_percentBox = nullptr;
    QLabel* m_status = nullptr;
    QProgressBar* m_progress = nullptr;
    QPushButton* m_stop = nullptr;
    QTreeWidget* m_tree = nullptr;
    QPushButton* m_merge = nullptr;
    QPushButton* m_check = nullptr;
    QPushButton* m_mergeAll = nullptr;
    // The member chosen in each group, by the group's first member.
    QHash<PatchId, PatchId> m_chosen;
};
