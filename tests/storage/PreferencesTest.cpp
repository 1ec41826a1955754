// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/LibraryManagerPreferences.h"
#include "storage/SettingsPreferencesStore.h"
#include "support/MemoryPreferencesStore.h"

#include <QDir>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Tests how LibraryManagerPreferences turns stored values into a colour scheme, a library
// directory and web addresses, and what it writes back. Most tests run on an in-memory store, so
// they can inspect keys and count writes directly; the last one uses an ini file to check that
// values survive the store object. A recurring check builds a second preferences object on the
// same store, which shows that a value was really stored and not just kept in the first object.
// Each row of this struct pairs one stored value with the scheme and appearance expected from it.
struct SchemeCase
{
    // Also becomes part of the generated test name, so labels must be unique.
    const char* label;
    QVariant stored; // invalid: no key
    PrefColors expected;
    // Empty when the system's appearance is to be followed.
    std::optional<Appearance> appearance;
};

class ColorSchemeFromStore : public ::testing::TestWithParam<SchemeCase>
{};

TEST_P(ColorSchemeFromStore, ReadsTheStoredChoiceAndFallsBackToTheSystem)
{
    const SchemeCase& c = GetParam();
    MemoryPreferencesStore store;
    // An invalid QVariant leaves the key out altogether, which is a different case from a stored
    // 0.
    if (c.stored.isValid()) {
        store.setValue(QStringLiteral("colorScheme"), c.stored);
    }
    const LibraryManagerPreferences prefs(store);
    EXPECT_EQ(prefs.colorScheme(), c.expected);
    EXPECT_EQ(prefs.getColorScheme(), c.appearance);
}

