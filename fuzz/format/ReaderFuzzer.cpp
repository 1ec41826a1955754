// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Parses any bytes as a preset file. For every file the reader accepts, assembling its records
// again, encoding them and reading the result must succeed and give the same records, but for
// the fields the writer sets (pos, IR numbers, header size and count, directory); and what the
// writer wrote must come back byte for byte through a second round.
// The bytes are read twice: over the fuzzer's own memory (records copy what they keep) and from a
// buffer of their own (records refer to it); both must give the same, and the second must stay
// whole once its buffer is gone.
#include "format/Diagnostics.h"
#include "format/PatchWriter.h"
#include "format/SPresetFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "round trip broken: %s\n", what);
        std::abort();
    }
}

std::optional<QByteArray> rewrite(const SPresetFile& file)
{
    SHeaderDesc header = file.headerDesc;
    header.tailBit = file.tailBit;
    const auto assembled = SPresetFile::fromRecords(header, file.patches, file.userIRs);
    if (!assembled) {
        return std::nullopt;
    }
    return PatchWriter::encodePatches(*assembled);
}

void checkRoundTrip(const SPresetFile& file)
{
    const auto encoded = rewrite(file);
    if (file.patches.isEmpty()) {
        require(!encoded, "a file without patches was written");
        return;
    }
    require(encoded.has_value(), "accepted records could not be written");
    const auto back = SPresetFile::fromData(*encoded);
    require(back.has_value(), "written bytes could not be read");

    const qsizetype n = file.patches.size();
    const SHeaderDesc& h = file.headerDesc;
    const SHeaderDesc& hb = back->headerDesc;
    require(hb.tsrp == h.tsrp && hb.pm0 == h.pm0 && hb.sep == h.sep && hb.filler == h.filler,
            "header fields");
    require(hb.size == static_cast<quint32>(encoded->size() - 11), "header size");
    require(hb.nbpatches == n && hb.length == 32 && hb.tailBit == 0xFF, "header count");
    require(back->patches.size() == n && back->userIRs.size() == n, "patch count");
    for (qsizetype i = 0; i < n; ++i) {
        SPatch expected = file.patches[i];
        expected.pos = static_cast<quint16>(i);
        require(back->patches[i] == expected, "patch block");

        const SUserIR& ir = file.userIRs[i];
        const SUserIR& irBack = back->userIRs[i];
        if (ir.size == 0) {
            // No user IR, whether the file had no IR block or one of size 0.
            require(irBack == SUserIR::placeholder(), "missing IR");
        } else if (ir.size < 4) {
            require(irBack == ir, "short IR");
        } else {
            require(irBack.risu == ir.risu && irBack.size == ir.size && irBack.length == ir.length,
                    "IR block");
            require(irBack.getFirstUInt32() == static_cast<quint32>(i), "IR number");
            require(irBack.data.mid(4) == ir.data.mid(4), "IR data");
        }
    }
    require(back->tailBit == file.tailBit, "tail byte");
    require(back->checksum == PatchWriter::calcChecksum(encoded->left(encoded->size() - 2)), "checksum");

    // The writer's own output is well formed: a second round gives the same bytes.
    const auto again = rewrite(*back);
    require(again.has_value() && *again == *encoded, "second round differs");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = [] {
        Diagnostics::setSink([](std::string_view) {});
        return true;
    }();
    (void)quiet;
    // Raw data over the fuzzer's own buffer: a read one byte past the end is caught.
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto file = SPresetFile::fromData(bytes);
    std::optional<SPresetFile> fromOwned;
    {
        const QByteArray owned(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
        fromOwned = SPresetFile::fromData(owned);
    }
    require(file.has_value() == fromOwned.has_value(), "owned buffer accepted differently");
    if (file) {
        require(*fromOwned == *file, "owned buffer read differently");
        checkRoundTrip(*fromOwned);
    }
    return 0;
}
