// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QScrollArea>

// A frameless scroll area that scrolls up and down only. Its pane always gets the full width
// (never less than the pane's least width, which the area asks for as its own) and the area's
// height, or the least height the pane needs at that width where that is more: a pane taller
// than the window is scrolled, never squeezed or cut, and one that fits fills the area as if
// there were no scroll area at all.
class VerticalScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit VerticalScrollArea(QWidget* widget, QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
    // Below this the area would show too little of its pane to be of use.
    static constexpr int kDefaultLeastHeight = 80;
    // The least height the area asks for (kDefaultLeastHeight unless set).
    void setLeastHeight(int height);
    QSize sizeHint() const override;

    // The least height `pane` needs at `width`: its wrapping rows as tall as they get there.
    static int leastHeight(const QWidget* pane, int width);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitPane();

    int m_leastHeight;
};
