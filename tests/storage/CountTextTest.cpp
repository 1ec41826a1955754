// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/install/CountText.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// A translator with plural forms of its own, as a .qm file brings them.
class PluralTranslator : public QTranslator
{
public:
    // Leaves %n and %1 in the returned text; the numbers in the expected strings are filled in
    // after this returns.
    QString translate(const char* context, const char* source, const char*, int n) const override
    {
        // A null string tells Qt there is no translation here, so lookup falls through to the
        // source text.
        if (QByteArray(context) != "Ctx" || QByteArray(source) != "Showing: %n element(s) out of %1") {
            return {};
        }
        // Only 1 takes the singular, so 0 gets "Elemente".
        return n == 1 ? QStringLiteral("Angezeigt: %n Element von %1")
                      : QStringLiteral("Angezeigt: %n Elemente von %1");
    }
    // Nothing is loaded from a file, so the base class would report empty and installTranslator()
    // would return false.
    bool isEmpty() const override { return false; }
};

// Zero counts as singular here: 0 and 1 give "element", 2 gives "elements".
QString englishRule(qint64 shown, qint64 total)
{
    return QStringLiteral("Showing: %1 element%2 out of %3")
        .arg(shown)
        .arg(shown >= 2 ? QStringLiteral("s") : QString())
        .arg(total);
}

TEST(CountText, EnglishKeepsTheCodesRuleAndATranslationItsPluralForms)
{
    // The macro only marks the text for extraction and yields it unchanged, so it must match the
    // literal PluralTranslator compares.
    const char* key = QT_TRANSLATE_N_NOOP("Ctx", "Showing: %n element(s) out of %1");
    struct Case
    {
        qint64 shown;
        const char* english;
        const char* german;
    };
    const Case cases[] = {
        {0, "Showing: 0 element out of 5", "Angezeigt: 0 Elemente von 5"},
        {1, "Showing: 1 element out of 5", "Angezeigt: 1 Element von 5"},
        {2, "Showing: 2 elements out of 5", "Angezeigt: 2 Elemente von 5"},
    };
    // Runs before the translator is installed, so the English fallback shows.
    for (const Case& c : cases) {
        EXPECT_EQ(CountText::translated("Ctx", key, c.shown, englishRule(c.shown, 5), {QStringLiteral("5")}),
                  QString::fromUtf8(c.english));
    }
    PluralTranslator german;
    ASSERT_TRUE(QCoreApplication::installTranslator(&german));
    for (const Case& c : cases) {
        EXPECT_EQ(CountText::translated("Ctx", key, c.shown, englishRule(c.shown, 5), {QStringLiteral("5")}),
                  QString::fromUtf8(c.german));
    }
    // Another context is not translated by it: its English rule holds.
    EXPECT_EQ(CountText::translated("Other", key, 2, englishRule(2, 5), {QStringLiteral("5")}),
              QStringLiteral("Showing: 2 elements out of 5"));
    // Translators are application-wide; a leftover one would reach later tests in this process.
    QCoreApplication::removeTranslator(&german);
}

} // namespace
