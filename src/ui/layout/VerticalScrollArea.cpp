// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/layout/VerticalScrollArea.h"

#include <QEvent>
#include <QScrollBar>

namespace {
// Below this the area would show too little of its pane to be of use.
constexpr int kLeastHeight = 80;
} // namespace

VerticalScrollArea::VerticalScrollArea(QWidget* widget, QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidgetResizable(true);
    // Only a frame for its pane: the focus goes to the pane's controls, which the area scrolls into
    // view as they take it.
    setFocusPolicy(Qt::NoFocus);
    setWidget(widget);
    // The pane's own background shows through, as it did before it scrolled.
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    widget->setAutoFillBackground(false);
    // A change of the pane's least width changes the area's.
    widget->installEventFilter(this);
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
    return {paneWidth + bar + frame, qMin(kLeastHeight, pane->minimumSizeHint().height()) + frame};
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

bool VerticalScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget() && event->type() == QEvent::LayoutRequest) {
        updateGeometry();
    }
    return QScrollArea::eventFilter(watched, event);
}
