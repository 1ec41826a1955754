// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/sync/DeletedPatches.h"

DeletedPatches::DeletedPatches(const QList<DeletedPatch>& list)
{
    // A document may name an id twice: the later time counts, in the place of the first.
    for (const DeletedPatch& deleted : list) {
        record(deleted.id, deleted.time);
    }
}

void DeletedPatches::index() const
{
    if (m_indexValid) {
        return;
    }
    m_index.clear();
    m_index.reserve(m_list.size());
    for (qsizetype i = 0; i < m_list.size(); ++i) {
        m_index.insert(m_list.at(i).id, i);
    }
    m_indexValid = true;
}

std::optional<double> DeletedPatches::find(PatchId id) const
{
    if (m_list.isEmpty()) {
        return std::nullopt;
    }
    index();
    const auto it = m_index.constFind(id);
    if (it == m_index.constEnd()) {
        return std::nullopt;
    }
    return m_list.at(it.value()).time;
}

void DeletedPatches::record(PatchId id, double time)
{
    index();
    const auto it = m_index.constFind(id);
    if (it != m_index.constEnd()) {
        double& kept = m_list[it.value()].time;
        kept = std::max(kept, time);
        return;
    }
    m_index.insert(id, m_list.size());
    m_list.append(DeletedPatch{id, time});
}
