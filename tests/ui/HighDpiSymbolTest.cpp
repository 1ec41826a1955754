// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/SymbolView.h"
#include "ui/platform/SystemIcons.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Where a drawing's opaque pixels lie, relative to its square: 0..1 on each axis.
struct Extent
{
    // An Extent left at these zeros means that no pixel counted as opaque; the check for spilled
    // paint relies on it.
    double width = 0;
    double height = 0;
    double centreX = 0;
    double centreY = 0;
};

// Takes the bounding box of the opaque pixels and divides it by the image's own size, so drawings
// of different pixel sizes compare directly. Opaque columns 1 and 2 in an image 4 pixels wide give
// width (2 - 1 + 1) / 4 = 0.5 and centreX (1 + 2 + 1) / 2 / 4 = 0.5.
Extent opaqueExtent(const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    // The bounds start inside out, so the first opaque pixel sets all four.
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Alpha runs from 0 to 255; faint edge pixels at 40 or less must not widen the box.
            if (qAlpha(image.pixel(x, y)) > 40) {
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
        }
    }
    // Without this return an empty image 16 pixels wide would report a width of (-1 - 16 + 1) / 16
    // = -1.
    if (right < 0) {
        return {};
    }
    const double w = image.width();
    const double h = image.height();
    return {(right - left + 1) / w, (bottom - top + 1) / h, (left + right + 1) / 2.0 / w,
            (top + bottom + 1) / 2.0 / h};
}

void expectSameShape(const Extent& scaled, const Extent& reference, const std::string& what)
{
    // A symbol at another scale covers the same part of its place, around the same centre: a
    // drawing at half size in a corner covers half as much and is centred at a quarter.
    // Theme symbols have drawings of their own for some sizes, hence the slack.
    EXPECT_NEAR(scaled.width, reference.width, 0.2) << what;
    EXPECT_NEAR(scaled.height, reference.height, 0.2) << what;
    EXPECT_NEAR(scaled.centreX, reference.centreX, 0.1) << what;
    EXPECT_NEAR(scaled.centreY, reference.centreY, 0.1) << what;
}

struct ScaleCase
{
    int side;
    qreal ratio;
};

// Each side times its ratio is a whole number of pixels (24, 32, 24, 25, 48), so the exact size
// checks don't hang on rounding.
const ScaleCase kScales[] = {{16, 1.5}, {16, 2.0}, {12, 2.0}, {20, 1.25}, {16, 3.0}};

} // namespace

TEST(HighDpiSymbolTest, RenderingsFillTheirPlaceAtEveryScale)
{
    for (const QString& symbol : SystemIcons::symbolNames()) {
        for (const ScaleCase& c : kScales) {
            const std::string what =
                symbol.toStdString() + " at " + std::to_string(c.side) + "pt x" + std::to_string(c.ratio);
            const QPixmap reference = SystemIcons::pixmap(symbol, Qt::black, c.side, 1.0);
            const QPixmap scaled = SystemIcons::pixmap(symbol, Qt::black, c.side, c.ratio);
            ASSERT_EQ(scaled.size(), QSize(qRound(c.side * c.ratio), qRound(c.side * c.ratio))) << what;
            EXPECT_DOUBLE_EQ(scaled.devicePixelRatio(), c.ratio) << what;
            EXPECT_EQ(scaled.deviceIndependentSize().toSize(), QSize(c.side, c.side)) << what;
            expectSameShape(opaqueExtent(scaled.toImage()), opaqueExtent(reference.toImage()), what);
        }
    }
}

