// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStyledItemDelegate>

class RavloLibrary;

// The flags of a member row, drawn as the library pane draws them: the letter badges of the
// instrument, usage and style flags and the version badge.
class DuplicateFlagsDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    DuplicateFlagsDelegate(RavloLibrary& library, int patchIdRole, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    RavloLibrary& m_library;
    int m_patchIdRole;
};
