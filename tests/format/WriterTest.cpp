// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormatTestUtil.h"
#include "format/PatchWriter.h"
#include "format/SPresetFile.h"
#include "support/DiagnosticCapture.h"
#include "support/PresetFileBuilder.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks that preset records become the right file bytes and that records which contradict each
// other are refused. Small helpers build a header, patches and user IRs; write() sends them
// through SPresetFile::fromRecords, which lays out the directory and sizes, and then
// PatchWriter::encodePatches, which yields the bytes. The tests compare those bytes at fixed
// offsets or read them back with SPresetFile::fromData. The offsets rest on one layout: a 32-byte
// header, 8 directory bytes per patch, the patch blocks with their IR blocks, then a tail byte and
// a two-byte checksum.
SHeaderDesc header()
{
    SHeaderDesc h;
    h.tsrp = QByteArrayLiteral("TSRP");
    h.pm0 = QByteArrayLiteral("1.0.0");
    h.sep = 0x0A;
    h.filler = QByteArray(16, '\x0B');
    return h;
}

// Builds a patch whose counts agree with its bytes. The size field covers the fixed fields and the
// data but not the 4-byte tag and the size field itself, so length is size + 8. With 50 data bytes
// and 20 bytes of fixed fields, size is 70 and length 78.
SPatch patch(const QString& name, int dataBytes, quint16 pos = 0)
{
    SPatch p;
    p.mrap = QByteArrayLiteral("MRAP");
    p.size = SPatch::kFixedSize + static_cast<quint32>(dataBytes);
    p.sep = 0x01;
    p.pos = pos;
    p.sep2 = 0x02;
    p.name = name;
    p.data = QByteArray(dataBytes, '\x5C');
    p.length = static_cast<qint64>(p.size) + 8;
    return p;
}

// Builds a user IR whose first four data bytes hold its number, lowest byte first, over a fill of
// 0x6D. userIR(10, 7) starts with 07 00 00 00 and keeps six fill bytes.
SUserIR userIR(int size, quint32 number = 0)
{
    SUserIR ir;
    ir.risu = QByteArrayLiteral("RISU");
    ir.size = static_cast<quint32>(size);
    ir.data = QByteArray(size, '\x6D');
    // The second bound keeps the number inside IRs shorter than four bytes: they get just its
    // lowest bytes, and a size of 0 gets none.
    for (int k = 0; k < 4 && k < size; ++k) {
        ir.data[k] = static_cast<char>((number >> (8 * k)) & 0xFF);
    }
    ir.length = size + 8;
    return ir;
}

// Runs assembly and encoding in one call; an empty result means that one of the two refused.
// Callers that need to know which one pass lines and look at the message.
std::optional<QByteArray> write(const SHeaderDesc& h, const QList<SPatch>& patches, const QList<SUserIR>& irs,
                                Lines* lines = nullptr)
{
    // The capture has to exist before fromRecords runs, since assembly can report a message as
    // well as encoding.
    DiagnosticCapture capture;
    std::optional<QByteArray> out;
    if (const auto file = SPresetFile::fromRecords(h, patches, irs)) {
        out = PatchWriter::encodePatches(*file);
    }
    if (lines) {
        *lines = capture.lines();
    }
    return out;
}