TEST(HighDpiSymbolTest, TintedIconsAreDrawnAtTheRatioAskedForAndCentredWhenPainted)
{
    for (const QString& symbol : SystemIcons::symbolNames()) {
        const QIcon icon = SystemIcons::tinted(symbol, Qt::white);
        const Extent reference = opaqueExtent(SystemIcons::pixmap(symbol, Qt::white, 16, 1.0).toImage());
        // Only the ratio of a case matters here: the icon is asked for at 16 by 16 throughout,
        // which at 1.25 makes 20 pixels.
        for (const ScaleCase& c : kScales) {
            const std::string what = symbol.toStdString() + " x" + std::to_string(c.ratio);
            const QPixmap asked = icon.pixmap(QSize(16, 16), c.ratio);
            EXPECT_EQ(asked.size(), QSize(qRound(16 * c.ratio), qRound(16 * c.ratio))) << what;
            expectSameShape(opaqueExtent(asked.toImage()), reference, what);

            // Painted into a wider place on a high-density surface, as a button paints its icon.
            QImage surface(QSize(48, 16) * c.ratio, QImage::Format_ARGB32_Premultiplied);
            // With the ratio set before painting, the painter works in logical units: at 2.0 the
            // surface is 96 by 32 pixels and the icon's place at x 16 begins at pixel 32.
            surface.setDevicePixelRatio(c.ratio);
            // A new QImage holds uninitialised pixels, which would be measured as paint.
            surface.fill(Qt::transparent);
            {
                QPainter painter(&surface);
                icon.paint(&painter, QRect(16, 0, 16, 16));
            }
            // copy() counts in device pixels, unlike the painter, hence the place multiplied by
            // the ratio.
            const Extent painted =
                opaqueExtent(surface.copy(QRect(QPoint(16, 0) * c.ratio, QSize(16, 16) * c.ratio)));
            expectSameShape(painted, reference, what + " painted");
            const Extent outside = opaqueExtent(surface.copy(QRect(QPoint(0, 0), QSize(16, 16) * c.ratio)));
            EXPECT_EQ(outside.width, 0) << what << " spills out of its place";
        }
        const QImage disabled = icon.pixmap(QSize(16, 16), 2.0, QIcon::Disabled).toImage();
        const QImage normal = icon.pixmap(QSize(16, 16), 2.0, QIcon::Normal).toImage();
        int strongestDisabled = 0, strongestNormal = 0;
        for (int y = 0; y < normal.height(); ++y) {
            for (int x = 0; x < normal.width(); ++x) {
                strongestDisabled = qMax(strongestDisabled, qAlpha(disabled.pixel(x, y)));
                strongestNormal = qMax(strongestNormal, qAlpha(normal.pixel(x, y)));
            }
        }
        // The strongest alpha of each state is compared: if the normal icon peaks at 255, the
        // disabled one must stay below 255 * 6 / 10 = 153.
        EXPECT_LT(strongestDisabled, strongestNormal * 6 / 10)
            << symbol.toStdString() << ": disabled is faded";
    }
}

TEST(HighDpiSymbolTest, SymbolViewPaintsAtItsOwnRatio)
{
    SymbolView view(QStringLiteral("speaker.circle"), 12);
    view.setColor(Qt::red);
    EXPECT_EQ(view.size(), QSize(12, 12));
    // Extents are fractions of the square, so one reference serves all three ratios.
    const Extent reference =
        opaqueExtent(SystemIcons::pixmap(QStringLiteral("speaker.circle"), Qt::red, 12).toImage());
    for (qreal ratio : {1.0, 1.5, 2.0}) {
        QImage surface(QSize(12, 12) * ratio, QImage::Format_ARGB32_Premultiplied);
        surface.setDevicePixelRatio(ratio);
        surface.fill(Qt::transparent);
        view.render(&surface);
        expectSameShape(opaqueExtent(surface), reference, "SymbolView x" + std::to_string(ratio));
    }
}

// The fault showed only when the whole application runs at a scale: the tests above run again in
// a process of their own with QT_SCALE_FACTOR=2.
TEST(HighDpiSymbolTest, HoldsWhenTheApplicationItselfIsScaled)
{
    // The filter given to the child matches this test too. There it only checks that the scale
    // took effect and returns; without that, each child would start another.
    if (qEnvironmentVariableIsSet("RAVLO_HIGHDPI_CHILD")) {
        EXPECT_DOUBLE_EQ(qApp->devicePixelRatio(), 2.0);
        return;
    }
    QProcess child;
    // setProcessEnvironment() replaces the whole environment, so the child gets a copy of this one
    // with three variables set on top.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("RAVLO_HIGHDPI_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    // Both output streams end up in readAll(), so a failure in the child is explained in the
    // parent's message.
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=HighDpiSymbolTest.*")});
    // Waits up to two minutes; on a timeout the test stops here, before the exit status is looked
    // at.
    ASSERT_TRUE(child.waitForFinished(120000));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << child.readAll().toStdString();
}
