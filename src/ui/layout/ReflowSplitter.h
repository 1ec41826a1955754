// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QSplitter>

// A splitter that sets its panes side by side while they fit there at their least widths, and one
// above the other when they do not, so a narrow window keeps every pane whole. Its least width is
// therefore that of the widest pane, not the sum.
//
// The divider's position is kept for each arrangement: going back to the other one brings back
// where the user left it there. A remembered state may name the other arrangement:
// restoreArrangement() keeps its sizes for that arrangement and settles the splitter for its width.
class ReflowSplitter : public QSplitter
{
    Q_OBJECT
public:
    explicit ReflowSplitter(QWidget* parent = nullptr);

    // Chooses the arrangement for the current width.
    void reflow();
    // restoreState(), then the arrangement for the current width; false for a state it cannot read.
    bool restoreArrangement(const QByteArray& state);
    // The divider's place in the arrangement not shown (saveState() holds the shown one's), as
    // bytes to remember; empty while that arrangement was never used. Restored before the state.
    QByteArray otherArrangement() const;
    void restoreOtherArrangement(const QByteArray& saved);
    // The least width at which the panes stand side by side.
    int sideBySideWidth() const;

    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    // A pane whose least size changed (a detail pane taking the place of a placeholder) may no
    // longer fit beside the other.
    bool event(QEvent* event) override;

private:
    Qt::Orientation fittingOrientation() const;
    void arrange(Qt::Orientation orientation);

    QList<int> m_sizes[2]; // by arrangement: side by side, stacked
};
