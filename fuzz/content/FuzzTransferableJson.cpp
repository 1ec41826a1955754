// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drag payload reader: any bytes, never a crash; whatever it accepts is written and read back
// to the same values.
#include "content/TransferablePatch.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    if (const std::optional<TransferablePatch> item = TransferablePatch::fromJsonBytes(bytes)) {
        const std::optional<TransferablePatch> again = TransferablePatch::fromJsonBytes(item->toJsonBytes());
        if (!again || !(*again == *item)) {
            std::abort();
        }
    }

    const QList<TransferablePatch> items = TransferablePatch::listFromJsonBytes(bytes);
    if (!items.isEmpty() &&
        TransferablePatch::listFromJsonBytes(TransferablePatch::listToJsonBytes(items)) != items) {
        std::abort();
    }
    return 0;
}
