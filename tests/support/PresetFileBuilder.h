// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// One patch of a synthetic preset file, described by its raw parts.
struct PatchSpec
{
    QByteArray tag = QByteArrayLiteral("MRAP");
    QByteArray nameField; // raw bytes of the 16-byte name field, zero-padded or cut by the builder
    QByteArray params;    // parameter data; the block's size is 20 + its length
    std::optional<QByteArray> impulse; // IR bytes after the 4-byte IR number; absent: no IR block
    QByteArray irTag = QByteArrayLiteral("RISU");
    quint8 sep = 0x01;
    quint8 sep2 = 0x02;
    std::optional<quint16> pos;      // default: the patch's index
    std::optional<quint32> irNumber; // default: the patch's index
    // Raw IR data, IR number included (so it may be shorter than 4 bytes, or empty for an IR block
    // of size 0); wins over `impulse` and `irNumber`.
    std::optional<QByteArray> irData;
    std::optional<quint32> sizeField;       // the block's size field; default 20 + params length
    std::optional<quint32> irSizeField;     // the IR block's size field; default its data length
    std::optional<quint32> directoryOffset; // default: where the block really starts
    std::optional<quint32> directorySize;   // default: the bytes of the block and its IR block

    // A patch named by UTF-8 text with `paramBytes` parameter bytes (and an IR of `irBytes` bytes
    // after its number when not 0), contents derived from `seed`.
    static PatchSpec make(const QString& name, int paramBytes, int irBytes = 0, unsigned seed = 1);
};

// Assembles a preset file byte by byte: a consistent directory, header size and checksum unless a
// knob says otherwise.
class PresetFileBuilder
{
public:
    PresetFileBuilder& version(const QByteArray& pm0); // cut or zero-padded to 5 bytes
    PresetFileBuilder& fileTag(const QByteArray& tsrp);
    PresetFileBuilder& headerSep(quint8 sep);
    PresetFileBuilder& filler(const QByteArray& filler);
    PresetFileBuilder& add(const PatchSpec& patch);
    // `count` patches named "Patch 1", "Patch 2"..., every third with a user IR.
    PresetFileBuilder& addSynthetic(int count, int paramBytes = 64, int irBytes = 128);
    PresetFileBuilder& tailByte(quint8 tail);
    PresetFileBuilder& patchCount(quint16 count); // announce another count than the patches added
    PresetFileBuilder& wrongChecksum();
    PresetFileBuilder& trailing(const QByteArray& bytes); // extra bytes after the checksum
    PresetFileBuilder& headerSize(quint32 size);          // another header size than the real one

    QByteArray build() const;

    // The checksum rule of the format, written independently of the program's own.
    static QByteArray checksumBytes(const QByteArray& upToTail);

private:
    QByteArray m_tsrp = QByteArrayLiteral("TSRP");
    QByteArray m_pm0 = QByteArrayLiteral("1.2.3");
    quint8 m_sep = 0x00;
    QByteArray m_filler = QByteArray(16, '\x11');
    QList<PatchSpec> m_patches;
    quint8 m_tail = 0xFF;
    std::optional<quint16> m_count;
    bool m_wrongChecksum = false;
    QByteArray m_trailing;
    std::optional<quint32> m_headerSize;
};