TEST(Writer, AssemblesTheDirectoryAndHeaderSize)
{
    const auto file = SPresetFile::fromRecords(header(), {patch("A", 50), patch("B", 30)},
                                               {userIR(100), SUserIR::placeholder()});
    ASSERT_TRUE(file);
    ASSERT_EQ(file->headerPatchDescs.size(), 2);
    // 32 header bytes plus two directory entries of 8 bytes put the first block at 48.
    EXPECT_EQ(file->headerPatchDescs[0].offset, 48u);
    // A directory entry covers the patch block and its IR block together: 78 bytes for the patch
    // with 50 data bytes and 108 for the IR with 100.
    EXPECT_EQ(file->headerPatchDescs[0].size, 186u);
    // The blocks follow each other without a gap: 48 + 186 = 234.
    EXPECT_EQ(file->headerPatchDescs[1].offset, 234u);
    // A placeholder adds nothing to its entry, which leaves 8 + 20 + 30 = 58.
    EXPECT_EQ(file->headerPatchDescs[1].size, 58u);
    // The header's size leaves out the file tag and the size field in front and the three tail
    // bytes behind: the blocks end at 234 + 58 = 292, and 292 - 8 = 284.
    EXPECT_EQ(file->headerDesc.size, 284u);
    EXPECT_EQ(file->checksum, 0);
    EXPECT_EQ(file->length, 3);

    const auto out = PatchWriter::encodePatches(*file);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->size(), 295);
    EXPECT_EQ(le32(*out, 4), 284u);
    EXPECT_EQ(le32(*out, 32), 48u);
    EXPECT_EQ(le32(*out, 36), 186u);
    EXPECT_EQ(le32(*out, 40), 234u);
    EXPECT_EQ(le32(*out, 44), 58u);
    // The second patch block runs to the tail: its placeholder IR is not written.
    EXPECT_EQ(out->mid(234, 4), QByteArrayLiteral("MRAP"));
    // The tail byte sits directly after the last block, ahead of the two checksum bytes that bring
    // the file to 295.
    EXPECT_EQ(static_cast<quint8>(out->at(292)), 0xFF);
}

// Patches that come from other slots are numbered anew by their place in the list, and an IR takes
// the index of its patch. The placeholder in the middle still uses up index 1, so the last IR
// becomes 2 and not 1.
TEST(Writer, RenumbersPositionsAndIRNumbers)
{
    const auto out = write(header(), {patch("Seven", 4, 7), patch("Eight", 4, 8), patch("Nine", 4, 9)},
                           {userIR(10, 7), SUserIR::placeholder(), userIR(10, 9)});
    ASSERT_TRUE(out);
    const auto file = SPresetFile::fromData(*out);
    ASSERT_TRUE(file);
    ASSERT_EQ(file->patches.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(file->patches[i].pos, i);
    }
    EXPECT_EQ(file->userIRs[0].getFirstUInt32(), 0u);
    EXPECT_EQ(file->userIRs[0].data.left(4), bytes({0, 0, 0, 0}));
    EXPECT_EQ(file->userIRs[2].getFirstUInt32(), 2u);
    // Renumbering may touch just the first four bytes; the six behind them must survive.
    EXPECT_EQ(file->userIRs[2].data.mid(4), QByteArray(6, '\x6D'));
}

TEST(Writer, WritesTheRealPatchCountAndTheHeadersTailByte)
{
    SHeaderDesc h = header();
    // A count that does not match the list, which the written file must not repeat: the two bytes
    // at offset 14 have to say 2.
    h.nbpatches = 99;
    const auto fromReader =
        write(h, {patch("A", 1), patch("B", 1)}, {SUserIR::placeholder(), SUserIR::placeholder()});
    ASSERT_TRUE(fromReader);
    EXPECT_EQ(le16(*fromReader, 14), 2);
    // Third byte from the end: the tail byte, with the checksum after it. The header helper leaves
    // tailBit alone, so this is the default.
    EXPECT_EQ(static_cast<quint8>(fromReader->at(fromReader->size() - 3)), 0xFF);

    h.tailBit = 0x00;
    const auto zeroTail = write(h, {patch("A", 1)}, {SUserIR::placeholder()});
    ASSERT_TRUE(zeroTail);
    EXPECT_EQ(static_cast<quint8>(zeroTail->at(zeroTail->size() - 3)), 0x00);
}

// The checksum is the low byte of the sum of the bytes, split into nibbles: the high one goes into
// the low byte of the result and the low one into the high byte. FF FF sums to 0x1FE, which leaves
// 0xFE and gives 0x0E0F.
TEST(Writer, ChecksumRule)
{
    struct Case
    {
        QByteArray data;
        quint16 expected;
    };
    const Case cases[] = {
        {bytes({1, 2, 3}), 0x0600},        {bytes({0xFF, 0xFF}), 0x0E0F}, {QByteArray(), 0},
        {QByteArray(256, '\x01'), 0}, // the sum wraps at 256
        {QByteArray(257, '\xFF'), 0x0F0F},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PatchWriter::calcChecksum(c.data), c.expected);
    }
    // Stored little-endian: high nibble first.
    const auto out = write(header(), {patch("A", 3)}, {SUserIR::placeholder()});
    ASSERT_TRUE(out);
    // The sum covers the tail byte but not the checksum itself, so just the last two bytes are cut
    // off.
    const QByteArray upToTail = out->left(out->size() - 2);
    EXPECT_EQ(out->right(2), PresetFileBuilder::checksumBytes(upToTail));
}

