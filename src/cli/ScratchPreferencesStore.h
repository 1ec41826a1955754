// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/LibraryManagerPreferences.h"
#include "storage/PreferencesStore.h"

#include <QHash>
#include <QString>
#include <QVariant>

// The tool reads the application's preferences but never writes them: what the storage records
// at its start stays in this store.
class ScratchPreferencesStore final : public PreferencesStore
{
public:
    explicit ScratchPreferencesStore(const QString& libraryDirectory)
    {
        m_values.insert(LibraryManagerPreferences::kLibraryDirectoryKey, libraryDirectory);
    }
    QVariant value(const QString& key) const override { return m_values.value(key); }
    bool contains(const QString& key) const override { return m_values.contains(key); }
    void setValue(const QString& key, const QVariant& value) override { m_values.insert(key, value); }
    void remove(const QString& key) override { m_values.remove(key); }

private:
    QHash<QString, QVariant> m_values;
};
