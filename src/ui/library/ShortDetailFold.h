// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QAbstractButton;
class QSplitter;
class QWidget;

// In a library pane too short for the list and the detail pane one above the other (a laptop
// screen at double scale), the detail pane folds away behind a checkable toggle, so the list gets
// the height and the only scroll bar. Checked, the detail pane takes the list's place instead of
// squeezing beside it under a scroll bar of its own; unchecked, the list comes back. Where the pane
// is wide enough to set the two side by side, or tall enough, both stay shown and the toggle hides.
class ShortDetailFold : public QObject
{
    Q_OBJECT
public:
    // `list` and `detail` are the two panes of `split`; `toggle` switches between them while short.
    ShortDetailFold(QSplitter& split, QWidget& list, QWidget& detail, QAbstractButton& toggle);

    // The pane has turned short or tall again.
    void setShort(bool isShort);
    // Whether one of the two is folded away now.
    bool isFolded() const;
    // Shows the detail pane for the keyboard to go in (F6, F2), until the focus leaves it again.
    void showDetail();
    // Shows the list again where the detail pane took its place.
    void showList();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool besideFits() const;
    void apply();

    QSplitter& m_split;
    QWidget& m_list;
    QWidget& m_detail;
    QAbstractButton& m_toggle;
    bool m_short = false;
    bool m_folded = false;
    bool m_shownForTheKeyboard = false;
};
