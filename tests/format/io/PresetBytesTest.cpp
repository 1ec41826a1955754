// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "format/FormatTestUtil.h"
#include "format/SPresetFile.h"
#include "format/input/RegularFileReader.h"
#include "support/DiagnosticCapture.h"
#include "support/PresetFileBuilder.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

class PresetBytesFromOutside : public ::testing::Test
{
protected:
    QString put(const QByteArray& bytes)
    {
        const QString path = dir.filePath(QStringLiteral("in-%1.prst").arg(++m_count));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
            ADD_FAILURE() << "cannot write " << path.toStdString();
        }
        return path;
    }

    // The parse of some bytes and the lines it printed.
    static std::pair<std::optional<SPresetFile>, std::vector<std::string>> parse(const QByteArray& bytes)
    {
        DiagnosticCapture capture;
        auto file = SPresetFile::fromData(bytes);
        return {file, capture.lines()};
    }

    // Reads the file as one handed from outside and checks that what it read is a prefix of the
    // file, fits in the file's size, and parses exactly as the whole file does.
    QByteArray expectSameParse(const QByteArray& whole, const std::string& what)
    {
        const RegularFileReader::Result result = RegularFileReader::readPresetBytes(put(whole));
        const std::optional<QByteArray> read = result.ok() ? std::optional(result.bytes) : std::nullopt;
        if (!read) {
            ADD_FAILURE() << what << ": a regular file was refused";
            return {};
        }
        EXPECT_TRUE(whole.startsWith(*read)) << what;
        // Allowing for the allocator's rounding, never much more than the file.
        EXPECT_LE(read->capacity(), whole.size() + 64) << what;
        EXPECT_EQ(parse(*read), parse(whole)) << what;
        return *read;
    }

    QTemporaryDir dir;

private:
    int m_count = 0;
};

// Patches with and without user IR, the last one with an IR, so every kind of block boundary
// and the tail after an IR block are crossed.
QByteArray mixedBank()
{
    return PresetFileBuilder()
        .add(PatchSpec::make(QStringLiteral("Clean"), 5))
        .add(PatchSpec::make(QStringLiteral("Lead"), 7, 9, 2))
        .add(PatchSpec::make(QStringLiteral("Crunch"), 3, 0, 3))
        .add(PatchSpec::make(QStringLiteral("Solo"), 4, 6, 4))
        .build();
}

TEST_F(PresetBytesFromOutside, EveryCutOfAFileParsesAsTheWholeCut)
{
    const QByteArray bank = mixedBank();
    for (qsizetype length = 0; length <= bank.size(); ++length) {
        expectSameParse(bank.left(length), "cut at " + std::to_string(length));
    }
}

TEST_F(PresetBytesFromOutside, BytesAfterTheTailAreNotRead)
{
    const QByteArray noIrLast = PresetFileBuilder().addSynthetic(2).build(); // patch 1 has an IR, patch 2 not
    const QByteArray irLast = mixedBank();
    const QByteArray empty = PresetFileBuilder().build();
    for (const QByteArray& bank : {noIrLast, irLast, empty}) {
        for (const QByteArray& trailing : {QByteArray(), QByteArray(1, 'x'), QByteArray(5000, '\xEE')}) {
            const QByteArray read = expectSameParse(bank + trailing, std::to_string(bank.size()) + " + " +
                                                                         std::to_string(trailing.size()));
            EXPECT_EQ(read, bank);
        }
    }
}

TEST_F(PresetBytesFromOutside, SizesDeclaredBeyondTheFileCostOnlyTheFile)
{
    const QByteArray bank = mixedBank();
    const qsizetype firstBlock = 32 + 8 * 4;
    const qsizetype secondBlock = firstBlock + 8 + 20 + 5;
    struct Case
    {
        const char* name;
        qsizetype at;
        bool wide; // a 32-bit field, else the 16-bit patch count
        quint32 value;
    };
    const Case cases[] = {
        {"patch count of 65535", 14, false, 0xFFFF},
        {"patch block of 4 GiB", firstBlock + 4, true, 0xFFFFFFFF},
        {"patch block of 20 bytes", firstBlock + 4, true, 20},
        {"IR expected by the directory where none is", 32 + 4, true, 0xFFFFFFF0},
        {"IR block of 4 GiB", secondBlock + 8 + 20 + 7 + 4, true, 0xFFFFFFF0},
    };
    for (const Case& c : cases) {
        QByteArray damaged = bank;
        if (c.wide) {
            setLe32(damaged, c.at, c.value);
        } else {
            damaged[c.at] = char(c.value & 0xFF);
            damaged[c.at + 1] = char(c.value >> 8);
        }
        expectSameParse(damaged, c.name);
    }
}

TEST_F(PresetBytesFromOutside, ABankBeforeAHugeHoleReadsOnlyTheBank)
{
    const QByteArray bank = mixedBank();
    const QString path = put(bank);
    if (::truncate(QFile::encodeName(path).constData(), 1LL << 34) != 0) {
        GTEST_SKIP() << "no sparse files here";
    }
    const RegularFileReader::Result read = RegularFileReader::readPresetBytes(path);
    ASSERT_TRUE(read.ok()) << read.reason().toStdString();
    EXPECT_EQ(read.bytes, bank);
    EXPECT_LT(read.bytes.capacity(), 1 << 20);
}

} // namespace
