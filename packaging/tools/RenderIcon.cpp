// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the application's SVG icon into the PNG sizes of the hicolor theme at build time, so
// that only the hand-drawn SVG is kept in the repository.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <cstdio>

namespace {

int fail(const QString& message)
{
    std::fprintf(stderr, "ravlo-render-icon: %s\n", qPrintable(message));
    return 1;
}

bool renderOne(QSvgRenderer& renderer, int size, const QString& outPath)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(0, 0, size, size));
    }
    if (!QDir().mkpath(QFileInfo(outPath).absolutePath())) {
        return false;
    }
    QSaveFile file(outPath);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    return image.save(&file, "PNG") && file.commit();
}

} // namespace

// Usage: ravlo-render-icon ICON.svg OUTPUT.png SIZE [OUTPUT.png SIZE]...
int main(int argc, char* argv[])
{
    // Painting shapes into an image needs no display and no GUI application object.
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 4 || (args.size() - 2) % 2 != 0) {
        return fail(QStringLiteral("usage: ravlo-render-icon ICON.svg OUTPUT.png SIZE [OUTPUT.png SIZE]..."));
    }
    QSvgRenderer renderer(args.at(1));
    if (!renderer.isValid()) {
        return fail(QStringLiteral("cannot read %1").arg(args.at(1)));
    }
    for (qsizetype i = 2; i + 1 < args.size(); i += 2) {
        bool ok = false;
        const int size = args.at(i + 1).toInt(&ok);
        if (!ok || size < 1 || size > 4096) {
            return fail(QStringLiteral("bad size %1").arg(args.at(i + 1)));
        }
        if (!renderOne(renderer, size, args.at(i))) {
            return fail(QStringLiteral("cannot write %1").arg(args.at(i)));
        }
    }
    return 0;
}