// The sum is taken 16 or 64 bytes at a time with a byte-wise tail: every length around those
// widths, at every start within a wide word, must give the checksum of a plain byte-by-byte sum.
TEST(Writer, ChecksumAgreesWithAPlainSumAtEveryLengthAndAlignment)
{
    QByteArray buffer(600, Qt::Uninitialized);
    // A fixed seed gives the same bytes in each run, so a failing start and length can be
    // reproduced.
    quint32 state = 12345;
    for (char& c : buffer) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 24);
    }
    for (qsizetype start = 0; start < 33; ++start) {
        // Lengths go up one by one to 140, past two blocks of 64 bytes, and then in steps of 37 to
        // keep the test short while still ending at varying remainders.
        for (qsizetype length = 0; start + length <= buffer.size(); length += (length < 140 ? 1 : 37)) {
            // fromRawData leaves the bytes where they are. A copy would move them to a new buffer
            // and the start offset would no longer decide the alignment.
            const QByteArray slice = QByteArray::fromRawData(buffer.constData() + start, length);
            unsigned sum = 0;
            for (const char c : slice) {
                sum += static_cast<unsigned char>(c);
            }
            const unsigned s = sum & 0xFF;
            const auto expected = static_cast<quint16>((s >> 4) | ((s & 0x0F) << 8));
            ASSERT_EQ(PatchWriter::calcChecksum(slice), expected)
                << "start " << start << " length " << length;
        }
    }
}

// Reads a built file and writes its records again. Equality holds because these files already
// carry what the writer would set itself, such as positions, counts and sizes. The samples include
// a name that fills its 16 bytes, an IR too short for a number, unusual separators and tail bytes,
// and an empty name.
TEST(Writer, RoundTripOfAWellFormedFileIsByteForByte)
{
    PatchSpec wide = PatchSpec::make(QStringLiteral(u"Ünïcødé"), 30, 200);
    PatchSpec full = PatchSpec::make(QStringLiteral("ABCDEFGHIJKLMNOP"), 21);
    full.sep = 0xFE;
    full.sep2 = 0x00;
    PatchSpec shortIR = PatchSpec::make(QStringLiteral("Short IR"), 5);
    shortIR.irData = QByteArray(3, '\x33'); // no room for an IR number: written as read
    const QByteArray files[] = {
        PresetFileBuilder().addSynthetic(3).build(),
        PresetFileBuilder().addSynthetic(99, 40, 300).tailByte(0x00).build(),
        PresetFileBuilder().add(wide).add(full).add(shortIR).tailByte(0x7F).version("2.1\0\0").build(),
        PresetFileBuilder().add(PatchSpec::make(QString(), 1)).build(),
    };
    for (const QByteArray& original : files) {
        const auto file = SPresetFile::fromData(original);
        ASSERT_TRUE(file);
        SHeaderDesc h = file->headerDesc;
        // The reader keeps the tail byte on the file, while fromRecords gets it through the
        // header. Without this line the samples with tail bytes 0x00 and 0x7F would come back with
        // the header's value.
        h.tailBit = file->tailBit;
        const auto again = write(h, file->patches, file->userIRs);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->toHex(), original.toHex());
    }
}

