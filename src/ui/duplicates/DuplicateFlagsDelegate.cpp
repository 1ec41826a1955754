// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/duplicates/DuplicateFlagsDelegate.h"

#include "library/RavloLibrary.h"
#include "ui/detail/InstrumentUsageStyleDetailsView.h"
#include "ui/platform/ColorSchemes.h"

#include <QApplication>
#include <QPainter>

// Draws a patch's InstrumentUsageStyleDetailsView block in an item view's cell instead of text.
// The model supplies a patch id under the given role, and both paint and sizeHint look it up in
// the library at each call, so no patch data is kept here. An index without an id, or with one the
// library lacks, gets the plain background and the default size. The library is held by reference
// and must outlive the delegate.
DuplicateFlagsDelegate::DuplicateFlagsDelegate(RavloLibrary& library, int patchIdRole, QObject* parent)
    : QStyledItemDelegate(parent), m_library(library), m_patchIdRole(patchIdRole)
{}

void DuplicateFlagsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    background.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &background, painter, widget);

    const QVariant id = index.data(m_patchIdRole);
    if (!id.isValid()) {
        return;
    }
    const std::optional<qsizetype> at = m_library.indexOf(id.value<quint64>());
    if (!at) {
        return;
    }
    const RavloPatch& patch = m_library.patches().at(*at);
    const QSize size = InstrumentUsageStyleDetailsView::blockSize(patch);
    if (size.isEmpty()) {
        return;
    }
    const QRect& cell = option.rect;
    // Centred vertically: a block 24 high in a cell 40 high starts 8 below the top. A block taller
    // than the cell is cut by the clip.
    const QRect frame(cell.left() + 4, cell.top() + (cell.height() - size.height()) / 2, size.width(),
                      size.height());
    painter->save();
    painter->setClipRect(cell);
    InstrumentUsageStyleDetailsView::paint(painter, frame, patch, ColorSchemes::isDark());
    painter->restore();
}

QSize DuplicateFlagsDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize hint = QStyledItemDelegate::sizeHint(option, index);
    const QVariant id = index.data(m_patchIdRole);
    if (id.isValid()) {
        if (const std::optional<qsizetype> at = m_library.indexOf(id.value<quint64>())) {
            const QSize size = InstrumentUsageStyleDetailsView::blockSize(m_library.patches().at(*at));
            // Adds 4 pixels on each side, matching the left offset in paint, and 3 above and
            // below: a block of 60 by 24 asks for at least 68 by 30.
            hint = hint.expandedTo(size + QSize(8, 6));
        }
    }
    return hint;
}
