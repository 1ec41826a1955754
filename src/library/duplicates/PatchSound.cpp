// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/duplicates/PatchSound.h"

#include <cstring>

// Compares patches by sound alone, reducing each to a PatchSound that views its parameter and
// impulse bytes without copying them. Exact and near matching both go through of(), so a patch
// without a sound matches nothing, not even another such patch. sameFingerprintedBytes() works on
// the raw blocks instead, because it must cover what the fingerprint covers.
std::optional<PatchSound> PatchSound::of(const RavloPatch& patch)
{
    if (patch.empty || !patch.patchData) {
        return std::nullopt;
    }
    PatchSound sound;
    sound.parameters = QByteArrayView(patch.patchData->data);
    // A missing IR and one of size 0 both leave irSize 0 and the impulse empty, so they count as
    // the same impulse response.
    if (patch.userIRData && patch.userIRData->size != 0) {
        sound.irSize = patch.userIRData->size;
        const QByteArray& data = patch.userIRData->data;
        // With four bytes or fewer there is nothing after the IR number; the impulse stays empty
        // while irSize still takes part in the comparison.
        if (data.size() > 4) {
            sound.impulse = QByteArrayView(data.constData() + 4, data.size() - 4);
        }
    }
    return sound;
}

qsizetype PatchSound::allowedDifferences(qsizetype length, int percent)
{
    if (length <= 0 || percent <= 0) {
        return 0;
    }
    // Multiplies in 64 bits before dividing, so the product has room and the result rounds down:
    // 150 bytes at 5 percent allow 750 / 100 = 7 differences.
    return static_cast<qsizetype>(static_cast<qint64>(length) * percent / 100);
}

qsizetype PatchSound::differingBytes(QByteArrayView a, QByteArrayView b, qsizetype limit)
{
    // Only the common length is compared and a difference in length is not counted, so callers
    // check the sizes first.
    const qsizetype n = std::min(a.size(), b.size());
    const char* pa = a.data();
    const char* pb = b.data();
    qsizetype count = 0;
    qsizetype i = 0;
    // Eight bytes at a time: most words of two related sounds are equal and cost one comparison.
    for (; i + 8 <= n; i += 8) {
        quint64 wa;
        quint64 wb;
        // memcpy reads the word without requiring the buffers to be aligned for quint64.
        std::memcpy(&wa, pa + i, 8);
        std::memcpy(&wb, pb + i, 8);
        if (wa == wb) {
            continue;
        }
        for (int k = 0; k < 8; ++k) {
            count += pa[i + k] != pb[i + k] ? 1 : 0;
        }
        // Checked once per differing word, so the count returned can pass the limit by up to 8: at
        // limit 7, a count of 7 followed by a wholly different word gives 15. Above the limit it
        // is only a sign of "too many", not the real distance.
        if (count > limit) {
            return count;
        }
    }
    for (; i < n; ++i) {
        count += pa[i] != pb[i] ? 1 : 0;
    }
    return count;
}

bool PatchSound::areDuplicates(const RavloPatch& a, const RavloPatch& b)
{
    const std::optional<PatchSound> sa = of(a);
    const std::optional<PatchSound> sb = of(b);
    return sa && sb && *sa == *sb;
}

std::optional<qsizetype> PatchSound::nearDifference(const RavloPatch& a, const RavloPatch& b, int percent)
{
    const std::optional<PatchSound> sa = of(a);
    const std::optional<PatchSound> sb = of(b);
    // Cheap checks come before the byte count, and equal sizes are what make that count
    // meaningful.
    if (!sa || !sb || !sa->sameImpulse(*sb) || sa->parameters.size() != sb->parameters.size()) {
        return std::nullopt;
    }
    const qsizetype limit = allowedDifferences(sa->parameters.size(), percent);
    const qsizetype differing = differingBytes(sa->parameters, sb->parameters, limit);
    // Zero differences means duplicates, which are not near-duplicates. At percent 0 the limit is
    // 0, so this always gives nothing.
    if (differing == 0 || differing > limit) {
        return std::nullopt;
    }
    return differing;
}

bool PatchSound::sameFingerprintedBytes(const RavloPatch& a, const RavloPatch& b)
{
    if (!a.patchData || !b.patchData) {
        return false;
    }
    const SPatch& pa = *a.patchData;
    const SPatch& pb = *b.patchData;
    // The parameters first: they tell most sounds apart in their first bytes.
    if (pa.size != pb.size || pa.data != pb.data || pa.mrap != pb.mrap) {
        return false;
    }
    // A patch without an IR is compared as if it held the placeholder, so it can equal a patch
    // that stores those same bytes.
    const SUserIR none = SUserIR::placeholder();
    const SUserIR& ia = a.userIRData ? *a.userIRData : none;
    const SUserIR& ib = b.userIRData ? *b.userIRData : none;
    // The IR number (the first four bytes) takes no part in the fingerprint, nor here.
    const auto impulseOf = [](const SUserIR& ir) {
        return ir.data.size() > 4 ? QByteArrayView(ir.data.constData() + 4, ir.data.size() - 4)
                                  : QByteArrayView();
    };
    return ia.size == ib.size && impulseOf(ia) == impulseOf(ib);
}
