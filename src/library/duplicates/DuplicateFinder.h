// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/RavloPatch.h"
#include "library/duplicates/DuplicateGroup.h"

#include <QList>
class SoundHashMemo;
#include <functional>
#include <optional>

// Finds every group of duplicates (and, with a percent, near-duplicates) in a list of patches
// without comparing every pair. Identical sounds meet through a hash of their bytes, then the
// bytes decide. Two sounds of L parameter bytes that differ in at most k = floor(L * P / 100)
// bytes agree exactly on at least one of any k + 1 disjoint segments of them, so only sounds that
// share a segment (by its hash) are compared, and only while they are not already connected.
// Free of shared state: it may run on any thread over a copy of the library's list.
class DuplicateFinder
{
public:
    // Told how far the search is (done out of total); answering false stops it.
    using Progress = std::function<bool(qint64 done, qint64 total)>;

    static constexpr int kMaxPercent = 20;

    // `percent` 0: duplicates only; 1 to 20: near-duplicates at that percent too. Groups come in
    // the order of their first member. Nothing when the progress answered false. With a memo, the
    // hashes of sounds hashed before come from it, and so does the verdict on kept sounds an earlier
    // search found identical; it keeps those of `patches` for the next search (the caller's, used
    // by this search alone while it runs).
    static std::optional<QList<DuplicateGroup>> find(const QList<RavloPatch>& patches, int percent,
                                                     const Progress& progress = {},
                                                     SoundHashMemo* memo = nullptr);
};
