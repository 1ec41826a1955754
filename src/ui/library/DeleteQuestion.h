// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class LibraryListModel;
class RavloLibrary;

// What the delete question adds under its fixed title: the checked patches that the list does not
// show (hidden by the filter or by Show Checked Only), so a Select All under a filter does not
// delete thousands of patches the user never saw without saying so.
namespace DeleteQuestion {

// The names of the checked patches that the list does not show, in library order; an empty list
// outside multi-selection mode (the selected patch is always on screen).
QStringList hiddenCheckedNames(const RavloLibrary& library, const LibraryListModel& shown);

// "3 of them are not shown by the filter: A, B and C." with the first five names, then
// "and N more"; empty when none is hidden.
QString hiddenText(const QStringList& hiddenNames);

// The status bar after the delete: "Deleted 20 patches. Undo brings them back."; empty for none.
QString deletedText(qsizetype deleted);

} // namespace DeleteQuestion
