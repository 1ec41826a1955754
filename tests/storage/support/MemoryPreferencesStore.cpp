/*
 * Keeps preferences in memory and counts each call that sets or removes one.
 */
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