TEST(Writer, WhatItWritesReadsBackAsTheSameRecords)
{
    // Records taken from odd places (pos and IR numbers anywhere, the reader's header) come back
    // equal but for the fields the writer sets.
    SHeaderDesc h = header();
    // Neither this size nor the count below fits the lists, so a writer that copied them would
    // fail the comparison.
    h.size = 7;
    h.nbpatches = 40;
    const QList<SPatch> patches = {patch(QStringLiteral(u"Crunch ✓"), 100, 41), patch("", 1, 3),
                                   patch("X", 2, 65535)};
    SUserIR odd = userIR(2, 0);
    const QList<SUserIR> irs = {userIR(64, 123456), SUserIR::placeholder(), odd};
    const auto out = write(h, patches, irs);
    ASSERT_TRUE(out);
    const auto back = SPresetFile::fromData(*out);
    ASSERT_TRUE(back);

    SHeaderDesc expected = h;
    // The 11 bytes left out are the 4-byte tag, the 4-byte size field and the three tail bytes.
    expected.size = static_cast<quint32>(out->size() - 11);
    expected.nbpatches = 3;
    EXPECT_EQ(back->headerDesc, expected);
    ASSERT_EQ(back->patches.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SPatch p = patches[i];
        p.pos = static_cast<quint16>(i);
        EXPECT_EQ(back->patches[i], p);
    }
    SUserIR first = irs[0];
    // The number 123456 gives way to the index 0; the other 60 bytes stay equal.
    first.data.replace(0, 4, bytes({0, 0, 0, 0}));
    EXPECT_EQ(back->userIRs[0], first);
    EXPECT_EQ(back->userIRs[1], SUserIR::placeholder());
    EXPECT_EQ(back->userIRs[2], odd);
}

struct NameFieldCase
{
    const char* what;
    QString name;
    QByteArray field; // without the zero padding
};

// The name field has 16 bytes of UTF-8, and a name that is too long loses whole visible
// characters, not single bytes or code points. Fourteen letters and an accented e of three bytes
// make 17, so the e goes together with its accent; with thirteen letters the sum is 16 and it
// stays. The family emoji alone exceeds 16 bytes, and the text after it is not moved up, so that
// field is empty.
TEST(Writer, NameFieldKeepsWholeCharacters)
{
    const QString e = QStringLiteral(u"é");
    const QString combining = QStringLiteral(u"e\u0301"); // one character, three bytes
    const QString flag = QStringLiteral(u"🇫🇷");           // one character, eight bytes
    const NameFieldCase cases[] = {
        {"20 letters", QStringLiteral("ABCDEFGHIJKLMNOPQRST"), QByteArray("ABCDEFGHIJKLMNOP")},
        {"16 letters", QStringLiteral("ABCDEFGHIJKLMNOP"), QByteArray("ABCDEFGHIJKLMNOP")},
        {"empty", QString(), QByteArray()},
        {"10 two-byte letters", e.repeated(10), e.repeated(8).toUtf8()},
        {"combining accent at the cut", QStringLiteral("ABCDEFGHIJKLMN") + combining,
         QByteArray("ABCDEFGHIJKLMN")},
        {"combining accent that fits", QStringLiteral("ABCDEFGHIJKLM") + combining,
         (QStringLiteral("ABCDEFGHIJKLM") + combining).toUtf8()},
        {"flag across the cut", QStringLiteral("12345678901") + flag, QByteArray("12345678901")},
        {"four-byte character at the cut", QStringLiteral("ABCDEFGHIJKLM") + QStringLiteral(u"🎸"),
         QByteArray("ABCDEFGHIJKLM")},
        {"family emoji longer than the field", QStringLiteral(u"👨‍👩‍👧‍👦 Solo"),
         QByteArray()},
    };
    for (const NameFieldCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SPatch::nameField(c.name), c.field);
        const auto out = write(header(), {patch(c.name, 1)}, {SUserIR::placeholder()});
        ASSERT_TRUE(out);
        // With one patch the block starts at 32 + 8 = 40, and its name follows 12 bytes of tag,
        // size, separators and position.
        EXPECT_EQ(out->mid(40 + 12, 16), c.field + QByteArray(16 - c.field.size(), '\0'));
    }
}

