// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class LibraryContentMainView;
class QWidget;

// F6 and Shift+F6 move the keyboard between the window's three panes (the bank, the library list,
// the selected patch's details) in one key, where Tab takes a dozen. The detail pane is passed
// over while no patch is selected.
class PaneCycle : public QObject
{
    Q_OBJECT
public:
    explicit PaneCycle(LibraryContentMainView& view);

    // Focuses the next pane (or the previous one) after the one that has the focus.
    void move(bool forward);

private:
    // The widget that takes the focus in each pane, in order; null where the pane has none now.
    QWidget* target(int pane) const;
    int current() const;

    LibraryContentMainView& m_view;
};
