// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/MemoryPreferencesStore.h"

void MemoryPreferencesStore::setValue(const QString& key, const QVariant& value)
{
    m_values.insert(key, value);
    ++m_writes;
}

void MemoryPreferencesStore::remove(const QString& key)
{
    m_values.remove(key);
    ++m_writes;
}
