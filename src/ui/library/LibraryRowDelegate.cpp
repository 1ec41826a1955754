// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/library/LibraryRowDelegate.h"

#include "library/RavloLibrary.h"
#include "ui/detail/InstrumentUsageStyleDetailsView.h"
#include "ui/detail/LetterBadges.h"
#include "ui/library/LibraryListModel.h"
#include "ui/library/PatchDescriptions.h"
#include "ui/platform/ColorSchemes.h"
#include "ui/platform/NamedColors.h"
#include "ui/platform/PVersionView.h"
#include "ui/platform/SystemIcons.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

// Paints the library rows, answers tooltips over the badges and flips checks on a click, taking
// each patch from LibraryListModel. Drawing and hit testing share their geometry: paint and
// helpEvent both place the badges through visibleRow and badgeRect, while paint and editorEvent
// both use checkRect, so a change to one of these moves the picture and its active area together.
// Symbols and badge blocks are cached as pixmaps under text keys, and both caches are emptied when
// the colour scheme changes.
LibraryRowDelegate::LibraryRowDelegate(RavloLibrary& library, QObject* parent)
    : QStyledItemDelegate(parent), m_library(library)
{
    connect(&ColorSchemes::instance(), &ColorSchemes::changed, this, [this] {
        m_pixmaps.clear();
        m_badgeBlocks.clear();
    });
}

QString LibraryRowDelegate::checkSymbol(bool checked)
{
    return checked ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("circle");
}

QString LibraryRowDelegate::iconSymbol(bool empty)
{
    return empty ? QStringLiteral("questionmark.circle") : QStringLiteral("speaker.circle");
}

// Centres the symbol vertically: a 32 pixel row at the origin gives x 4 and y (32 - 16) / 2 = 8.
// The row's right edge plays no part, so editorEvent can pass the plain option.rect where paint
// passes the visible row.
QRect LibraryRowDelegate::checkRect(const QRect& row)
{
    return {row.left() + kLeading, row.top() + (row.height() - kSymbolSize) / 2, kSymbolSize, kSymbolSize};
}

QPixmap LibraryRowDelegate::symbol(const QString& name, const QColor& color, qreal dpr) const
{
    // The colour is written with its alpha, so the faint and the full selection colour get
    // separate entries; the pixel ratio keeps screens of different density apart.
    const QString key =
        name + QLatin1Char('|') + color.name(QColor::HexArgb) + QLatin1Char('|') + QString::number(dpr);
    auto found = m_pixmaps.constFind(key);
    if (found != m_pixmaps.cend()) {
        return *found;
    }
    const QPixmap pixmap = SystemIcons::pixmap(name, color, kSymbolSize, dpr);
    m_pixmaps.insert(key, pixmap);
    return pixmap;
}

QPixmap LibraryRowDelegate::badgeBlock(const RavloPatch& patch, const QSize& size, bool dark, qreal dpr) const
{
    // Rows share a handful of flag combinations: each block is drawn once and then copied.
    const int flags = (patch.guitar ? 1 : 0) | (patch.bass ? 2 : 0) | (patch.rythm ? 4 : 0) |
                      (patch.solo ? 8 : 0) | (patch.clean ? 16 : 0) | (patch.crunch ? 32 : 0) |
                      (patch.drive ? 64 : 0) | (patch.higain ? 128 : 0);
    // The flags are packed as bits, so guitar with solo gives 1 + 8 = 9. The size is not in the
    // key: paint derives it from the same patch. Anything new that changes the look of a block
    // must be added here, or a stale picture would be reused.
    const QString key = QStringLiteral("%1|%2|%3|%4").arg(flags).arg(patch.version).arg(dark).arg(dpr);
    auto found = m_badgeBlocks.constFind(key);
    if (found != m_badgeBlocks.cend()) {
        return *found;
    }
    // The pixmap is sized in device pixels, so a 40 by 20 block at ratio 2 takes 80 by 40. The
    // ratio is set before painting so that drawing still uses logical coordinates. A new pixmap
    // has undefined contents, hence the transparent fill.
    QPixmap block(size * dpr);
    block.setDevicePixelRatio(dpr);
    block.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the pixmap is copied into the cache.
        QPainter painter(&block);
        InstrumentUsageStyleDetailsView::paint(&painter, QRect(QPoint(0, 0), size), patch, dark);
    }
    // Keeps the cache bounded by dropping everything at once. The check comes before the insert,
    // so it holds at most 4097 blocks.
    if (m_badgeBlocks.size() > 4096) {
        m_badgeBlocks.clear();
    }
    m_badgeBlocks.insert(key, block);
    return block;
}

