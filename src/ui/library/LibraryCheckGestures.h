// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/PatchId.h"

#include <QObject>
#include <optional>

class LibraryListModel;
class QListView;
class RavloLibrary;

// Checking rows with the mouse as file managers select them: Ctrl-click turns multi-selection
// mode on (as the Select button does, every patch unchecked) and flips that row's check;
// Shift-click checks every shown row from the last one flipped to the one clicked.
class LibraryCheckGestures : public QObject
{
    Q_OBJECT
public:
    LibraryCheckGestures(QListView& list, LibraryListModel& model, RavloLibrary& library);

    // Ctrl-click on a shown row.
    void toggle(int row);
    // Shift-click on a shown row.
    void extendTo(int row);
    // The row the next Shift-click extends from (a Space press also sets it).
    void setAnchor(PatchId id) { m_anchor = id; }
    std::optional<PatchId> anchor() const { return m_anchor; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void enterMultiSelection();

    QListView& m_list;
    LibraryListModel& m_model;
    RavloLibrary& m_library;
    std::optional<PatchId> m_anchor;
};
