// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "InstalledPrefix.h"
#include "storage/LibraryManagerPreferences.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

using namespace InstalledPrefix;

// The place a compiled-in path of the build lands in the prefix under test.
QString installedPathOf(const QString& configuredPath)
{
    // Both paths are cleaned first, so a trailing slash or a ".." cannot upset the comparison of
    // their beginnings.
    const QString prefix = QDir::cleanPath(QStringLiteral(RAVLO_CONFIGURED_PREFIX));
    const QString path = QDir::cleanPath(configuredPath);
    // The added slash keeps "/usr2/x" from counting as inside "/usr". A path outside the prefix
    // gives an empty string, which the guide test reports.
    if (!path.startsWith(prefix + u'/')) {
        return {};
    }
    // With prefix "/usr", the path "/usr/share/x" is cut at 4 + 1 characters, and "share/x" is
    // looked up under root().
    return QDir(root()).filePath(path.mid(prefix.size() + 1));
}

TEST(HelpMenuTargets, OnlineHelpOpensTheInstalledGuide)
{
    const QUrl help(LibraryManagerPreferences::defaultHelpUrl());
    ASSERT_TRUE(help.isLocalFile()) << help.toString().toStdString();
    const QString installed = installedPathOf(help.toLocalFile());
    ASSERT_FALSE(installed.isEmpty())
        << "the guide is looked for outside the install prefix: " << help.toString().toStdString();
    // Canonical paths resolve symbolic links, so two spellings of one file compare equal.
    EXPECT_EQ(QFileInfo(installed).canonicalFilePath(), QFileInfo(guideFile()).canonicalFilePath());
    // Installs may leave the documentation folder out; the program's own data folder stays.
    EXPECT_FALSE(help.toLocalFile().contains(QStringLiteral("/share/doc/"))) << help.toString().toStdString();
    EXPECT_TRUE(help.toLocalFile().contains(QStringLiteral("/share/ravlo-library-manager/")))
        << help.toString().toStdString();
}

TEST(HelpMenuTargets, DonationEntryOpensASectionTheGuideHas)
{
    const QUrl donation(LibraryManagerPreferences::defaultDonationUrl());
    ASSERT_TRUE(donation.isLocalFile()) << donation.toString().toStdString();
    const QString installed = installedPathOf(donation.toLocalFile());
    ASSERT_TRUE(QFileInfo(installed).isFile()) << donation.toString().toStdString();
    ASSERT_TRUE(donation.hasFragment());
    const QString html = QString::fromUtf8(readAll(installed));
    // The fragment has to appear as an id in the page; otherwise a browser would open the guide
    // without going to the section.
    EXPECT_TRUE(html.contains(QStringLiteral("id=\"%1\"").arg(donation.fragment())))
        << donation.fragment().toStdString();
}

} // namespace
