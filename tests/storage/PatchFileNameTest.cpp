// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/LibraryStorageManager.h"

#include <QTextBoundaryFinder>
#include <gtest/gtest.h>

namespace {

TEST(PatchFileName, FollowsTheLayout)
{
    struct Case
    {
        PatchId id;
        QString name;
        QString expected;
    };
    const Case cases[] = {
        {1234, QStringLiteral("A/B Lead"), QStringLiteral("lib-A$B Lead.1234.prst")},
        {0, QStringLiteral("Clean"), QStringLiteral("lib-Clean.0.prst")},
        {18446744073709551615ULL, QStringLiteral("x"), QStringLiteral("lib-x.18446744073709551615.prst")},
        {7, QString(), QStringLiteral("lib-.7.prst")},
        {42, QStringLiteral("//"), QStringLiteral("lib-$$.42.prst")},
        {5, QStringLiteral("Crème brûlée"), QStringLiteral("lib-Crème brûlée.5.prst")},
        // Control characters, NUL first of all, never reach the system's name.
        {9, QStringLiteral("a") + QChar(0) + QStringLiteral("one"), QStringLiteral("lib-a_one.9.prst")},
        {10, QString(QChar(0)), QStringLiteral("lib-_.10.prst")},
        {11, QStringLiteral("tab\there\nline\r"), QStringLiteral("lib-tab_here_line_.11.prst")},
        {12, QStringLiteral("del\u007F c1\u0085\u009F"), QStringLiteral("lib-del_ c1__.12.prst")},
        {13, QStringLiteral("\u00A0kept"), QStringLiteral("lib-\u00A0kept.13.prst")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LibraryStorageManager::patchFileName(c.id, c.name), c.expected) << c.name.toStdString();
    }
}

// Every long name keeps the id end whole, stays within the limit with room for a temporary
// suffix, and is cut between user-perceived characters.
TEST(PatchFileName, LongNamesAreCutAtACharacterBoundary)
{
    const QString accentE = QStringLiteral("e\u0301"); // e + combining acute: one character, 3 bytes
    const QString names[] = {
        QString(300, QLatin1Char('a')),
        QString(120, QChar(0x00E9)),               // 2 bytes each
        QString(100, QChar(0x4E2D)),               // 3 bytes each
        QStringLiteral("\U0001F3B8").repeated(80), // 4 bytes each, surrogate pairs
        accentE.repeated(90),
        QStringLiteral("ab") + accentE.repeated(100),
    };
    constexpr PatchId id = 18446744073709551615ULL;
    const QString suffix = QStringLiteral(".18446744073709551615.prst");
    for (const QString& name : names) {
        const QString file = LibraryStorageManager::patchFileName(id, name);
        SCOPED_TRACE(name.left(10).toStdString());
        ASSERT_TRUE(file.startsWith(QStringLiteral("lib-")));
        ASSERT_TRUE(file.endsWith(suffix));
        EXPECT_LE(file.toUtf8().size(), LibraryStorageManager::kMaxFileNameBytes - 7);
        EXPECT_GT(file.toUtf8().size(), LibraryStorageManager::kMaxFileNameBytes - 7 - 4)
            << "cut no more than one character short of the limit";
        const QString kept = file.mid(4, file.size() - 4 - suffix.size());
        ASSERT_TRUE(name.startsWith(kept));
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, name);
        finder.setPosition(kept.size());
        EXPECT_TRUE(finder.isAtBoundary()) << "cut inside a character at " << kept.size();
        EXPECT_EQ(LibraryStorageManager::patchIdOfFileName(file), id);
    }
    // A name that fits is never cut, whatever its length in characters.
    const QString fits = QString(200, QLatin1Char('b'));
    EXPECT_EQ(LibraryStorageManager::patchFileName(1, fits),
              QStringLiteral("lib-") + fits + QStringLiteral(".1.prst"));
}

TEST(PatchFileName, TheIdIsReadOnlyAtTheEnd)
{
    struct Case
    {
        const char* name;
        std::optional<PatchId> id;
    };
    const Case cases[] = {
        {"lib-A$B Lead.1234.prst", 1234},
        {"lib-x.0.prst", 0},
        {"lib-Take.99.Two.1234.prst", 1234},
        {"anything.18446744073709551615.prst", 18446744073709551615ULL},
        {"lib-x.18446744073709551616.prst", std::nullopt}, // past 64 bits
        {"lib-x.99999999999999999999.prst", std::nullopt},
        {"lib-x.184467440737095516150.prst", std::nullopt},
        {"lib-x.\xD9\xA1\xD9\xA2.prst", std::nullopt}, // digits of another script
        {"lib-x.0012.prst", std::nullopt},             // leading zeros are never written
        {"lib-x.12a.prst", std::nullopt},
        {"lib-x.+12.prst", std::nullopt},
        {"lib-x..prst", std::nullopt},
        {"lib-x.1234.prst.bak", std::nullopt},
        {"lib-x.1234.PRST", std::nullopt},
        {"1234.prst", std::nullopt},
        {"ravlolibrary.json", std::nullopt},
        {"lib-x.1234.prst.Ab12Cd", std::nullopt}, // a temporary file left by a killed write
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LibraryStorageManager::patchIdOfFileName(QString::fromUtf8(c.name)), c.id) << c.name;
    }
}

} // namespace
