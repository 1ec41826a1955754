// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/RavloPatch.h"

#include <QList>
#include <cstring>

// The baseline of the library searches: one read of every 8-byte word of every patch block's
// parameter bytes, folded so the reads cannot be left out.
inline quint64 foldParameterWords(const QList<RavloPatch>& patches)
{
    quint64 sum = 0;
    for (const RavloPatch& patch : patches) {
        const QByteArray& data = patch.patchData->data;
        const char* p = data.constData();
        for (qsizetype i = 0; i + 8 <= data.size(); i += 8) {
            quint64 word;
            std::memcpy(&word, p + i, 8);
            sum ^= word;
        }
    }
    return sum;
}
