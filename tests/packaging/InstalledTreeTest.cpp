// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "InstalledPrefix.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QSvgRenderer>
#include <gtest/gtest.h>

namespace {

using namespace InstalledPrefix;

// Checks an installed tree for the files it must hold, the files it must not hold and the rendered
// icons. The paths come from InstalledPrefix, so the first and last test work on the private
// prefix and on an installed package alike, while the middle one needs a prefix with nothing else
// in it. Expected is one row of the first test's table.
struct Expected
{
    QString path;
    bool executable;
};

TEST(InstalledTree, HoldsEveryFileThePackageShips)
{
    const QList<Expected> expected = {
        {bin(QStringLiteral("ravlo-library-manager")), true},
        {bin(QStringLiteral("ravlo-prst")), true},
        {desktopFile(), false},
        {metainfoFile(), false},
        {mimePackageFile(), false},
        {data(QStringLiteral("icons/hicolor/scalable/apps/") + appId() + QStringLiteral(".svg")), false},
        {guideFile(), false},
        {man(QStringLiteral("man1/ravlo-prst.1.gz")), false},
        {man(QStringLiteral("man1/ravlo-library-manager.1.gz")), false},
        {doc(QStringLiteral("copyright")), false},
        {doc(QStringLiteral("changelog.gz")), false},
    };
    for (const Expected& file : expected) {
        SCOPED_TRACE(file.path.toStdString());
        const QFileInfo info(file.path);
        // Stops at the first missing file, since size and mode mean nothing without one.
        ASSERT_TRUE(info.isFile());
        EXPECT_GT(info.size(), 0);
        // Compared both ways: a data file with the execute bit fails just as a program without it.
        EXPECT_EQ(info.isExecutable(), file.executable);
    }
}

TEST(InstalledTree, ShipsNoBuildToolsHeadersOrLibraries)
{
    if (!isPrivatePrefix()) {
        GTEST_SKIP() << "a shared prefix holds other packages' files too";
    }
    // Only the two programs go to bin/; the icon renderer and the test programs stay in the build.
    const QStringList programs = QDir(QFileInfo(bin(QStringLiteral("x"))).path()).entryList(QDir::Files);
    // Sets ignore the listing order, and an extra program fails as well as a missing one. The name
    // "x" above serves only to get the directory.
    EXPECT_EQ(QSet<QString>(programs.begin(), programs.end()),
              (QSet<QString>{QStringLiteral("ravlo-library-manager"), QStringLiteral("ravlo-prst")}));

    QDirIterator it(root(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        EXPECT_FALSE(path.endsWith(QStringLiteral(".a")) || path.endsWith(QStringLiteral(".h")) ||
                     path.endsWith(QStringLiteral(".cmake")))
            << path.toStdString();
    }
}

TEST(InstalledTree, IconIsRenderedAtEveryThemeSize)
{
    const QString svg =
        data(QStringLiteral("icons/hicolor/scalable/apps/") + appId() + QStringLiteral(".svg"));
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.defaultSize().width(), renderer.defaultSize().height());

    // Without this an empty size list would pass with no image checked.
    ASSERT_FALSE(iconSizes().isEmpty());
    for (int size : iconSizes()) {
        const QString path =
            data(QStringLiteral("icons/hicolor/%1x%1/apps/").arg(size) + appId() + QStringLiteral(".png"));
        SCOPED_TRACE(path.toStdString());
        QImageReader reader(path);
        // A missing or unreadable file has an empty format, so this fails for it too, before
        // anything is decoded.
        ASSERT_EQ(reader.format(), QByteArray("png"));
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(size, size));
        // A blank or single-colour image means the renderer drew nothing of the icon.
        EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255);
        QSet<QRgb> colours;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                colours.insert(image.pixel(x, y));
            }
        }
        // Transparent counts as a colour, so a flat fill with hard edges on a clear ground gives
        // two and fails.
        EXPECT_GE(colours.size(), 3);
    }
}

} // namespace
