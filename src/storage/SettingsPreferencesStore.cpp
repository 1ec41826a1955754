// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/SettingsPreferencesStore.h"

// Passes each call on to one QSettings object, opened under the fixed per-user names or on a given
// ini file. Both kinds of change end with sync().
SettingsPreferencesStore::SettingsPreferencesStore()
    : m_settings(QSettings::NativeFormat, QSettings::UserScope, kOrganization, kApplication)
{}

SettingsPreferencesStore::SettingsPreferencesStore(const QString& iniFile)
    : m_settings(iniFile, QSettings::IniFormat)
{}

QVariant SettingsPreferencesStore::value(const QString& key) const
{
    return m_settings.value(key);
}

bool SettingsPreferencesStore::contains(const QString& key) const
{
    return m_settings.contains(key);
}

void SettingsPreferencesStore::setValue(const QString& key, const QVariant& value)
{
    m_settings.setValue(key, value);
    // Written out at once, so another process that opens the settings finds the change; sync()
    // also takes in what others wrote meanwhile.
    m_settings.sync();
}

void SettingsPreferencesStore::remove(const QString& key)
{
    m_settings.remove(key);
    m_settings.sync();
}
