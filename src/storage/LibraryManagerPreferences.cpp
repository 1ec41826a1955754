// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/LibraryManagerPreferences.h"

#include "storage/PreferencesStore.h"
#include "storage/SettingsPreferencesStore.h"

#include <QDir>
#include <QStandardPaths>
#include <QUrl>

#ifndef RAVLO_USER_GUIDE_PATH
// Loads the colour scheme and the library directory from the store into members once, at
// construction, and answers from those members afterwards. The help and donation addresses are
// looked up again at each call instead. Changing the colour scheme alters memory only until
// saveColorScheme() runs, while setting the directory updates memory, signals and the store in one
// call.
#define RAVLO_USER_GUIDE_PATH "/usr/share/ravlo-library-manager/guide/index.html"
#endif

namespace {

// Both sides of a comparison go through here, so "/home/u/docs/../RavloLibrary/" equals
// "/home/u/RavloLibrary". The work is on text alone: a symbolic link to a directory still counts
// as a different one.
QString comparable(const QString& directory)
{
    return QDir::cleanPath(QDir(directory).absolutePath());
}

} // namespace

LibraryManagerPreferences::LibraryManagerPreferences(PreferencesStore& store, QObject* parent)
    : QObject(parent), m_store(store)
{
    // A missing value, text that is not a number and any number but 1 or 2 follow the system.
    bool isNumber = false;
    const int raw = m_store.value(kColorSchemeKey).toInt(&isNumber);
    const auto stored = isNumber ? prefColorsFromRaw(raw) : std::nullopt;
    m_colorScheme = stored.value_or(PrefColors::prefsystem);

    const QString directory = m_store.value(kLibraryDirectoryKey).toString();
    m_libraryDirectory = directory.isEmpty() ? defaultLibraryDirectory() : directory;
}

LibraryManagerPreferences::~LibraryManagerPreferences() = default;

LibraryManagerPreferences& LibraryManagerPreferences::instance()
{
    // Statics are destroyed in reverse order, so declaring the store first keeps it alive for as
    // long as the preferences that refer to it.
    static SettingsPreferencesStore store;
    static LibraryManagerPreferences preferences(store);
    return preferences;
}

QString LibraryManagerPreferences::defaultLibraryDirectory()
{
    // Computed on the first call only: test mode has to be switched on before then to have an
    // effect.
    static const QString directory = [] {
        // Qt's test mode moves settings and data but not the documents folder: tests get one of
        // their own, so they never touch the user's library.
        const QString documents =
            QStandardPaths::isTestModeEnabled()
                ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                      QStringLiteral("/Documents")
                : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        return QDir::cleanPath(documents + QStringLiteral("/RavloLibrary"));
    }();
    return directory;
}

void LibraryManagerPreferences::setColorScheme(PrefColors colorScheme)
{
    if (colorScheme == m_colorScheme) {
        return;
    }
    // Assigned before the signal, so that a slot reading colorScheme() gets the new value.
    m_colorScheme = colorScheme;
    emit colorSchemeChanged();
}

std::optional<Appearance> LibraryManagerPreferences::getColorScheme() const
{
    switch (m_colorScheme) {
    case PrefColors::prefdark:
        return Appearance::dark;
    case PrefColors::preflight:
        return Appearance::light;
    case PrefColors::prefsystem:
        break;
    }
    return std::nullopt;
}

void LibraryManagerPreferences::saveColorScheme()
{
    m_store.setValue(kColorSchemeKey, rawValue(m_colorScheme));
}

bool LibraryManagerPreferences::isDefaultLibraryDirectory() const
{
    return comparable(m_libraryDirectory) == comparable(defaultLibraryDirectory());
}

void LibraryManagerPreferences::setLibraryDirectory(const QString& libraryDirectory)
{
    // Must come first, since isDefaultLibraryDirectory() looks at the member. Another spelling of
    // the default, such as one with a trailing slash, signals here and again when
    // removeLibraryDirectory() puts the plain spelling back.
    assignLibraryDirectory(libraryDirectory);
    if (isDefaultLibraryDirectory()) {
        removeLibraryDirectory();
    } else {
        saveLibraryDirectory();
    }
}

void LibraryManagerPreferences::saveLibraryDirectory()
{
    // A relative path is resolved against the current directory at this moment; the member keeps
    // the spelling it was given.
    m_store.setValue(kLibraryDirectoryKey, QDir(m_libraryDirectory).absolutePath());
}

void LibraryManagerPreferences::removeLibraryDirectory()
{
    // With no key stored, the next run works out the default afresh.
    m_store.remove(kLibraryDirectoryKey);
    assignLibraryDirectory(defaultLibraryDirectory());
}

QString LibraryManagerPreferences::helpUrl() const
{
    const QString url = m_store.value(kHelpUrlKey).toString();
    return url.isEmpty() ? defaultHelpUrl() : url;
}

QString LibraryManagerPreferences::donationUrl() const
{
    const QString url = m_store.value(kDonationUrlKey).toString();
    return url.isEmpty() ? defaultDonationUrl() : url;
}

QString LibraryManagerPreferences::defaultHelpUrl()
{
    return QUrl::fromLocalFile(QStringLiteral(RAVLO_USER_GUIDE_PATH)).toString();
}

QString LibraryManagerPreferences::defaultDonationUrl()
{
    // The guide's section on supporting the project: a page that is always installed.
    QUrl url = QUrl::fromLocalFile(QStringLiteral(RAVLO_USER_GUIDE_PATH));
    // Set as a fragment because fromLocalFile() would take a "#" in the path as part of the file
    // name and encode it.
    url.setFragment(QStringLiteral("support-development"));
    return url.toString();
}

void LibraryManagerPreferences::assignLibraryDirectory(const QString& directory)
{
    // Compares the exact text, unlike isDefaultLibraryDirectory().
    if (directory == m_libraryDirectory) {
        return;
    }
    m_libraryDirectory = directory;
    emit libraryDirectoryChanged();
}
