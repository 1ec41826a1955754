// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "storage/PreferencesStore.h"

#include <QSettings>

// The preferences store of the application: the per-user QSettings file of Ravlo Library Manager
// (~/.config/ravlo/ravlo-library-manager.conf on Linux). The names are fixed, so the application
// and the command-line companion share one file whatever their own application names.
class SettingsPreferencesStore final : public PreferencesStore
{
public:
    static inline const QString kOrganization = QStringLiteral("ravlo");
    static inline const QString kApplication = QStringLiteral("ravlo-library-manager");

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
