// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the seed corpora of the fuzz targets: small synthetic inputs of our own.
#include "support/PresetFileBuilder.h"
#include "support/SeedCorpora.h"

namespace {
// Starts from an ordinary spec and replaces its IR bytes, so the caller decides the exact length
// of the block, down to zero bytes.
PatchSpec withIRData(const QString& name, const QByteArray& irData)
{
    PatchSpec p = PatchSpec::make(name, 6);
    p.irData = irData;
    return p;
}
} // namespace

// Each seed is built in memory and handed to write() under the same target name; the outcome of
// all writes is collected in exitStatus().
int main(int argc, char** argv)
{
    std::optional<SeedCorpora> seeds = SeedCorpora::fromArguments(argc, argv);
    if (!seeds) {
        return 2;
    }
    const QString reader = QStringLiteral("reader");
    seeds->write(reader, QStringLiteral("one.prst"), PresetFileBuilder().addSynthetic(1, 21, 0).build());
    seeds->write(reader, QStringLiteral("three.prst"), PresetFileBuilder().addSynthetic(3, 40, 16).build());
    // Nothing is added to the builder, so this file has no patches. If the reader takes it, the
    // round trip check in ReaderFuzzer expects the writer to refuse it.
    seeds->write(reader, QStringLiteral("empty.prst"), PresetFileBuilder().build());
    seeds->write(reader, QStringLiteral("short-ir.prst"),
                 PresetFileBuilder().add(PatchSpec::make(QStringLiteral("Lead"), 8, 1)).build());
    // IR blocks too short for an IR number, and one of size 0.
    seeds->write(reader, QStringLiteral("ir-sizes.prst"),
                 PresetFileBuilder()
                     .add(withIRData(QStringLiteral("Zero"), QByteArray()))
                     .add(withIRData(QStringLiteral("One"), QByteArray(1, '\x01')))
                     .add(withIRData(QStringLiteral("Three"), QByteArray(3, '\x03')))
                     .add(withIRData(QStringLiteral("Four"), QByteArray(4, '\x04')))
                     .build());
    // Name fields the decoder must cope with.
    PatchSpec zeros = PatchSpec::make(QString(), 4);
    // The explicit length keeps the zero byte and what follows: 4 + 1 + 4 = 9 bytes. Without it
    // the array would end after "Lead".
    zeros.nameField = QByteArray("Lead\0Solo", 9);
    PatchSpec invalid = PatchSpec::make(QString(), 4);
    // 0xC3 opens a two-byte UTF-8 sequence, but 0x28 is no continuation byte, so the field is not
    // valid UTF-8.
    invalid.nameField = QByteArray("\xC3\x28", 2);
    // Characters of one to four UTF-8 bytes: 3 x 2 + 3 + 4 + 3 x 1 = 16 bytes for 9 UTF-16 units,
    // so counting characters instead of bytes gives another length.
    PatchSpec full = PatchSpec::make(QStringLiteral(u"Éàü✓🎸ABC"), 4, 12);
    seeds->write(reader, QStringLiteral("names.prst"),
                 PresetFileBuilder().add(zeros).add(invalid).add(full).build());
    // Directory and header that say something else than the blocks.
    PatchSpec lying = PatchSpec::make(QStringLiteral("Lies"), 10, 20);
    // Offset and size sit at the limits of unsigned and signed 32-bit integers. Added in 32 bits
    // they wrap round to 0x7FFFFFFE, which a bounds check on the sum alone would misjudge.
    lying.directoryOffset = 0xFFFFFFFFu;
    lying.directorySize = 0x7FFFFFFFu;
    lying.pos = 0xBEEF;
    lying.irNumber = 0xDEADBEEFu;
    // An ordinary patch follows the lying one, so the seed also exercises finding the next block
    // after false directory values.
    seeds->write(reader, QStringLiteral("lies.prst"),
                 PresetFileBuilder()
                     .add(lying)
                     .add(PatchSpec::make(QStringLiteral("After"), 5))
                     .headerSize(3)
                     .wrongChecksum()
                     .trailing("junk")
                     .tailByte(0x00)
                     .build());
    // A tail byte other than 0xFF lets the round trip tell a value carried over from the file from
    // a constant one.
    seeds->write(reader, QStringLiteral("bank.prst"),
                 PresetFileBuilder().addSynthetic(12, 30, 50).tailByte(0x5A).build());
    return seeds->exitStatus();
}
