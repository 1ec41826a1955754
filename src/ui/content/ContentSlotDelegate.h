// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStyledItemDelegate>

// Paints one content slot: its position "bank.number" centred in a 40-point frame, the speaker
// symbol (in "AccentColor" when the patch carries a user IR, else grey), the name cut to 16
// characters, and the firmware version badge at the far end.
class ContentSlotDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int kPositionWidth = 40;
    static constexpr int kIconSize = 16;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
