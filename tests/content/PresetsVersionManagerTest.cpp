// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/PresetsVersionManager.h"

#include <gtest/gtest.h>

namespace {

// Checks the numbering that gives each distinct version string the next number from 1, and the
// badge colour and label derived from such a number. Numbering objects made in a test start from
// nothing, while the shared one lives as long as the process, so what is expected of it is
// relative. Colour and label depend on the number alone and need no numbering object.
TEST(PresetsVersionManager, NumbersDistinctStringsInOrderOfFirstUse)
{
    PresetsVersionManager numbering;
    // index is the last number given out, so it is 0 before the first string and does not grow
    // when a known string returns.
    EXPECT_EQ(numbering.index(), 0);
    EXPECT_EQ(numbering.versionId(QStringLiteral("1.2.3")), 1);
    EXPECT_EQ(numbering.versionId(QStringLiteral("!NONE")), 2);
    EXPECT_EQ(numbering.versionId(QStringLiteral("1.2.3")), 1);
    EXPECT_EQ(numbering.versionId(QStringLiteral("xxxxx")), 3);
    EXPECT_EQ(numbering.versionId(QStringLiteral("1.2.3 ")), 4) << "strings compare exactly";
    EXPECT_EQ(numbering.versionId(QStringLiteral("!NONE")), 2);
    EXPECT_EQ(numbering.index(), 4);
}

TEST(PresetsVersionManager, TheSharedNumberingIsOneForTheWholeRun)
{
    // Other code in the same run may already have used the shared numbering, so the first number
    // is unknown and just the step between two new strings is checked.
    const qint64 first = PresetsVersionManager::getVersionId(QStringLiteral("shared-test-a"));
    const qint64 second = PresetsVersionManager::getVersionId(QStringLiteral("shared-test-b"));
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(PresetsVersionManager::shared().versionId(QStringLiteral("shared-test-a")), first);
    EXPECT_EQ(PresetsVersionManager::shared().index(), second);
}

TEST(PresetsVersionManager, FirstNumberIsTheAccentColour)
{
    EXPECT_EQ(PresetsVersionManager::getColor(1), (VersionColor{true, 0, 0, 0}));
}

struct ColorCase
{
    qint64 k;
    double red, green, blue;
};

class VersionColour : public ::testing::TestWithParam<ColorCase>
{};

TEST_P(VersionColour, FollowsTheSineRule)
{
    // The tolerance of 5e-5 is half a unit in the fourth decimal, the precision of the table.
    const VersionColor c = PresetsVersionManager::getColor(GetParam().k);
    EXPECT_FALSE(c.accent);
    EXPECT_NEAR(c.red, GetParam().red, 5e-5);
    EXPECT_NEAR(c.green, GetParam().green, 5e-5);
    EXPECT_NEAR(c.blue, GetParam().blue, 5e-5);
}

// The components overlap from one number to the next: blue of 2 is red of 3 (0.4564), and blue of
// 3 is red of 4 (0.0973).
INSTANTIATE_TEST_SUITE_P(Numbers, VersionColour,
                         ::testing::Values(ColorCase{2, 0.7637, 0.0254, 0.4564},
                                           ColorCase{3, 0.4564, 0.3157, 0.0973},
                                           ColorCase{4, 0.0973, 0.6835, 0.0164}));

TEST(PresetsVersionManager, ComponentsStayBetweenZeroAndPointEight)
{
    // Starts at 2 because number 1 is the accent colour and has no components of its own.
    for (qint64 k = 2; k < 2000; ++k) {
        const VersionColor c = PresetsVersionManager::getColor(k);
        for (double v : {c.red, c.green, c.blue}) {
            ASSERT_GE(v, 0.0) << k;
            ASSERT_LE(v, 0.8) << k;
        }
    }
}

struct LabelCase
{
    qint64 k;
    QString label;
};

class BadgeLabel : public ::testing::TestWithParam<LabelCase>
{};

TEST_P(BadgeLabel, KeepsTheLastThreeCharacters)
{
    EXPECT_EQ(PresetsVersionManager::label(GetParam().k), GetParam().label);
}

// The results match a number with a space on both sides, cut to its last three characters: " 1 "
// stays whole, " 10 " gives "10 " and " 123 " gives "23 ". From 100 on, the leading digit is lost.
INSTANTIATE_TEST_SUITE_P(
    Numbers, BadgeLabel,
    ::testing::Values(LabelCase{1, QStringLiteral(" 1 ")}, LabelCase{9, QStringLiteral(" 9 ")},
                      LabelCase{10, QStringLiteral("10 ")}, LabelCase{12, QStringLiteral("12 ")},
                      LabelCase{100, QStringLiteral("00 ")}, LabelCase{123, QStringLiteral("23 ")}));

TEST(PresetsVersionManager, TheTenthAndHundredthStringsLabels)
{
    PresetsVersionManager numbering;
    QString tenth;
    QString hundredth;
    for (int i = 1; i <= 100; ++i) {
        const QString label = numbering.labelFor(QStringLiteral("v%1").arg(i));
        if (i == 10) {
            tenth = label;
        }
        if (i == 100) {
            hundredth = label;
        }
    }
    EXPECT_EQ(tenth, QStringLiteral("10 "));
    EXPECT_EQ(hundredth, QStringLiteral("00 "));
    // Asking again after 90 further strings must not hand out number 101.
    EXPECT_EQ(numbering.labelFor(QStringLiteral("v10")), QStringLiteral("10 "))
        << "the same string, the same badge";
}

} // namespace
