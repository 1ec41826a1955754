// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/layout/VerticalScrollArea.h"

#include <QEvent>
#include <QLayout>
#include <QScrollBar>
#include <QStackedWidget>

VerticalScrollArea::VerticalScrollArea(QWidget* widget, QWidget* parent)
    : QScrollArea(parent), m_leastHeight(kDefaultLeastHeight)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The area sizes its pane itself: QScrollArea's own resizing would hold a pane whose rows
    // wrap at its preferred height, not the least one.
    setWidgetResizable(false);
    // Only a frame for its pane: the focus goes to the pane's controls, which the area scrolls into
    // view as they take it.
    setFocusPolicy(Qt::NoFocus);
    setWidget(widget);
    // The pane's own background shows through, as it did before it scrolled.
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    widget->setAutoFillBackground(false);
    // A change of the pane's contents changes the room it needs.
    widget->installEventFilter(this);
    if (auto* stack = qobject_cast<QStackedWidget*>(widget)) {
        connect(stack, &QStackedWidget::currentChanged, this, [this] {
            updateGeometry();
            fitPane();
        });
    }
}

int VerticalScrollArea::leastHeight(const QWidget* pane, int width)
{
    // Of a stack of pages, the one shown.
    if (const auto* stack = qobject_cast<const QStackedWidget*>(pane); stack && stack->currentWidget()) {
        return leastHeight(stack->currentWidget(), width);
    }
    int height = pane->minimumSizeHint().height();
    const QLayout* layout = pane->layout();
    if (layout && layout->hasHeightForWidth()) {
        height = qMax(height, layout->totalMinimumHeightForWidth(width));
    } else if (pane->hasHeightForWidth()) {
        height = qMax(height, pane->heightForWidth(width));
    }
    return qMax(height, pane->minimumHeight());
}

QSize VerticalScrollArea::minimumSizeHint() const
{
    const QWidget* pane = widget();
    if (!pane) {
        return QScrollArea::minimumSizeHint();
    }
    const int paneWidth = pane->minimumSize().expandedTo(pane->minimumSizeHint()).width();
    const int bar = verticalScrollBar()->sizeHint().width();
    const int frame = 2 * frameWidth();
    return {paneWidth + bar + frame, qMin(m_leastHeight, pane->minimumSizeHint().height()) + frame};
}

void VerticalScrollArea::setLeastHeight(int height)
{
    if (height != m_leastHeight) {
        m_leastHeight = height;
        updateGeometry();
    }
}

QSize VerticalScrollArea::sizeHint() const
{
    const QWidget* pane = widget();
    if (!pane) {
        return QScrollArea::sizeHint();
    }
    const QSize hint = pane->sizeHint().expandedTo(minimumSizeHint());
    const int frame = 2 * frameWidth();
    return {hint.width() + frame, hint.height() + frame};
}

void VerticalScrollArea::fitPane()
{
    QWidget* pane = widget();
    if (!pane) {
        return;
    }
    // The room without a scroll bar; a pane that does not fit there gets one, and the width left.
    const QSize room = maximumViewportSize();
    const int leastWidth = pane->minimumSize().expandedTo(pane->minimumSizeHint()).width();
    int width = qMax(room.width(), leastWidth);
    int height = leastHeight(pane, width);
    if (height > room.height()) {
        width = qMax(room.width() - verticalScrollBar()->sizeHint().width(), leastWidth);
        height = leastHeight(pane, width);
    }
    pane->resize(width, qMax(height, room.height()));
}

void VerticalScrollArea::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    fitPane();
}

bool VerticalScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget() && event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        fitPane();
    }
    return QScrollArea::eventFilter(watched, event);
}
