// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/layout/FlowLayout.h"

#include <QGuiApplication>
#include <QStyle>
#include <QWidget>

FlowLayout::FlowLayout(QWidget* parent, int horizontalSpacing, int verticalSpacing)
    : QLayout(parent), m_hSpace(horizontalSpacing), m_vSpace(verticalSpacing)
{}

FlowLayout::~FlowLayout()
{
    while (QLayoutItem* item = takeAt(0)) {
        delete item;
    }
}

void FlowLayout::addSeparator(QWidget* separator)
{
    m_separators.insert(separator);
    addWidget(separator);
}

void FlowLayout::addLineBreak()
{
    m_breakPending = true;
}

void FlowLayout::addItem(QLayoutItem* item)
{
    if (m_breakPending) {
        m_breaksBefore.insert(item);
        m_breakPending = false;
    }
    m_items.append(item);
}

int FlowLayout::count() const
{
    return int(m_items.size());
}

QLayoutItem* FlowLayout::itemAt(int index) const
{
    return m_items.value(index);
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size()) {
        return nullptr;
    }
    QLayoutItem* item = m_items.takeAt(index);
    m_breaksBefore.remove(item);
    if (item->widget()) {
        m_separators.remove(item->widget());
    }
    return item;
}

int FlowLayout::horizontalSpacing() const
{
    return spacingFor(QStyle::PM_LayoutHorizontalSpacing, m_hSpace);
}

int FlowLayout::verticalSpacing() const
{
    return spacingFor(QStyle::PM_LayoutVerticalSpacing, m_vSpace);
}

int FlowLayout::spacingFor(QStyle::PixelMetric metric, int own) const
{
    if (own >= 0) {
        return own;
    }
    if (spacing() >= 0) {
        return spacing();
    }
    const QWidget* widget = parentWidget();
    return widget ? widget->style()->pixelMetric(metric, nullptr, widget) : 6;
}

bool FlowLayout::isSeparator(const QLayoutItem* item) const
{
    return item->widget() && m_separators.contains(item->widget());
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const
{
    // One item a line: the widest item, and the height that takes.
    QSize size;
    for (const QLayoutItem* item : m_items) {
        if (!item->isEmpty() && !isSeparator(item)) {
            size = size.expandedTo(item->minimumSize());
        }
    }
    const QMargins margins = contentsMargins();
    size += QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
    return size;
}

QSize FlowLayout::sizeHint() const
{
    // Everything on one line, but for the line breaks asked for.
    int width = 0;
    int lineWidth = 0;
    int height = 0;
    int lineHeight = 0;
    bool first = true;
    for (const QLayoutItem* item : m_items) {
        if (item->isEmpty()) {
            continue;
        }
        if (!first && m_breaksBefore.contains(item)) {
            width = qMax(width, lineWidth);
            height += lineHeight + verticalSpacing();
            lineWidth = 0;
            lineHeight = 0;
            first = true;
        }
        const QSize hint = item->sizeHint();
        lineWidth += hint.width() + (first ? 0 : horizontalSpacing());
        if (!isSeparator(item)) {
            lineHeight = qMax(lineHeight, hint.height());
        }
        first = false;
    }
    width = qMax(width, lineWidth);
    height += lineHeight;
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    int lines = 1;
    arrange(rect, true, &lines);
    m_lines = lines;
}

int FlowLayout::itemWidth(const QLayoutItem* item, int areaWidth)
{
    // No wider than the line: a single item in a narrow area gives way, down to its least width
    // (the layout's minimum keeps the area at least that wide).
    return qMin(item->sizeHint().width(), qMax(item->minimumSize().width(), areaWidth));
}

int FlowLayout::itemHeight(const QLayoutItem* item, int width)
{
    // An item that wraps in turn (a flow inside a flow) is as tall as it needs at its width.
    if (item->hasHeightForWidth()) {
        return qMax(item->heightForWidth(width), item->minimumSize().height());
    }
    return item->sizeHint().height();
}

int FlowLayout::arrange(const QRect& rect, bool apply, int* lines) const
{
    const QMargins margins = contentsMargins();
    const QRect area = rect.marginsRemoved(margins);
    const int hSpace = horizontalSpacing();
    const int vSpace = verticalSpacing();
    const Qt::LayoutDirection direction =
        parentWidget() ? parentWidget()->layoutDirection() : QGuiApplication::layoutDirection();

    // The items shown, in order; each line is a run of them.
    QList<QLayoutItem*> shown;
    for (QLayoutItem* item : m_items) {
        if (!item->isEmpty()) {
            shown << item;
        }
    }
    int y = area.y();
    int lineCount = 0;
    qsizetype i = 0;
    while (i < shown.size()) {
        // A separator never opens a line.
        while (i < shown.size() && isSeparator(shown[i])) {
            if (apply) {
                shown[i]->setGeometry(QRect());
            }
            ++i;
        }
        if (i >= shown.size()) {
            break;
        }
        // Gather the line: as many items as fit, at least one.
        qsizetype end = i;
        int used = 0;
        int lineHeight = 0;
        qsizetype lastReal = i;
        while (end < shown.size()) {
            const int w = shown[end]->sizeHint().width();
            const int needed = (end == i ? 0 : hSpace) + w;
            if (end > i && (used + needed > area.width() || m_breaksBefore.contains(shown[end]))) {
                break;
            }
            used += needed;
            if (!isSeparator(shown[end])) {
                lastReal = end;
            }
            ++end;
        }
        // A separator never closes a line either.
        const qsizetype lineEnd = lastReal + 1;
        for (qsizetype k = i; k < lineEnd; ++k) {
            // A separator stretches to the line's height (up to its own maximum), it sets none.
            if (!isSeparator(shown[k])) {
                lineHeight = qMax(lineHeight, itemHeight(shown[k], itemWidth(shown[k], area.width())));
            }
        }
        if (apply) {
            int x = area.x();
            for (qsizetype k = i; k < lineEnd; ++k) {
                QLayoutItem* item = shown[k];
                const int w = itemWidth(item, area.width());
                const int h = isSeparator(item) ? qMin(item->maximumSize().height(), lineHeight) : lineHeight;
                const int top = y + (lineHeight - h) / 2;
                // Right to left, lines run from the right edge.
                item->setGeometry(QStyle::visualRect(direction, area, QRect(x, top, w, h)));
                x += w + hSpace;
            }
            for (qsizetype k = lineEnd; k < end; ++k) {
                shown[k]->setGeometry(QRect());
            }
        }
        ++lineCount;
        y += lineHeight + vSpace;
        i = end;
    }
    if (lines) {
        *lines = qMax(1, lineCount);
    }
    const int used = lineCount == 0 ? 0 : y - vSpace - area.y();
    return used + margins.top() + margins.bottom();
}