// There must be at least one patch and exactly one IR entry per patch, with a placeholder where a
// patch has no IR. The message speaks of creating, which sets this apart from the refusals about
// encoding in the tests below.
TEST(Writer, RefusesListsThatDoNotFitTogether)
{
    Lines lines;
    EXPECT_FALSE(write(header(), {}, {}, &lines));
    EXPECT_EQ(lines, Lines{"Incoherent presets to be created"});
    EXPECT_FALSE(write(header(), {patch("A", 1)}, {}, &lines));
    EXPECT_EQ(lines, Lines{"Incoherent presets to be created"});
    EXPECT_FALSE(write(header(), {patch("A", 1)}, {SUserIR::placeholder(), SUserIR::placeholder()}, &lines));
    EXPECT_EQ(lines, Lines{"Incoherent presets to be created"});
}

TEST(Writer, RefusesRecordsBeyondTheFormatsLimits)
{
    Lines lines;
    // More patches than the 16-bit count holds.
    const QList<SPatch> many(65536, patch("A", 1));
    const QList<SUserIR> none(65536, SUserIR::placeholder());
    EXPECT_FALSE(write(header(), many, none, &lines));
    EXPECT_EQ(lines, Lines{"Incoherent presets to be encoded"});
    // The largest count is fine.
    EXPECT_TRUE(write(header(), many.mid(1), none.mid(1)));

    // Sizes whose sum leaves 32 bits: told by the records' lengths, without the bytes behind them.
    SPatch huge = patch("Huge", 1);
    // This is 16 below 2^32, so the length still fits 32 bits by itself, and it takes the header,
    // the directory and the second patch to push the total over.
    huge.length = 0xFFFFFFF0LL;
    EXPECT_FALSE(
        write(header(), {huge, patch("B", 1)}, {SUserIR::placeholder(), SUserIR::placeholder()}, &lines));
    EXPECT_EQ(lines, Lines{"Incoherent presets to be encoded"});
    SUserIR hugeIR = userIR(4);
    // Exactly 2^32, which would turn into 0 if it were cut to 32 bits before being checked.
    hugeIR.length = 0x100000000LL;
    EXPECT_FALSE(write(header(), {patch("A", 1)}, {hugeIR}, &lines));
    EXPECT_EQ(lines, Lines{"Incoherent presets to be encoded"});
}

