// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/LocalFileSystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks listDirectory of the shared LocalFileSystem against real temporary directories. The
// helper creates an empty file by opening it for writing, and the file closes when the QFile goes
// out of scope. A successful listing is an optional holding sorted names, so an empty directory
// and a failed listing stay distinguishable.
bool touch(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

// Every kind of entry is listed by its name alone, in name order, and nothing below it.
TEST(LocalFileSystemList, ListsEveryEntryOfTheTopLevelInNameOrder)
{
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const QString dir = temporary.path();
    ASSERT_TRUE(touch(dir + QStringLiteral("/lib-b.2.prst")));
    ASSERT_TRUE(touch(dir + QStringLiteral("/lib-a.1.prst")));
    ASSERT_TRUE(touch(dir + QStringLiteral("/.hidden")));
    ASSERT_TRUE(touch(dir + QStringLiteral(u"/lib-Übersteuert 🎸.3.prst")));
    ASSERT_TRUE(QDir(dir).mkpath(QStringLiteral("sub/deeper")));
    ASSERT_TRUE(touch(dir + QStringLiteral("/sub/inside.prst")));
    // The target is never created, so this entry is lost if the listing skips names whose target
    // does not exist.
    ASSERT_TRUE(QFile::link(dir + QStringLiteral("/gone"), dir + QStringLiteral("/dangling")));

    const auto names = LocalFileSystem::shared().listDirectory(dir);
    ASSERT_TRUE(names.has_value());
    // Plain character order: "." comes before letters, and "Ü" (U+00DC) after "b", which puts the
    // accented name behind lib-b. The files were created in another order, so creation order would
    // not pass.
    EXPECT_EQ(*names, (QStringList{QStringLiteral(".hidden"), QStringLiteral("dangling"),
                                   QStringLiteral("lib-a.1.prst"), QStringLiteral("lib-b.2.prst"),
                                   QStringLiteral(u"lib-Übersteuert 🎸.3.prst"), QStringLiteral("sub")}));
}

TEST(LocalFileSystemList, AnEmptyDirectoryListsNothing)
{
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const auto names = LocalFileSystem::shared().listDirectory(temporary.path());
    // Checked apart from emptiness, since no value means failure.
    ASSERT_TRUE(names.has_value());
    EXPECT_TRUE(names->isEmpty());
}

TEST(LocalFileSystemList, WhatIsNoDirectoryCannotBeListed)
{
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const QString file = temporary.path() + QStringLiteral("/file");
    ASSERT_TRUE(touch(file));
    EXPECT_FALSE(LocalFileSystem::shared().listDirectory(file).has_value());
    EXPECT_FALSE(
        LocalFileSystem::shared().listDirectory(temporary.path() + QStringLiteral("/missing")).has_value());
}

} // namespace