// The fixed parts add up to 4 + 2 * 22 + 60 + 8 + 40 = 156 pixels, plus the letter badges' width.
// Room for the check is counted even outside multi-selection mode.
QSize LibraryRowDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    // The least a row needs (check, icon, a few letters of the name, the badges): the list lays
    // rows out at its own width, so a wide hint would only bring a horizontal scroll bar.
    return {kLeading + 2 * (kSymbolSize + 6) + 60 + 8 + LetterBadges::size().width() + 40, kRowHeight};
}

QRect LibraryRowDelegate::visibleRow(const QStyleOptionViewItem& option)
{
    QRect row = option.rect;
    if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget)) {
        // The row ends where the viewport does: rows cached at an older width would put their
        // badges under the vertical scroll bar.
        row.setRight(qMin(row.right(), view->viewport()->width() - 1));
        // Together with the clamp above, this makes the row end exactly at the viewport's edge.
        // With a 300 pixel viewport and left at 0, a 320 wide row is cut to right edge 299 and a
        // 250 wide one is stretched to it. Without a view, the rectangle stays as given.
        if (row.width() < view->viewport()->width() - row.left()) {
            row.setRight(view->viewport()->width() - 1);
        }
    }
    return row;
}

QRect LibraryRowDelegate::badgeRect(const QRect& row, const RavloPatch& patch)
{
    // right() is the last pixel inside the row: for a row from 0 to 299 and a 40 pixel block, x is
    // 299 - 6 - 40 = 253.
    const QSize badges = InstrumentUsageStyleDetailsView::blockSize(patch);
    return {row.right() - 6 - badges.width(), row.top() + (row.height() - badges.height()) / 2,
            badges.width(), badges.height()};
}