// The encoder has to compare the header, the directory and the records with the real byte counts,
// since an assembled SPresetFile can be changed afterwards. Each case spoils one thing in a copy
// of a file that encodes without a message, so a refusal can come from that change alone.
TEST(Writer, RefusesRecordsWhoseSizesLieAboutTheirBytes)
{
    struct Case
    {
        const char* what;
        std::function<void(SPresetFile&)> spoil;
    };
    const Case cases[] = {
        {"header size below 12", [](SPresetFile& f) { f.headerDesc.size = 11; }},
        {"header size not the file's", [](SPresetFile& f) { f.headerDesc.size += 1; }},
        {"no directory", [](SPresetFile& f) { f.headerPatchDescs.clear(); }},
        {"directory longer than the patches",
         [](SPresetFile& f) { f.headerPatchDescs.append(f.headerPatchDescs[0]); }},
        {"one IR record short", [](SPresetFile& f) { f.userIRs.removeLast(); }},
        {"directory offset", [](SPresetFile& f) { f.headerPatchDescs[1].offset += 1; }},
        {"directory size", [](SPresetFile& f) { f.headerPatchDescs[0].size -= 1; }},
        {"patch size and data", [](SPresetFile& f) { f.patches[0].data.chop(1); }},
        {"patch size 20", [](SPresetFile& f) { f.patches[1].size = 20; }},
        {"patch length", [](SPresetFile& f) { f.patches[0].length += 1; }},
        {"IR size and data", [](SPresetFile& f) { f.userIRs[0].data.append('x'); }},
        {"IR length", [](SPresetFile& f) { f.userIRs[0].length = 0; }},
        {"file tag width", [](SPresetFile& f) { f.headerDesc.tsrp = "TSR"; }},
        {"version width", [](SPresetFile& f) { f.headerDesc.pm0 = "1.0.0.0"; }},
        {"filler width", [](SPresetFile& f) { f.headerDesc.filler.chop(1); }},
        {"block tag width", [](SPresetFile& f) { f.patches[1].mrap = "MRAPX"; }},
        {"IR tag width", [](SPresetFile& f) { f.userIRs[0].risu.clear(); }},
    };
    const auto good = SPresetFile::fromRecords(header(), {patch("A", 9), patch("B", 9)},
                                               {userIR(20), SUserIR::placeholder()});
    ASSERT_TRUE(good);
    {
        DiagnosticCapture capture;
        EXPECT_TRUE(PatchWriter::encodePatches(*good));
        EXPECT_TRUE(capture.lines().empty());
    }
    // A length that disagrees with its size field, given before assembly: the directory is made
    // from it and agrees with it, the bytes do not.
    SPatch longer = patch("A", 9);
    longer.length += 1;
    SUserIR longerIR = userIR(20);
    longerIR.length += 1;
    // One pair has a wrong patch length and the other a wrong IR length, so both checks are
    // reached separately.
    for (const auto& [p, ir] :
         {std::pair{longer, SUserIR::placeholder()}, std::pair{patch("A", 9), longerIR}}) {
        const auto assembled = SPresetFile::fromRecords(header(), {p}, {ir});
        ASSERT_TRUE(assembled);
        DiagnosticCapture capture;
        EXPECT_FALSE(PatchWriter::encodePatches(*assembled));
        EXPECT_EQ(capture.lines(), Lines{"Incoherent presets to be encoded"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy per case keeps one case's damage out of the next.
        SPresetFile spoiled = *good;
        c.spoil(spoiled);
        DiagnosticCapture capture;
        EXPECT_FALSE(PatchWriter::encodePatches(spoiled));
        EXPECT_EQ(capture.lines(), Lines{"Incoherent presets to be encoded"});
    }
}

// An IR below four bytes has no room for a number and must keep its data. Size 4 is the first that
// is renumbered: its A4 A3 A2 A1 turns into four zero bytes for index 0, while size 3 keeps A4 A3
// A2.
TEST(Writer, IRRecordsOfOneToThreeBytesAreWrittenAsRead)
{
    for (int size = 1; size <= 4; ++size) {
        SCOPED_TRACE(size);
        SUserIR ir = userIR(size, 0xA1A2A3A4u);
        const auto out = write(header(), {patch("A", 1)}, {ir});
        ASSERT_TRUE(out);
        // The IR block follows the 29-byte patch block at offset 40.
        const QByteArray block = out->mid(40 + 29, 8 + size);
        EXPECT_EQ(le32(block, 4), static_cast<quint32>(size));
        const QByteArray expected = size < 4 ? ir.data : bytes({0, 0, 0, 0});
        EXPECT_EQ(block.mid(8), expected);
    }
}

TEST(Writer, IRRecordOfSizeZeroIsNotWritten)
{
    // Read from a file, an IR block of size 0 is no user IR: the patch is written without one.
    SUserIR zero = userIR(0);
    zero.risu = "ZERO";
    const auto out = write(header(), {patch("A", 1)}, {zero});
    ASSERT_TRUE(out);
    // Header, one directory entry, the patch block with one data byte and the tail make 72 bytes;
    // a written IR block would add at least 8.
    EXPECT_EQ(out->size(), 32 + 8 + 29 + 3);
    EXPECT_EQ(le32(*out, 36), 29u);
}

TEST(Writer, WriteFileReplacesTheFileOrReportsTheFailure)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("bank.prst");
    {
        // The inner scope closes the old file before it is replaced. Its 1000 bytes are more than
        // the new content, so any leftover would show up in readAll().
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(1000, 'o'));
    }
    DiagnosticCapture capture;
    EXPECT_TRUE(PatchWriter::writeFile(path, QByteArrayLiteral("new bytes")));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArrayLiteral("new bytes"));
    EXPECT_TRUE(capture.lines().empty());

    EXPECT_FALSE(PatchWriter::writeFile(dir.filePath("missing/folder/bank.prst"), QByteArrayLiteral("x")));
    // The capture spans both writes, so this also shows that the failure was reported once.
    EXPECT_EQ(capture.lines(), Lines{"File write error"});
    EXPECT_FALSE(QFile::exists(dir.filePath("missing/folder/bank.prst")));
}

} // namespace
