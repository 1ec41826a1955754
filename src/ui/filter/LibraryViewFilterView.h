// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/RavloPatch.h"

#include <QList>
#include <QString>
#include <QWidget>

class LibraryViewFilter;
class ProminentButton;
class QLineEdit;

// The bar above the library list: a name text, a comment text and nine flag buttons that edit the
// library pane's filter in place. Every keystroke and every press is one change of the filter,
// announced by filterChanged().
class LibraryViewFilterView : public QWidget
{
    Q_OBJECT

public:
    LibraryViewFilterView(int dividerh1, int dividerh2, LibraryViewFilter& filter, QWidget* parent = nullptr);

    // Shows the filter as it stands (after a change made elsewhere).
    void refresh();
    // Every criterion cleared at once: both texts and every flag (Esc in an empty field).
    void clear();

    struct Flag
    {
        QString title;
        bool RavloPatch::*field;
    };
    // The flag buttons in their order on screen: first row, then second row.
    static const QList<Flag>& flags();

signals:
    void filterChanged();

protected:
    // Esc in a text field clears that field; in an empty one, the whole filter.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void flip(bool RavloPatch::*field);

    LibraryViewFilter& m_filter;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_comment = nullptr;
    QList<ProminentButton*> m_buttons;
};
