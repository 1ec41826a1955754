// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "storage/PrefColors.h"

#include <QObject>
#include <QString>
#include <optional>

class PreferencesStore;

// The settings that persist between runs: the colour scheme and the library directory, plus the
// two web addresses of the Help menu. Reads the store when it is made; writes it only through
// saveColorScheme() and setLibraryDirectory().
class LibraryManagerPreferences : public QObject
{
    Q_OBJECT
    Q_PROPERTY(PrefColors colorScheme READ colorScheme WRITE setColorScheme NOTIFY colorSchemeChanged)
    Q_PROPERTY(QString libraryDirectory READ getLibraryDirectory NOTIFY libraryDirectoryChanged)

public:
    static inline const QString kColorSchemeKey = QStringLiteral("colorScheme");
    static inline const QString kLibraryDirectoryKey = QStringLiteral("libraryDirectory");
    static inline const QString kHelpUrlKey = QStringLiteral("helpUrl");
    static inline const QString kDonationUrlKey = QStringLiteral("donationUrl");

    // Reads the store; the store must outlive the preferences.
    explicit LibraryManagerPreferences(PreferencesStore& store, QObject* parent = nullptr);

    // The store itself, for the window's own remembered state (size, splitters, dialog folders).
    PreferencesStore& store() const { return m_store; }
    ~LibraryManagerPreferences() override;

    // The shared preferences of the run, over the user's QSettings, made on first use.
    static LibraryManagerPreferences& instance();

    // The documents folder followed by "RavloLibrary", computed once.
    static QString defaultLibraryDirectory();

    PrefColors colorScheme() const { return m_colorScheme; }
    // Changes the choice (emits colorSchemeChanged); the colour-scheme command then runs
    // saveColorScheme().
    void setColorScheme(PrefColors colorScheme);
    // The appearance to impose on the windows: none for prefsystem.
    std::optional<Appearance> getColorScheme() const;
    // Stores the raw value of colorScheme under "colorScheme".
    void saveColorScheme();

    QString getLibraryDirectory() const { return m_libraryDirectory; }
    bool isDefaultLibraryDirectory() const;
    // Records the directory: the key is removed for the default directory, stored otherwise.
    void setLibraryDirectory(const QString& libraryDirectory);
    // Stores the absolute path of libraryDirectory under "libraryDirectory".
    void saveLibraryDirectory();
    // Removes "libraryDirectory" and goes back to the default directory.
    void removeLibraryDirectory();

    // The "Online help" page: the "helpUrl" setting, by default the installed user guide.
    QString helpUrl() const;
    // The donation page: the "donationUrl" setting, by default the support section of the guide.
    QString donationUrl() const;
    static QString defaultHelpUrl();
    static QString defaultDonationUrl();

signals:
    void colorSchemeChanged();
    void libraryDirectoryChanged();

private:
    void assignLibraryDirectory(const QString& directory);

    PreferencesStore& m_store;
    PrefColors m_colorScheme = PrefColors::prefsystem;
    QString m_libraryDirectory;
};
