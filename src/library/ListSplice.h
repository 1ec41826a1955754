// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <algorithm>
#include <utility>

// Many removals or insertions in one pass over a list: removing or inserting thousands of rows
// one at a time moves the rest of a large list once per row.
namespace ListSplice {

// Removes the elements at these positions (ascending, distinct, each in range).
template <typename T> void removeAt(QList<T>& list, const QList<qsizetype>& positions)
{
    if (positions.isEmpty()) {
        return;
    }
    QList<T> kept;
    kept.reserve(list.size() - positions.size());
    auto next = positions.cbegin();
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (next != positions.cend() && *next == i) {
            ++next;
            continue;
        }
        kept.append(std::move(list[i]));
    }
    list = std::move(kept);
}

// Inserts each element so that it ends up at its position, as inserting them one at a time in
// ascending order of position would (a position past the end appends). Gives where each element
// ended up.
template <typename T> QList<qsizetype> insertAt(QList<T>& list, const QList<std::pair<qsizetype, T>>& items)
{
    QList<qsizetype> landed;
    if (items.isEmpty()) {
        return landed;
    }
    landed.reserve(items.size());
    QList<T> out;
    out.reserve(list.size() + items.size());
    auto next = items.cbegin();
    qsizetype old = 0;
    while (old < list.size() || next != items.cend()) {
        if (next != items.cend() && (old >= list.size() || next->first <= out.size())) {
            landed.append(out.size());
            out.append(next->second);
            ++next;
        } else {
            out.append(std::move(list[old]));
            ++old;
        }
    }
    list = std::move(out);
    return landed;
}

// Where each of `positions` (ascending) stands once the elements at `removed` (ascending) are gone.
// None of `positions` is among `removed`.
inline void shiftAfterRemoval(QList<qsizetype>& positions, const QList<qsizetype>& removed)
{
    auto gone = removed.cbegin();
    qsizetype before = 0;
    for (qsizetype& p : positions) {
        while (gone != removed.cend() && *gone < p) {
            ++gone;
            ++before;
        }
        p -= before;
    }
}

// Where each of `positions` (ascending) stands once elements are inserted to land at `landed`
// (ascending positions in the new list).
inline void shiftAfterInsertion(QList<qsizetype>& positions, const QList<qsizetype>& landed)
{
    auto in = landed.cbegin();
    qsizetype shift = 0;
    for (qsizetype& p : positions) {
        while (in != landed.cend() && *in <= p + shift) {
            ++in;
            ++shift;
        }
        p += shift;
    }
}

} // namespace ListSplice
