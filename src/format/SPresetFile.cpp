// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "format/SPresetFile.h"

#include "format/Bytes.h"
#include "format/Diagnostics.h"
#include "format/NameBuffer.h"

#include <algorithm>
#include <limits>
#include <string>

// Turns the bytes of a preset file into records, and assembles records into a file to be written.
// Parsing moves one position through header, directory, patch blocks with their optional IR
// blocks, and tail; each part starts where the one before it ended, so the order is fixed. A part
// that cannot be read ends the whole parse with a diagnostic line and no partial result. Assembly
// goes the other way and derives the directory from the records' lengths. Both keep patches and
// userIRs at the same count, matched by index.
std::optional<SPresetFile> SPresetFile::fromData(const QByteArray& data, qint64* failedAt)
{
    const auto failAt = [failedAt](qint64 offset) {
        if (failedAt) {
            *failedAt = offset;
        }
    };
    SPresetFile file;
    file.tailBit = 0;
    file.checksum = 0;
    file.length = 3;

    const auto header = SHeaderDesc::fromData(data, 0);
    if (!header) {
        Diagnostics::line("Could not decode HeaderDesc");
        failAt(0);
        return std::nullopt;
    }
    file.headerDesc = *header;
    const int n = header->nbpatches;
    qint64 position = SHeaderDesc::kLength;

    // Never reserve more than the buffer could hold: a count of 65535 on a tiny file is refused
    // after reading what is there.
    const qint64 fitting = Bytes::remaining(data, position) / SHeaderPatchDesc::kLength;
    file.headerPatchDescs.reserve(static_cast<qsizetype>(std::min<qint64>(n, fitting)));
    for (int i = 0; i < n; ++i) {
        const auto entry = SHeaderPatchDesc::fromData(data, position);
        if (!entry) {
            Diagnostics::line("Missing HeaderPatchDesc in data for index " + std::to_string(i));
            failAt(position);
            return std::nullopt;
        }
        file.headerPatchDescs.append(*entry);
        position += SHeaderPatchDesc::kLength;
    }

    // A patch block takes at least 29 bytes: reserve no more records than the rest could hold.
    const qint64 fittingPatches = Bytes::remaining(data, position) / (SPatch::kFixedSize + 9);
    file.patches.reserve(static_cast<qsizetype>(std::min<qint64>(n, fittingPatches)));
    file.userIRs.reserve(static_cast<qsizetype>(std::min<qint64>(n, fittingPatches)));
    // The latest tag buffer is offered to the next block, so a run of equal tags shares one
    // storage. Patch and IR blocks have different tags and therefore separate buffers.
    QByteArray patchTag;
    QByteArray irTag;
    NameBuffer names(fittingPatches);
    for (int i = 0; i < n; ++i) {
        auto patch = SPatch::fromData(data, position, patchTag, &names);
        if (!patch) {
            Diagnostics::line("Missing Patch content in data for index " + std::to_string(i));
            failAt(position);
            return std::nullopt;
        }
        // Advance before looking for an IR block, which starts right behind the patch block.
        position += patch->length;
        if (!patchTag.isSharedWith(patch->mrap)) {
            patchTag = patch->mrap;
        }
        // The directory size covers patch and IR together. A patch with size 100 has length 108:
        // an entry of 108 means no IR, while 150 makes one be read, whose extent then comes from
        // its own size field and not from the 42 bytes left over.
        const bool hasIR = patch->length < static_cast<qint64>(file.headerPatchDescs[i].size);
        file.patches.append(std::move(*patch));
        if (hasIR) {
            auto ir = SUserIR::fromData(data, position, irTag);
            if (!ir) {
                Diagnostics::line("Missing UserIR content in data for index " + std::to_string(i));
                failAt(position);
                return std::nullopt;
            }
            position += ir->length;
            if (!irTag.isSharedWith(ir->risu)) {
                irTag = ir->risu;
            }
            file.userIRs.append(std::move(*ir));
        } else {
            // Keeps userIRs[i] belonging to patches[i]; position stays put because the placeholder
            // has no bytes in the file.
            file.userIRs.append(SUserIR::placeholder());
        }
    }

    if (!file.tailFromData(data, position)) {
        Diagnostics::line("Error with tail in data at offset " + std::to_string(position));
        failAt(position);
        return std::nullopt;
    }
    return file;
}

bool SPresetFile::tailFromData(const QByteArray& data, qint64 dataOffset)
{
    // Subtracting from the size avoids overflow with a huge offset. With 100 bytes, 97 is the last
    // offset accepted.
    if (dataOffset < 0 || static_cast<qint64>(data.size()) - 3 < dataOffset) {
        return false;
    }
    tailBit = Bytes::u8(data, dataOffset);
    // Low byte first: 0x34 then 0x12 gives 0x1234. The value is stored, not compared with the
    // content.
    checksum = static_cast<quint16>(Bytes::u8(data, dataOffset + 1) | (Bytes::u8(data, dataOffset + 2) << 8));
    return true;
}

std::optional<SPresetFile> SPresetFile::fromRecords(const SHeaderDesc& headerDesc,
                                                    const QList<SPatch>& patches,
                                                    const QList<SUserIR>& userIRs)
{
    const qsizetype n = patches.size();
    if (n == 0 || n != userIRs.size()) {
        Diagnostics::line("Incoherent presets to be created");
        return std::nullopt;
    }
    constexpr qint64 kMax32 = std::numeric_limits<quint32>::max();
    if (n > static_cast<qsizetype>(kMaxPatches)) {
        Diagnostics::line("Incoherent presets to be encoded");
        return std::nullopt;
    }

    SPresetFile file;
    // The header always takes its 32 bytes in the file, whatever the record's length says.
    qint64 position = SHeaderDesc::kLength + SHeaderPatchDesc::kLength * n;
    file.headerPatchDescs.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        // An absent IR adds nothing, even if its record carries a nonzero length.
        const qint64 ir = userIRs[i].size == 0 ? 0 : userIRs[i].length;
        const qint64 size = patches[i].length + ir;
        // Checked before the casts below, which would silently wrap a value beyond 32 bits.
        if (position > kMax32 || size > kMax32) {
            Diagnostics::line("Incoherent presets to be encoded");
            return std::nullopt;
        }
        SHeaderPatchDesc entry;
        entry.offset = static_cast<quint32>(position);
        entry.size = static_cast<quint32>(size);
        entry.length = SHeaderPatchDesc::kLength;
        file.headerPatchDescs.append(entry);
        // Two patches of length 108, the first with an IR of length 58, start at 32 + 16 = 48: the
        // entries are (48, 166) and (214, 108), and position ends at 322.
        position += size;
    }
    // The loop checks only where blocks start, so the end of the last one is checked here.
    if (position - 8 > kMax32) {
        Diagnostics::line("Incoherent presets to be encoded");
        return std::nullopt;
    }
    file.headerDesc = headerDesc;
    // Counts from byte 8 to the end of the last block, without the 3 tail bytes: 314 when position
    // is 322.
    file.headerDesc.size = static_cast<quint32>(position - 8);
    file.patches = patches;
    file.userIRs = userIRs;
    file.tailBit = headerDesc.tailBit;
    file.checksum = 0;
    file.length = 3;
    return file;
}
