// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class LibraryStorageManager;
class QWidget;

// Closing the last window with library changes that could not be saved: one more save first, and
// when that fails too, a question before they are lost.
namespace UnsavedLibraryQuestion {

inline const QString kQuestion = QStringLiteral("The library changes could not be saved");
inline const QString kKeepTrying = QStringLiteral("Keep Trying");
inline const QString kQuitAnyway = QStringLiteral("Quit Without Saving");

// True when the application may quit: nothing unsaved (after one more try), or the user chose to
// lose the changes. Escape keeps the window open.
bool confirmQuit(LibraryStorageManager& storage, QWidget* parent);

} // namespace UnsavedLibraryQuestion
