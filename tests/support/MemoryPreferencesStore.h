// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "storage/PreferencesStore.h"

#include <QHash>

// A preferences store in memory; tests read back what was written.
class MemoryPreferencesStore final : public PreferencesStore
{
public:
    MemoryPreferencesStore() = default;
    explicit MemoryPreferencesStore(QHash<QString, QVariant> values) : m_values(std::move(values)) {}

    QVariant value(const QString& key) const override { return m_values.value(key); }
    bool contains(const QString& key) const override { return m_values.contains(key); }
    void setValue(const QString& key, const QVariant& value) override;
    void remove(const QString& key) override;

    const QHash<QString, QVariant>& values() const { return m_values; }
    int writes() const { return m_writes; }

private:
    QHash<QString, QVariant> m_values;
    int m_writes = 0;
};
