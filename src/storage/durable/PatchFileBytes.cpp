// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/durable/PatchFileBytes.h"

#include "format/PatchWriter.h"
#include "format/SPresetFile.h"
#include "library/RavloPatch.h"

// Turns one patch into file bytes: its three blocks are checked before they are dereferenced,
// wrapped as one-element lists beside the header, then encoded; a missing block or refused records
// give nothing.
std::optional<QByteArray> PatchFileBytes::encode(const RavloPatch& patch)
{
    if (!patch.headerData || !patch.patchData || !patch.userIRData) {
        return std::nullopt;
    }
    const auto presets = SPresetFile::fromRecords(*patch.headerData, {*patch.patchData}, {*patch.userIRData});
    if (!presets) {
        return std::nullopt;
    }
    return PatchWriter::encodePatches(*presets);
}
