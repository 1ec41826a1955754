// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/sync/UnknownMembers.h"

#include <algorithm>

using nlohmann::json;

namespace {

// Holds JSON members as text in one list sorted by key. Lookup and change both binary-search it
// with this order, so a member placed elsewhere would be missed later.
bool keyBefore(const UnknownMember& member, const QByteArray& key)
{
    return member.key < key;
}

} // namespace

const QByteArray* UnknownMembers::find(const QByteArray& key) const
{
    const auto it = std::lower_bound(m_members.cbegin(), m_members.cend(), key, keyBefore);
    // Points into the list, so a later set() may invalidate it.
    return it != m_members.cend() && it->key == key ? &it->value : nullptr;
}

void UnknownMembers::set(const QByteArray& key, const QByteArray& value)
{
    const auto it = std::lower_bound(m_members.begin(), m_members.end(), key, keyBefore);
    const bool present = it != m_members.end() && it->key == key;
    if (value.isEmpty()) {
        if (present) {
            m_members.erase(it);
        }
    } else if (present) {
        it->value = value;
    } else {
        m_members.insert(it, UnknownMember{key, value});
    }
}

// An empty JSON string dumps as two quote characters, so set() stores it rather than removing the
// key.
void UnknownMembers::take(const std::string& key, const json& value)
{
    // Invalid UTF-8 in a text is replaced rather than refused: the member still survives.
    const std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    set(QByteArray::fromStdString(key), QByteArray::fromStdString(text));
}

void UnknownMembers::addTo(json& object) const
{
    for (const UnknownMember& member : m_members) {
        // Overwrites a key the object already has; parse() throws on text that is not valid JSON.
        object[member.key.toStdString()] =
            json::parse(member.value.constData(), member.value.constData() + member.value.size());
    }
}
