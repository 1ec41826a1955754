// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/mergelog/MergeLogEntry.h"

#include <QDialog>
#include <QList>
#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Library ▸ Changes Made Elsewhere...": the merges of changes made on other machines or by other
// programs, newest first, each with what came in and, below it, every value that lost (the
// patch, the field, the value kept, the value lost, whose it was and when it was made). A lost
// value can be taken back: the caller puts it back as one step of the library's history. The
// dialog knows nothing of the library.
class ChangesElsewhereDialog : public QDialog
{
    Q_OBJECT
public:
    // Puts the value back; gives what to tell the player (empty: it could not be taken back).
    using TakeBack = std::function<QString(const LibraryMergeConflict& lost)>;

    enum Column
    {
        whatColumn,
        patchColumn,
        fieldColumn,
        keptColumn,
        lostColumn,
        lostByColumn,
    };

    ChangesElsewhereDialog(const QList<MergeLogEntry>& entries, TakeBack takeBack, QWidget* parent = nullptr);

    QTreeWidget* list() const { return m_list; }
    QPushButton* takeBackButton() const { return m_takeBackButton; }
    QLabel* status() const { return m_status; }
    // Takes back the lost value of the current row, if it has one.
    void takeBackCurrent();

    // "1 added, 2 renamed" as the log tells a merge, in the player's language.
    static QString summaryOf(const LibraryMergeReport& report);
    // What the lost value was of: "Name", "Comment", "Guitar"...
    static QString fieldText(const LibraryMergeConflict& lost);

private:
    const LibraryMergeConflict* lostOf(const QTreeWidgetItem* item) const;
    void currentChanged();

    QList<MergeLogEntry> m_entries;
    TakeBack m_putBack;
    QTreeWidget* m_list = nullptr;
    QPushButton* m_takeBackButton = nullptr;
    QLabel* m_status = nullptr;
};
