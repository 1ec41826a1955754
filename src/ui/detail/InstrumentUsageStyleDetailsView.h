// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/RavloPatch.h"

#include <QRect>
#include <QSize>
#include <QWidget>

class QPainter;

// The badge block that ends every library row: the letter badges beside the firmware version
// badge. Nothing for the empty patch. The list paints it through paint(); the widget serves forms.
class InstrumentUsageStyleDetailsView : public QWidget
{
    Q_OBJECT

public:
    explicit InstrumentUsageStyleDetailsView(const RavloPatch& patch = RavloPatch(),
                                             QWidget* parent = nullptr);

    const RavloPatch& patch() const { return m_patch; }
    void setPatch(const RavloPatch& patch);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    static QSize blockSize(const RavloPatch& patch);
    // Paints the block right-aligned in `frame`, vertically centred.
    static void paint(QPainter* painter, const QRect& frame, const RavloPatch& patch, bool dark);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RavloPatch m_patch;
};
