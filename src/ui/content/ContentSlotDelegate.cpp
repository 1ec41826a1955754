// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/content/ContentSlotDelegate.h"

#include "ui/content/ContentListModel.h"
#include "ui/platform/ColorSchemes.h"
#include "ui/platform/NamedColors.h"
#include "ui/platform/PVersionView.h"
#include "ui/platform/SystemIcons.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>

namespace {
// Draws one slot row in two passes: the style paints the background and selection, then the
// position, speaker symbol, name and version badge are laid over it. The fixed parts are placed
// from the left and the badge from the right edge, and the name gets the width that remains
// between them. sizeHint() adds up the same parts, so a change to the spacing or to a part's size
// has to fit both methods.
constexpr int kSpacing = 6;
}

void ContentSlotDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    // Fills the copy from the index, so the clearing has to follow it; done earlier, the style
    // would draw the name underneath the parts painted below.
    initStyleOption(&opt, index);
    // The background and the selection come from the style; the row's parts are ours.
    opt.text.clear();
    opt.icon = QIcon();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    const bool dark = ColorSchemes::isDark();
    const bool selected = option.state & QStyle::State_Selected;
    const QColor text = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    const QRect r = option.rect.adjusted(2, 0, -4, 0);

    painter->save();
    painter->setPen(text);
    painter->setFont(option.font);
    QRect position(r.left(), r.top(), kPositionWidth, r.height());
    painter->drawText(position, Qt::AlignCenter, index.data(ContentListModel::PositionRole).toString());

    const bool hasIR = index.data(ContentListModel::HasUserIRRole).toBool();
    // On the selection's colour the accent would vanish: the selection's text colour instead.
    QColor tint = hasIR ? NamedColors::color(NamedColors::accent, dark) : NamedColors::grey(dark);
    if (selected) {
        tint = text;
        // A selected row loses the accent and grey distinction, so opacity carries it: full with a
        // user IR, 60 percent without.
        tint.setAlphaF(hasIR ? 1.0f : 0.6f);
    }
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QPixmap speaker = SystemIcons::pixmap(QStringLiteral("speaker.circle"), tint, kIconSize, dpr);
    // QRect::right() is left + width - 1. In a row starting at x = 0 the position frame covers 2
    // to 41, so the symbol starts at 47 and the name at 47 + 16 + 6 = 69.
    const int iconX = position.right() + kSpacing;
    painter->drawPixmap(iconX, r.top() + (r.height() - kIconSize) / 2, speaker);

    const QString version = index.data(ContentListModel::VersionRole).toString();
    const QSize badge = PVersionView::badgeSize(version);
    const QRect badgeRect(r.right() - badge.width(), r.top() + (r.height() - badge.height()) / 2,
                          badge.width(), badge.height());
    const int nameX = iconX + kIconSize + kSpacing;
    // In a very narrow row the badge can begin left of the name; the lower bound of 0 keeps the
    // width from going negative.
    const QRect nameRect(nameX, r.top(), qMax(0, badgeRect.left() - kSpacing - nameX), r.height());
    painter->drawText(nameRect, Qt::AlignVCenter | Qt::AlignLeft,
                      painter->fontMetrics().elidedText(index.data(Qt::DisplayRole).toString(),
                                                        Qt::ElideRight, nameRect.width()));
    PVersionView::paint(painter, badgeRect, version, dark);
    painter->restore();
}

QSize ContentSlotDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QFontMetrics metrics(option.font);
    const QString version = index.data(ContentListModel::VersionRole).toString();
    const int height =
        std::max({metrics.height() + 8, kIconSize + 8, PVersionView::badgeSize(version).height() + 8});
    // The fixed parts come to 80 pixels, to which the width of twelve M's and the badge are added.
    // The closing 6 covers the insets of 2 and 4 that paint() takes off the row.
    const int width = kPositionWidth + kSpacing + kIconSize + kSpacing +
                      metrics.horizontalAdvance(QLatin1Char('M')) * 12 + kSpacing +
                      PVersionView::badgeSize(version).width() + 6;
    return QSize(width, height);
}
