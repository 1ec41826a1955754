// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/layout/ReflowSplitter.h"

#include <QDataStream>
#include <QResizeEvent>

namespace {

// Turns a splitter between side by side and stacked panes as its width or its panes' least sizes
// change. Resizes and layout requests end in reflow(), which stores the current sizes under the
// current orientation, then has arrange() bring back those kept for the other.
// restoreArrangement() fills the same two slots from a saved state. Sizes for the arrangement not
// shown go in through restoreOtherArrangement() beforehand, because restoring the state may switch
// at once and reads them then.
QSize leastSize(const QWidget* widget)
{
    return widget->minimumSize().expandedTo(widget->minimumSizeHint()).expandedTo(QSize(0, 0));
}

int slot(Qt::Orientation orientation)
{
    return orientation == Qt::Horizontal ? 0 : 1;
}

} // namespace

ReflowSplitter::ReflowSplitter(QWidget* parent) : QSplitter(Qt::Horizontal, parent) {}

int ReflowSplitter::sideBySideWidth() const
{
    int width = 0;
    int shown = 0;
    for (int i = 0; i < count(); ++i) {
        if (widget(i)->isHidden()) {
            continue;
        }
        width += leastSize(widget(i)).width();
        ++shown;
    }
    // Handles stand only between shown panes: least widths of 200 and 300 with a handle of 5 give
    // 505. With no pane shown, qMax() keeps the count from going to -1.
    return width + qMax(0, shown - 1) * handleWidth();
}

// Reporting the widest pane rather than the sum lets a parent shrink the splitter below
// sideBySideWidth(); otherwise the stacked arrangement would never be reached.
QSize ReflowSplitter::minimumSizeHint() const
{
    // The width of the stacked arrangement, the height of the current one.
    int width = 0;
    int height = 0;
    int shown = 0;
    for (int i = 0; i < count(); ++i) {
        if (widget(i)->isHidden()) {
            continue;
        }
        const QSize least = leastSize(widget(i));
        width = qMax(width, least.width());
        height = orientation() == Qt::Horizontal ? qMax(height, least.height()) : height + least.height();
        ++shown;
    }
    if (orientation() == Qt::Vertical) {
        height += qMax(0, shown - 1) * handleWidth();
    }
    return {width, height};
}

Qt::Orientation ReflowSplitter::fittingOrientation() const
{
    return width() >= sideBySideWidth() ? Qt::Horizontal : Qt::Vertical;
}

void ReflowSplitter::reflow()
{
    const Qt::Orientation wanted = fittingOrientation();
    if (wanted == orientation()) {
        return;
    }
    // Taken before arrange() turns the splitter, while sizes() still measures along the old
    // orientation.
    m_sizes[slot(orientation())] = sizes();
    arrange(wanted);
}

bool ReflowSplitter::restoreArrangement(const QByteArray& state)
{
    if (!restoreState(state)) {
        return false;
    }
    // The sizes as the state holds them: restoreState() has already fitted them to the current
    // width, squeezed if that is narrower than it was.
    QList<int> remembered;
    QDataStream stream(state);
    stream.setVersion(QDataStream::Qt_5_0);
    qint32 marker = 0;
    qint32 version = 0;
    stream >> marker >> version >> remembered;
    if (stream.status() != QDataStream::Ok || remembered.size() != count()) {
        remembered = sizes();
    }
    // restoreState() has also set the orientation the state names, so the sizes are filed under
    // that one before the splitter may turn away from it.
    m_sizes[slot(orientation())] = remembered;
    if (fittingOrientation() != orientation()) {
        arrange(fittingOrientation());
    }
    return true;
}

QByteArray ReflowSplitter::otherArrangement() const
{
    const Qt::Orientation other = orientation() == Qt::Horizontal ? Qt::Vertical : Qt::Horizontal;
    const QList<int>& kept = m_sizes[slot(other)];
    if (kept.size() != count()) {
        return {};
    }
    QByteArray saved;
    QDataStream stream(&saved, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_6_0);
    stream << qint32(other) << kept;
    return saved;
}

void ReflowSplitter::restoreOtherArrangement(const QByteArray& saved)
{
    QDataStream stream(saved);
    stream.setVersion(QDataStream::Qt_6_0);
    qint32 other = 0;
    QList<int> kept;
    stream >> other >> kept;
    // The orientation is checked before the cast because slot() takes any value but Horizontal for
    // stacked.
    if (stream.status() != QDataStream::Ok || kept.size() != count() ||
        (other != Qt::Horizontal && other != Qt::Vertical)) {
        return;
    }
    m_sizes[slot(Qt::Orientation(other))] = kept;
}

void ReflowSplitter::arrange(Qt::Orientation wanted)
{
    // Turned first, since setSizes() shares out the length along the current orientation.
    setOrientation(wanted);
    const QList<int>& kept = m_sizes[slot(wanted)];
    if (kept.size() == count()) {
        setSizes(kept);
    } else {
        // Never arranged this way yet: the panes share the room evenly.
        setSizes(QList<int>(count(), 1000));
    }
    // The height in minimumSizeHint() is a maximum side by side but a sum when stacked, so the
    // parent layout has to ask again.
    updateGeometry();
}

bool ReflowSplitter::event(QEvent* event)
{
    const bool handled = QSplitter::event(event);
    if (event->type() == QEvent::LayoutRequest) {
        reflow();
    }
    return handled;
}

void ReflowSplitter::resizeEvent(QResizeEvent* event)
{
    // Settled first, so that the base class lays the panes out in the orientation that fits the
    // new width.
    reflow();
    QSplitter::resizeEvent(event);
}
