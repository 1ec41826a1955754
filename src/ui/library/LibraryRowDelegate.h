// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QPixmap>
#include <QStyledItemDelegate>

class RavloLibrary;
struct RavloPatch;

// Paints one library row: in multi-selection mode the check mark, then the speaker (or question
// mark for the empty patch) in the accent colour for a user IR, the name, and on the right the
// letter badges and the version badge. A press on the check mark flips that patch's check.
class LibraryRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit LibraryRowDelegate(RavloLibrary& library, QObject* parent = nullptr);

    static constexpr int kRowHeight = 32;
    static constexpr int kLeading = 4;
    static constexpr int kSymbolSize = 16;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    // Over the letter badges, the flags spelled out; over the version badge, the firmware version;
    // elsewhere the row's own tooltip.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // Where a row's badge block sits: against the right edge of the visible row, never under the
    // scroll bar, whatever width the list laid the row out with.
    static QRect visibleRow(const QStyleOptionViewItem& option);
    static QRect badgeRect(const QRect& row, const RavloPatch& patch);

    // The opacity of every row's contents, for the list's fade after a change.
    void setOpacity(qreal opacity) { m_opacity = opacity; }
    qreal opacity() const { return m_opacity; }

    // Where the check mark of a row sits, in multi-selection mode.
    static QRect checkRect(const QRect& row);
    // The symbols a row shows, for tests and the screen reader: check, icon.
    static QString checkSymbol(bool checked);
    static QString iconSymbol(bool empty);

private:
    QPixmap symbol(const QString& name, const QColor& color, qreal dpr) const;
    QPixmap badgeBlock(const RavloPatch& patch, const QSize& size, bool dark, qreal dpr) const;

    RavloLibrary& m_library;
    qreal m_opacity = 1.0;
    mutable QHash<QString, QPixmap> m_pixmaps;
    mutable QHash<QString, QPixmap> m_badgeBlocks;
};
