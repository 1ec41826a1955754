// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/PVersionView.h"

#include "content/PresetsVersionManager.h"
#include "ui/platform/ColorSchemes.h"
#include "ui/platform/NamedColors.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

namespace {

// Turns a version string into a small coloured label, for the widget and for callers that bring
// their own painter. The static functions work from the string alone: the text and the colour both
// come from the id that PresetsVersionManager gives it, and paint() puts them together. The widget
// only stores the string and hands it on when it paints.
constexpr int kFrame = 11;

QSize labelBox(const QString& label)
{
    const QFontMetrics metrics(PVersionView::badgeFont());
    return QSize(metrics.horizontalAdvance(label), metrics.height());
}

} // namespace

PVersionView::PVersionView(const QString& version, QWidget* parent) : QWidget(parent), m_version(version)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    describe();
    // A repaint is enough here: paintEvent() asks for the appearance each time, so no colour is
    // stored that could go stale.
    connect(&ColorSchemes::instance(), &ColorSchemes::changed, this, qOverload<>(&QWidget::update));
}

void PVersionView::setVersion(const QString& version)
{
    if (version == m_version) {
        return;
    }
    m_version = version;
    describe();
    // The size policy is fixed, so the layout has to be told that the size hint may have changed
    // with the label.
    updateGeometry();
    update();
}

void PVersionView::describe()
{
    const QString text = QCoreApplication::translate("PVersionView", "Firmware version %1")
                             .arg(m_version.isEmpty() ? QStringLiteral("unknown") : m_version);
    setToolTip(text);
    setAccessibleName(text);
}

QSize PVersionView::sizeHint() const
{
    return badgeSize(m_version);
}

QFont PVersionView::badgeFont()
{
    QFont font = QGuiApplication::font();
    font.setPointSizeF(8);
    return font;
}

QString PVersionView::label(const QString& version)
{
    return PresetsVersionManager::label(PresetsVersionManager::getVersionId(version));
}

QColor PVersionView::color(const QString& version, bool dark)
{
    const VersionColor c = PresetsVersionManager::getColor(PresetsVersionManager::getVersionId(version));
    if (c.accent) {
        // Only this branch depends on `dark`; the other colours are the same in both appearances.
        return NamedColors::color(NamedColors::accent, dark);
    }
    return QColor::fromRgbF(float(c.red), float(c.green), float(c.blue));
}

QSize PVersionView::badgeSize(const QString& version)
{
    // Each dimension grows by itself: a label box of 7 x 14 gives 11 x 14.
    return labelBox(label(version)).expandedTo(QSize(kFrame, kFrame));
}

void PVersionView::paint(QPainter* painter, const QRect& frame, const QString& version, bool dark)
{
    const QString text = label(version);
    const QSize box = labelBox(text);
    // A box larger than the frame sticks out on both sides: 14 high in a frame 11 high at y = 0
    // starts at -3 / 2 = -1.
    const QRect background(frame.x() + (frame.width() - box.width()) / 2,
                           frame.y() + (frame.height() - box.height()) / 2, box.width(), box.height());
    // The painter belongs to the caller, so its font and pen are put back afterwards.
    painter->save();
    painter->fillRect(background, color(version, dark));
    painter->setFont(badgeFont());
    painter->setPen(Qt::white);
    painter->drawText(background, Qt::AlignCenter, text);
    painter->restore();
}

void PVersionView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(&painter, rect(), m_version, ColorSchemes::isDark());
}
