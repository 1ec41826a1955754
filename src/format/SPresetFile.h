// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "format/SHeaderDesc.h"
#include "format/SHeaderPatchDesc.h"
#include "format/SPatch.h"
#include "format/SUserIR.h"

#include <QByteArray>
#include <QList>
#include <optional>

// A whole preset file: header, directory, patch blocks, one IR record per patch, tail and checksum.
struct SPresetFile
{
    SHeaderDesc headerDesc;
    QList<SHeaderPatchDesc> headerPatchDescs;
    QList<SPatch> patches;
    QList<SUserIR> userIRs; // same count as patches; the placeholder for a patch without user IR
    quint8 tailBit = 0;
    quint16 checksum = 0;
    qint64 length = 3;

    static constexpr quint32 kMaxPatches = 65535;

    // Parses a file from its first byte. Blocks are read back to back; the directory's offsets are
    // kept but not followed, its sizes only tell whether an IR block follows a patch block.
    // The tags and payloads of a buffer of up to 1 MiB (a bank, a library's one-patch file) refer
    // to the buffer instead of being copied: a patch kept for the whole run keeps that buffer
    // alive, never more than 1 MiB of it. Larger buffers, and buffers made with fromRawData whose
    // storage is not theirs to lend, are copied record by record.
    // When it fails and `failedAt` is given, that is set to the byte offset where the part that
    // could not be read begins (0 when even the header is not there).
    static std::optional<SPresetFile> fromData(const QByteArray& data, qint64* failedAt = nullptr);

    // Assembles a file to be written: computes the directory and the header's size.
    static std::optional<SPresetFile> fromRecords(const SHeaderDesc& headerDesc, const QList<SPatch>& patches,
                                                  const QList<SUserIR>& userIRs);

    // Reads the tail byte and the checksum at a position; false when fewer than 3 bytes remain.
    bool tailFromData(const QByteArray& data, qint64 dataOffset);

    bool operator==(const SPresetFile&) const = default;
};
