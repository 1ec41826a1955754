// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLayout>
#include <QList>
#include <QSet>
#include <QStyle>

// Lays its items out left to right and wraps onto a new line where the width ends, so a row of
// buttons fits a narrow pane by growing taller. The height it needs at a width comes from
// heightForWidth(); its least width is that of its widest item, its preferred size all on one line.
//
// A divider added with addSeparator() stands between the items around it only: one that would
// begin or end a line is not shown, so a wrapped row never starts with a stray bar. A line break
// (addLineBreak) ends a line where the items' grouping wants it, even with room to spare.
class FlowLayout : public QLayout
{
    Q_OBJECT
public:
    explicit FlowLayout(QWidget* parent = nullptr, int horizontalSpacing = -1, int verticalSpacing = -1);
    ~FlowLayout() override;

    void addSeparator(QWidget* separator);
    // The next item added begins a new line, however much room is left on this one.
    void addLineBreak();

    int horizontalSpacing() const;
    int verticalSpacing() const;
    // How many lines the items take at the layout's current width (1 before the first layout).
    int lineCount() const { return m_lines; }

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Places the items in `rect` (only measures when `apply` is false); returns the height used.
    int arrange(const QRect& rect, bool apply, int* lines = nullptr) const;
    static int itemWidth(const QLayoutItem* item, int areaWidth);
    static int itemHeight(const QLayoutItem* item, int width);
    int spacingFor(QStyle::PixelMetric metric, int own) const;
    bool isSeparator(const QLayoutItem* item) const;

    QList<QLayoutItem*> m_items;
    QSet<const QWidget*> m_separators;
    QSet<const QLayoutItem*> m_breaksBefore;
    bool m_breakPending = false;
    int m_hSpace;
    int m_vSpace;
    mutable int m_lines = 1;
};
