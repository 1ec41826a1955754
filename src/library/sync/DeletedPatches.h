// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/PatchId.h"

#include <QHash>
#include <QList>
#include <algorithm>
#include <optional>

// A patch deleted from the library: its id and when (seconds since 2001-01-01 UTC). Kept in the
// document so that another copy of the library, merged later, deletes the patch too instead of
// bringing it back, unless that copy changed the patch after the delete.
struct DeletedPatch
{
    PatchId id = 0;
    double time = 0;

    bool operator==(const DeletedPatch&) const = default;
};

// The deletes a library remembers, in the order they were made, one per id.
class DeletedPatches
{
public:
    DeletedPatches() = default;
    explicit DeletedPatches(const QList<DeletedPatch>& list);

    bool isEmpty() const { return m_list.isEmpty(); }
    qsizetype size() const { return m_list.size(); }
    const QList<DeletedPatch>& list() const { return m_list; }
    // When the id was deleted, or nothing.
    std::optional<double> find(PatchId id) const;
    // Remembers a delete; a second delete of the same id keeps the later time.
    void record(PatchId id, double time);
    // Forgets the deletes of these ids (the patches are back). True when one was there.
    template <typename Ids> bool forget(const Ids& ids);

    bool operator==(const DeletedPatches& other) const { return m_list == other.m_list; }

private:
    void index() const;

    QList<DeletedPatch> m_list;
    mutable QHash<PatchId, qsizetype> m_index;
    mutable bool m_indexValid = false;
};

template <typename Ids> bool DeletedPatches::forget(const Ids& ids)
{
    if (m_list.isEmpty()) {
        return false;
    }
    index();
    QList<qsizetype> positions;
    for (const PatchId id : ids) {
        const auto it = m_index.constFind(id);
        if (it != m_index.constEnd()) {
            positions.append(it.value());
            m_index.erase(it);
        }
    }
    if (positions.isEmpty()) {
        return false;
    }
    std::sort(positions.begin(), positions.end());
    for (auto it = positions.crbegin(); it != positions.crend(); ++it) {
        m_list.removeAt(*it);
    }
    m_indexValid = false;
    return true;
}
