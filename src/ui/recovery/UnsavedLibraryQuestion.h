// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

class LibraryStorageManager;
class QWidget;

// Closing the last window with library changes that could not be saved: one more save first, and
// when that fails too, a question before they are lost.
namespace UnsavedLibraryQuestion {

inline QString question()
{
    return QCoreApplication::translate("UnsavedLibraryQuestion", "The library changes could not be saved");
}
inline QString keepTrying()
{
    return QCoreApplication::translate("UnsavedLibraryQuestion", "Keep Trying");
}
inline QString quitAnyway()
{
    return QCoreApplication::translate("UnsavedLibraryQuestion", "Quit Without Saving");
}

// True when the application may quit: nothing unsaved (after one more try), or the user chose to
// lose the changes. Escape keeps the window open.
bool confirmQuit(LibraryStorageManager& storage, QWidget* parent);

} // namespace UnsavedLibraryQuestion