bool LibraryRowDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                   const QStyleOptionViewItem& option, const QModelIndex& index)
{
    const auto* model = qobject_cast<const LibraryListModel*>(index.model());
    // An invalid index has no model, so the cast gives null and the base class takes over, as it
    // does for any other model type.
    if (!event || event->type() != QEvent::ToolTip || !model || index.row() >= model->rowCount()) {
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }
    const RavloPatch& patch = model->patchAt(index.row());
    const QRect badges = badgeRect(visibleRow(option), patch);
    if (!patch.empty && badges.contains(event->pos())) {
        const int versionWidth = PVersionView::badgeSize(patch.version).width();
        // The version badge takes the right end of the block. If the block ends at pixel 292 and
        // the badge is 14 wide, pixels 279 to 292 count as the version.
        const bool onVersion = event->pos().x() > badges.right() - versionWidth;
        // Qt hides the tip once the cursor leaves the rectangle given last, which is in the view's
        // coordinates.
        QToolTip::showText(event->globalPos(),
                           onVersion ? PatchDescriptions::versionToolTip(patch.version)
                                     : PatchDescriptions::badgeToolTip(patch),
                           view, badges);
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

void LibraryRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    const auto* model = qobject_cast<const LibraryListModel*>(index.model());
    if (model == nullptr || index.row() >= model->rowCount()) {
        return;
    }
    const RavloPatch& patch = model->patchAt(index.row());
    const bool dark = ColorSchemes::isDark();
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;

    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    // The style is asked for the row's panel only; name, icon and badges are drawn by hand below.
    background.text.clear();
    background.rect = visibleRow(option);
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &background, painter, widget);

    painter->save();
    // Set after the panel is drawn, so a fade affects the row's contents while the selection
    // background keeps its full strength.
    painter->setOpacity(m_opacity);
    const QRect row = visibleRow(option);
    // Row separator, as the platform lists draw it.
    QColor separator = option.palette.color(QPalette::Mid);
    separator.setAlphaF(0.35);
    painter->fillRect(QRect(row.left() + kLeading, row.bottom(), row.width() - kLeading, 1), separator);

    const bool selected = option.state & QStyle::State_Selected;
    // On the selection's own colour the accent (and the grey) would vanish: symbols take the
    // selection's text colour there, a user IR or a check still told apart by its full strength.
    const QColor onSelection = option.palette.color(QPalette::HighlightedText);
    QColor onSelectionFaint = onSelection;
    onSelectionFaint.setAlphaF(0.6f);
    // One rule for both symbols: marked means checked for the check mark, and a user IR for the
    // icon.
    const auto markColor = [&](bool marked) {
        if (selected) {
            return marked ? onSelection : onSelectionFaint;
        }
        return marked ? NamedColors::color(NamedColors::accent, dark) : NamedColors::grey(dark);
    };
    // x moves right past each symbol drawn. From a left edge of 0 the icon sits at 4 and the name
    // at 26; in multi-selection mode the check takes 4, the icon 26 and the name 48.
    int x = row.left() + kLeading;
    if (m_library.isMultiSel()) {
        const bool checked = m_library.multiSelections().isChecked(patch.id);
        const QColor tint = markColor(checked);
        painter->drawPixmap(checkRect(row), symbol(checkSymbol(checked), tint, dpr));
        x += kSymbolSize + 6;
    }

    const QColor iconColor = markColor(patch.hasUserIR);
    const QRect iconRect(x, row.top() + (row.height() - kSymbolSize) / 2, kSymbolSize, kSymbolSize);
    painter->drawPixmap(iconRect, symbol(iconSymbol(patch.empty), iconColor, dpr));
    x += kSymbolSize + 6;

    const QSize badges = InstrumentUsageStyleDetailsView::blockSize(patch);
    const QRect badgeArea = badgeRect(row, patch);
    if (!badges.isEmpty()) {
        painter->drawPixmap(badgeArea.topLeft(), badgeBlock(patch, badges, dark, dpr));
        if (selected) {
            // A version badge in the accent colour would melt into the selection: outline it.
            const QSize version = PVersionView::badgeSize(patch.version);
            const QRect versionRect(badgeArea.right() + 1 - version.width(),
                                    badgeArea.top() + (badgeArea.height() - version.height()) / 2,
                                    version.width(), version.height());
            painter->setPen(onSelection);
            // A one pixel outline reaches one pixel beyond the rectangle's right and bottom, so
            // moving only the top left corner out by one frames the badge without covering it.
            painter->drawRect(versionRect.adjusted(-1, -1, 0, 0));
        }
    }

    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(option.font);
    // The name gets what is left, 8 pixels short of the badges. In a very narrow list that would
    // be negative, so it stops at 0.
    const QRect nameRect(x, row.top(), qMax(0, badgeArea.left() - 8 - x), row.height());
    const QString name = option.fontMetrics.elidedText(patch.name, Qt::ElideRight, nameRect.width());
    painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter, name);
    painter->restore();
}

bool LibraryRowDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                     const QStyleOptionViewItem& option, const QModelIndex& index)
{
    // Outside multi-selection mode no check is drawn, so clicks there must keep their normal
    // meaning.
    if (!m_library.isMultiSel() || !index.isValid()) {
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick) {
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }
    // The cast holds because the test above lets only mouse button events through.
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // A little slack around the symbol: it is a small target.
    if (!checkRect(option.rect).adjusted(-3, -3, 3, 3).contains(mouse->position().toPoint())) {
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }
    // The press is taken too, so pressing the check does not select the row.
    if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
        const PatchId id = index.data(LibraryListModel::PatchIdRole).value<quint64>();
        m_library.setMultiSelection(id, !m_library.multiSelections().isChecked(id));
    }
    return true;
}