// Besides the valid 0, 1 and 2, the rows cover values on both sides of the range and text. "2"
// converts to a number and gives light, while "dark" does not convert and falls back to the
// system.
INSTANTIATE_TEST_SUITE_P(
    Values, ColorSchemeFromStore,
    ::testing::Values(
        SchemeCase{"missing", QVariant(), PrefColors::prefsystem, std::nullopt},
        SchemeCase{"zero", QVariant(0), PrefColors::prefsystem, std::nullopt},
        SchemeCase{"dark", QVariant(1), PrefColors::prefdark, Appearance::dark},
        SchemeCase{"light", QVariant(2), PrefColors::preflight, Appearance::light},
        SchemeCase{"seven", QVariant(7), PrefColors::prefsystem, std::nullopt},
        SchemeCase{"negative", QVariant(-1), PrefColors::prefsystem, std::nullopt},
        // QSettings' ini files give numbers back as text.
        SchemeCase{"text two", QVariant(QStringLiteral("2")), PrefColors::preflight, Appearance::light},
        SchemeCase{"not a number", QVariant(QStringLiteral("dark")), PrefColors::prefsystem, std::nullopt}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "text two" becomes
        // "text_two".
        std::string name = info.param.label;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// The conversion itself reports an unknown number as no value; the fallback to prefsystem seen
// above is applied by its caller.
TEST(PrefColors, RawValuesOutsideTheRangeGiveNothing)
{
    EXPECT_EQ(prefColorsFromRaw(0), PrefColors::prefsystem);
    EXPECT_EQ(prefColorsFromRaw(1), PrefColors::prefdark);
    EXPECT_EQ(prefColorsFromRaw(2), PrefColors::preflight);
    EXPECT_EQ(prefColorsFromRaw(3), std::nullopt);
    EXPECT_EQ(prefColorsFromRaw(-1), std::nullopt);
}

TEST(Preferences, SavingTheColorSchemeStoresItsRawValue)
{
    MemoryPreferencesStore store;
    LibraryManagerPreferences prefs(store);
    QSignalSpy changed(&prefs, &LibraryManagerPreferences::colorSchemeChanged);
    prefs.setColorScheme(PrefColors::prefdark);
    // Setting the same scheme again must not emit the signal a second time.
    prefs.setColorScheme(PrefColors::prefdark);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(store.contains(QStringLiteral("colorScheme"))) << "only saveColorScheme() writes";
    prefs.saveColorScheme();
    EXPECT_EQ(store.value(QStringLiteral("colorScheme")).toInt(), 1);
    // A fresh object has only the store to read from, so this proves the round trip.
    EXPECT_EQ(LibraryManagerPreferences(store).colorScheme(), PrefColors::prefdark);
}

TEST(Preferences, EmptyStoreGivesTheDocumentsFolderLibrary)
{
    MemoryPreferencesStore store;
    const LibraryManagerPreferences prefs(store);
    // Under test mode the documents folder is the test area's, never the user's.
    const QString expected = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                             QStringLiteral("/Documents/RavloLibrary");
    // Guards the comparisons below: without test mode the paths would point into the real user's
    // folders.
    ASSERT_TRUE(QStandardPaths::isTestModeEnabled());
    EXPECT_EQ(prefs.getLibraryDirectory(), QDir::cleanPath(expected));
    EXPECT_EQ(LibraryManagerPreferences::defaultLibraryDirectory(), QDir::cleanPath(expected));
    EXPECT_TRUE(prefs.isDefaultLibraryDirectory());
    EXPECT_EQ(store.writes(), 0) << "reading the store writes nothing";
}

TEST(Preferences, RecordingTheDefaultDirectoryRemovesTheKey)
{
    // The stored path differs from the default only by its trailing slash, so the comparison has
    // to work on cleaned paths.
    MemoryPreferencesStore store({{QStringLiteral("libraryDirectory"),
                                   LibraryManagerPreferences::defaultLibraryDirectory() + QLatin1Char('/')}});
    LibraryManagerPreferences prefs(store);
    EXPECT_TRUE(prefs.isDefaultLibraryDirectory()) << "a trailing separator names the same directory";
    // Writing back the current directory looks like a no-op but drops the key, because the default
    // is represented by its absence.
    prefs.setLibraryDirectory(prefs.getLibraryDirectory());
    EXPECT_FALSE(store.contains(QStringLiteral("libraryDirectory")));
    EXPECT_EQ(prefs.getLibraryDirectory(), LibraryManagerPreferences::defaultLibraryDirectory());
}

TEST(Preferences, RecordingAnotherDirectoryStoresItsAbsolutePath)
{
    QTemporaryDir temporary;
    MemoryPreferencesStore store;
    LibraryManagerPreferences prefs(store);
    QSignalSpy changed(&prefs, &LibraryManagerPreferences::libraryDirectoryChanged);
    const QString other = temporary.path() + QStringLiteral("/Elsewhere");
    // Unlike the colour scheme, the directory reaches the store at once, with no separate save
    // call.
    prefs.setLibraryDirectory(other);
    EXPECT_EQ(store.value(QStringLiteral("libraryDirectory")).toString(), other);
    EXPECT_FALSE(prefs.isDefaultLibraryDirectory());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(LibraryManagerPreferences(store).getLibraryDirectory(), other);

    // Removing the key brings the default back in the same object, without reloading.
    prefs.removeLibraryDirectory();
    EXPECT_FALSE(store.contains(QStringLiteral("libraryDirectory")));
    EXPECT_TRUE(prefs.isDefaultLibraryDirectory());
}

TEST(Preferences, WebAddressesHaveLiveDefaultsAndFollowTheirSettings)
{
    MemoryPreferencesStore store;
    const LibraryManagerPreferences prefs(store);
    EXPECT_TRUE(prefs.helpUrl().startsWith(QStringLiteral("file:///"))) << prefs.helpUrl().toStdString();
    EXPECT_TRUE(prefs.helpUrl().endsWith(QStringLiteral("/index.html"))) << prefs.helpUrl().toStdString();
    // The default donation address is a section of the help page, so it is the help address
    // followed by a fragment.
    EXPECT_TRUE(prefs.donationUrl().startsWith(prefs.helpUrl() + QLatin1Char('#')))
        << prefs.donationUrl().toStdString();

    // The store changes after prefs was built, and the getters must see it: the addresses are read
    // on each call, not cached at construction.
    store.setValue(QStringLiteral("helpUrl"), QStringLiteral("https://example.org/help"));
    store.setValue(QStringLiteral("donationUrl"), QStringLiteral("https://example.org/give"));
    EXPECT_EQ(prefs.helpUrl(), QStringLiteral("https://example.org/help"));
    EXPECT_EQ(prefs.donationUrl(), QStringLiteral("https://example.org/give"));
}

TEST(SettingsPreferencesStore, KeepsValuesAcrossInstances)
{
    QTemporaryDir temporary;
    const QString file = temporary.filePath(QStringLiteral("prefs.ini"));
    {
        // The inner scope destroys the first store and its preferences before the file is opened
        // again.
        SettingsPreferencesStore store(file);
        LibraryManagerPreferences prefs(store);
        prefs.setColorScheme(PrefColors::preflight);
        prefs.saveColorScheme();
        prefs.setLibraryDirectory(temporary.filePath(QStringLiteral("lib")));
    }
    SettingsPreferencesStore store(file);
    const LibraryManagerPreferences prefs(store);
    EXPECT_EQ(prefs.colorScheme(), PrefColors::preflight);
    EXPECT_EQ(prefs.getLibraryDirectory(), temporary.filePath(QStringLiteral("lib")));
    store.remove(QStringLiteral("libraryDirectory"));
    // A third instance is made while the second is still alive, so the removal must be visible
    // without waiting for a destructor.
    EXPECT_FALSE(SettingsPreferencesStore(file).contains(QStringLiteral("libraryDirectory")));
}

} // namespace
