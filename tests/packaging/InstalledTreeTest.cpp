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
#include <QTemporaryDir>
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
    };
    for (const Expected& file : expected) {
        SCOPED_TRACE(file.path.toStdString());
        const QFileInfo info(file.path);
        ASSERT_TRUE(info.isFile());
        EXPECT_GT(info.size(), 0);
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

bool isElf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(4) == QByteArray("\x7f"
                                                                        "ELF",
                                                                        4);
}

// What a program holds once its debug information (which names the build's folders, and goes to
// a separate debug package) is left out.
QByteArray withoutDebugInformation(const QString& path, const QTemporaryDir& scratch)
{
    const QString stripped = scratch.filePath(QFileInfo(path).fileName());
    const ProcessResult result =
        run(QStringLiteral("objcopy"), {QStringLiteral("--strip-debug"), path, stripped});
    EXPECT_TRUE(result.finished && result.exitCode == 0) << path.toStdString() << result.err.toStdString();
    return readAll(stripped);
}

QByteArray utf16(const QString& text)
{
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

TEST(InstalledTree, NamesNoFolderOfTheBuild)
{
    if (!isPrivatePrefix()) {
        GTEST_SKIP() << "the package's own build folders are checked by scripts/package-test";
    }
#ifndef NDEBUG
    GTEST_SKIP() << "a build with assertions names its sources in their messages";
#endif
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QStringList folders = {QDir::cleanPath(QStringLiteral(RAVLO_SOURCE_DIR)),
                                 QDir::cleanPath(QStringLiteral(RAVLO_BINARY_DIR))};
    int files = 0;
    QDirIterator it(root(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QByteArray bytes = isElf(path) ? withoutDebugInformation(path, scratch) : readAll(path);
        ASSERT_FALSE(bytes.isEmpty()) << path.toStdString();
        ++files;
        for (const QString& folder : folders) {
            // Qt keeps string literals as UTF-16, so both encodings are searched.
            EXPECT_FALSE(bytes.contains(folder.toUtf8()) || bytes.contains(utf16(folder)))
                << path.toStdString() << " names " << folder.toStdString();
        }
    }
    EXPECT_GT(files, 10);
}

// The application's icon, and the icon of its file type at the same sizes, where the desktop
// looks a type's icon up: by the type's name with "/" turned into "-".
TEST(InstalledTree, IconsAreRenderedAtEveryThemeSize)
{
    const QString typeIcon = mimeType().replace(u'/', u'-');
    for (const auto& [context, name] :
         {std::pair{QStringLiteral("apps"), appId()}, std::pair{QStringLiteral("mimetypes"), typeIcon}}) {
        const QString svg = data(QStringLiteral("icons/hicolor/scalable/%1/%2.svg").arg(context, name));
        SCOPED_TRACE(svg.toStdString());
        QSvgRenderer renderer(svg);
        ASSERT_TRUE(renderer.isValid());
        EXPECT_EQ(renderer.defaultSize().width(), renderer.defaultSize().height());

        ASSERT_FALSE(iconSizes().isEmpty());
        for (int size : iconSizes()) {
            const QString path =
                data(QStringLiteral("icons/hicolor/%1x%1/%2/%3.png").arg(size).arg(context, name));
            SCOPED_TRACE(path.toStdString());
            QImageReader reader(path);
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
            EXPECT_GE(colours.size(), 3);
        }
    }
    // The file type names its icon explicitly too.
    EXPECT_TRUE(
        readAll(mimePackageFile()).contains(QStringLiteral("<icon name=\"%1\"/>").arg(typeIcon).toUtf8()));
}

} // namespace
