// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <nlohmann/json_fwd.hpp>

// The members of a JSON object that this program does not read, kept as their compact JSON text
// so that every rewrite carries them on unchanged: a newer program's keys are never lost by an
// older one. Sorted by key (bytes of UTF-8), as the general JSON writer orders members.
struct UnknownMember
{
    QByteArray key;   // UTF-8, unescaped
    QByteArray value; // compact JSON text

    bool operator==(const UnknownMember&) const = default;
};

class UnknownMembers
{
public:
    // Takes every member of `object` for which `known(key)` is false.
    template <typename Known> static UnknownMembers of(const nlohmann::json& object, Known known);

    bool isEmpty() const { return m_members.isEmpty(); }
    const QList<UnknownMember>& members() const { return m_members; }
    // The value of a key, or nothing.
    const QByteArray* find(const QByteArray& key) const;
    // Sets (or with an empty value, removes) one member, keeping the keys sorted.
    void set(const QByteArray& key, const QByteArray& value);
    // Adds every member to a JSON object (the general writer's view of the same text).
    void addTo(nlohmann::json& object) const;

    bool operator==(const UnknownMembers&) const = default;

private:
    void take(const std::string& key, const nlohmann::json& value);

    QList<UnknownMember> m_members;
};

#include <nlohmann/json.hpp>

template <typename Known> UnknownMembers UnknownMembers::of(const nlohmann::json& object, Known known)
{
    UnknownMembers result;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!known(it.key())) {
            result.take(it.key(), it.value());
        }
    }
    return result;
}
