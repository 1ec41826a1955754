// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/detail/InstrumentUsageStyleDetailsView.h"

#include "ui/detail/LetterBadges.h"
#include "ui/platform/ColorSchemes.h"
#include "ui/platform/PVersionView.h"

#include <QPainter>

namespace {
// Joins the letter badges and the version badge into one block, with the layout and drawing in
// static methods that need no widget. The widget is a thin shell that keeps a patch, reports
// blockSize() as its size and calls paint() with its own rectangle. An empty patch takes no room
// and draws nothing, and both static methods have to agree on that.
constexpr int kGap = 4;
}

InstrumentUsageStyleDetailsView::InstrumentUsageStyleDetailsView(const RavloPatch& patch, QWidget* parent)
    : QWidget(parent), m_patch(patch)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(&ColorSchemes::instance(), &ColorSchemes::changed, this, qOverload<>(&QWidget::update));
}

void InstrumentUsageStyleDetailsView::setPatch(const RavloPatch& patch)
{
    m_patch = patch;
    // The version badge's size depends on the patch, so the layout has to ask for the size again;
    // update() alone would repaint within the old one.
    updateGeometry();
    update();
}

QSize InstrumentUsageStyleDetailsView::blockSize(const RavloPatch& patch)
{
    if (patch.empty) {
        return {0, 0};
    }
    const QSize letters = LetterBadges::size();
    const QSize version = PVersionView::badgeSize(patch.version);
    return {letters.width() + kGap + version.width(), qMax(letters.height(), version.height())};
}

QSize InstrumentUsageStyleDetailsView::sizeHint() const
{
    return blockSize(m_patch);
}

void InstrumentUsageStyleDetailsView::paint(QPainter* painter, const QRect& frame, const RavloPatch& patch,
                                            bool dark)
{
    if (patch.empty) {
        return;
    }
    const QSize version = PVersionView::badgeSize(patch.version);
    const QRect versionFrame(frame.right() + 1 - version.width(),
                             frame.top() + (frame.height() - version.height()) / 2, version.width(),
                             version.height());
    // LetterBadges right-aligns within this frame, which puts the letters next to the version
    // badge. In a frame 100 wide from x = 0 with a badge 30 wide, the badge starts at 70, this
    // frame covers 0 to 65 and the 46 pixels of letters start at 20.
    const QRect lettersFrame(frame.left(), frame.top(), versionFrame.left() - kGap - frame.left(),
                             frame.height());
    LetterBadges::paint(painter, lettersFrame, patch, dark);
    PVersionView::paint(painter, versionFrame, patch.version, dark);
}

void InstrumentUsageStyleDetailsView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(&painter, rect(), m_patch, ColorSchemes::isDark());
}
