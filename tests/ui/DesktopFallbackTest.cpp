// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/menu/DesktopFallback.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks which guide address is used, given the configured address and the folder the program runs
// from. The choice depends on which files exist, so touch() lays out a build tree, a build tree
// without a guide and an installed tree in one temporary folder, and a table of cases then runs
// against them. A failing ASSERT in touch() marks the test as failed but returns only from
// touch().
void touch(const QString& path)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write("x"), 1);
}

// The guide is found from where the program runs, not from a folder compiled into it.
TEST(GuideFallback, BuildTreeGuideIsFoundOnlyBesideABuildTreeAndOnlyWhenTheInstalledOneIsMissing)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString build = tmp.filePath(QStringLiteral("build"));
    const QString builtGuide = build + QStringLiteral("/docs/html/index.html");
    touch(build + QStringLiteral("/CMakeCache.txt"));
    touch(builtGuide);
    // A build tree without a rendered guide.
    touch(tmp.filePath(QStringLiteral("bare/CMakeCache.txt")));
    // An installed layout: a guide in share/, no CMakeCache.txt anywhere above bin/.
    const QString installedGuide =
        tmp.filePath(QStringLiteral("usr/share/ravlo-library-manager/guide/index.html"));
    touch(installedGuide);

    // This file is never created. Its fragment has to survive the switch to the built guide, which
    // is expected with the same fragment.
    QUrl missing = QUrl::fromLocalFile(tmp.filePath(QStringLiteral("nowhere/index.html")));
    missing.setFragment(QStringLiteral("support-development"));
    QUrl present = QUrl::fromLocalFile(installedGuide);
    const QUrl web(QStringLiteral("https://help.example.invalid/guide"));
    QUrl built = QUrl::fromLocalFile(builtGuide);
    built.setFragment(QStringLiteral("support-development"));

    struct Case
    {
        const char* what;
        QUrl configured;
        QString programDir;
        // Equal to the configured address where no replacement may happen, as in the last four
        // rows.
        QUrl expected;
    };
    // The program folders are not created on disk; only the marker file and the guide are. From
    // build/src/app the marker CMakeCache.txt is two levels up, in build.
    const Case cases[] = {
        {"application in the build tree", missing, build + QStringLiteral("/src/app"), built},
        {"test program in the build tree", missing, build + QStringLiteral("/tests/ui"), built},
        {"installed program", missing, tmp.filePath(QStringLiteral("usr/bin")), missing},
        {"build tree without a rendered guide", missing, tmp.filePath(QStringLiteral("bare/src/app")),
         missing},
        {"installed guide present", present, build + QStringLiteral("/src/app"), present},
        {"web address", web, build + QStringLiteral("/src/app"), web},
    };
    for (const Case& c : cases) {
        // Compared as text, which includes the fragment and keeps a failure readable.
        EXPECT_EQ(DesktopFallback::guideUrl(c.configured, c.programDir).toString(), c.expected.toString())
            << c.what;
    }
}

} // namespace
