#pragma once

#include "storage/PreferencesStore.h"

#include <QSettings>

// The preferences store of the application: QSettings under the application's organisation and
// name (a per-user settings file on Linux).
class SettingsPreferencesStore final : public PreferencesStore
{
public:
    SettingsPreferencesStore();
    // A store in a given settings file (ini format), for tools and tests that must not touch the
    // user's own settings.
    explicit SettingsPreferencesStore(const QString& iniFile);

    QVariant value(const QString& key) const override;
    bool contains(const QString& key) const override;
    void setValue(const QString& key, const QVariant& value) override;
    void remove(const QString& key) override;

private:
    mutable QSettings m_settings;
};
