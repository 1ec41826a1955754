// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/LibraryText.h"

#include <QRandomGenerator>
#include <QStringList>
#include <gtest/gtest.h>

using LibraryText::LoweredQuery;

// The in-place search must agree with mapping the whole text first, for texts and queries drawn
// from letters whose lower case is special: Kelvin sign (to ASCII k), dotted capital I (to two
// code points), capital sigma, a letter outside the basic plane, and plain ASCII.
TEST(LibraryTextTest, SearchInPlaceAgreesWithMappingFirst)
{
    const QStringList alphabet = {"a",
                                  "A",
                                  "k",
                                  "K",
                                  QString(QChar(0x212A)),
                                  "i",
                                  "I",
                                  QString(QChar(0x130)),
                                  QString(QChar(0x307)),
                                  QString(QChar(0x3A3)),
                                  QString(QChar(0x3C3)),
                                  QString::fromUtf8("\xF0\x90\x90\x80"), // U+10400, lower-cases to U+10428
                                  QString::fromUtf8("\xF0\x90\x90\xA8"),
                                  " ",
                                  "-"};
    QRandomGenerator random(7);
    auto randomText = [&](int maxLength) {
        QString text;
        for (int n = random.bounded(maxLength + 1); n > 0; --n) {
            text += alphabet.at(random.bounded(static_cast<int>(alphabet.size())));
        }
        return text;
    };
    int found = 0;
    for (int round = 0; round < 20000; ++round) {
        const QString query = randomText(3);
        const QString text = random.bounded(2) ? randomText(8) : randomText(8).toLatin1(); // some ASCII-only
        const bool expected = LibraryText::lowerCase(text).contains(LibraryText::lowerCase(query));
        ASSERT_EQ(LoweredQuery(query).foundIn(text), expected)
            << "query " << query.toStdString() << " text " << text.toStdString();
        found += expected ? 1 : 0;
    }
    EXPECT_GT(found, 1000); // the draw exercises both answers
    EXPECT_LT(found, 19000);
}

TEST(LibraryTextTest, SpecialMappings)
{
    EXPECT_TRUE(LoweredQuery(QString(QChar(0x212A))).foundIn(u"Kick")); // Kelvin sign finds k
    EXPECT_TRUE(LoweredQuery("i").foundIn(QString(QChar(0x130))));      // U+0130 holds an i
    EXPECT_FALSE(LoweredQuery(QString(QChar(0x130))).foundIn(u"i"));    // but i holds no U+0307
    EXPECT_TRUE(LoweredQuery("").foundIn(u""));
    EXPECT_FALSE(LoweredQuery("abc").foundIn(u"ab"));
}

TEST(LibraryTextTest, SortKeysAreLowerCaseCodePointsInComposedForm)
{
    EXPECT_EQ(LibraryText::nameSortKey("AbC"), U"abc");
    EXPECT_EQ(LibraryText::nameSortKey(QString::fromUtf8("E\xCC\x81")), U"\u00E9");
    EXPECT_EQ(LibraryText::nameSortKey(QString::fromUtf8("\xF0\x90\x90\x80")), U"\U00010428");
    EXPECT_LT(LibraryText::nameSortKey(QString(QChar(0xFF41))),
              LibraryText::nameSortKey(QString::fromUtf8("\xF0\x90\x8C\xB0")));
}
