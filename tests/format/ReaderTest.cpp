// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormatTestUtil.h"
#include "format/SPresetFile.h"
#include "support/DiagnosticCapture.h"
#include "support/PresetFileBuilder.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// Runs the whole-file parser under a diagnostic capture. Callers that pass lines get what was
// printed during the parse, in order; the others just keep it out of the test output.
std::optional<SPresetFile> read(const QByteArray& data, Lines* lines = nullptr)
{
    // Has to exist before the parse starts, or the first lines would be missed.
    DiagnosticCapture capture;
    auto file = SPresetFile::fromData(data);
    if (lines) {
        *lines = capture.lines();
    }
    return file;
}

TEST(Reader, ReadsEveryFieldOfAWellFormedFile)
{
    // The separators, tags, filler and tail byte all get values of their own, so a field read from
    // a neighbour's position shows up as a wrong value.
    PatchSpec clean = PatchSpec::make(QStringLiteral("Clean"), 3);
    clean.sep = 0x21;
    clean.sep2 = 0x22;
    PatchSpec lead = PatchSpec::make(QStringLiteral("Lead"), 2, 3);
    lead.tag = QByteArrayLiteral("MRAQ");
    lead.irTag = QByteArrayLiteral("RISV");
    const QByteArray data = PresetFileBuilder()
                                .fileTag(QByteArrayLiteral("TSRQ"))
                                .version(QByteArrayLiteral("2.0.1"))
                                .headerSep(0x33)
                                .filler(QByteArray(16, '\x44'))
                                .add(clean)
                                .add(lead)
                                .tailByte(0x5A)
                                .build();
    Lines lines;
    const auto file = read(data, &lines);
    ASSERT_TRUE(file);
    EXPECT_TRUE(lines.empty());

    const SHeaderDesc& h = file->headerDesc;
    EXPECT_EQ(h.tsrp, QByteArrayLiteral("TSRQ"));
    // The file is 32 + 16 + 31 + 45 + 3 = 127 bytes, so the size field holds 116.
    EXPECT_EQ(h.size, static_cast<quint32>(data.size() - 11));
    EXPECT_EQ(h.pm0, QByteArrayLiteral("2.0.1"));
    EXPECT_EQ(h.sep, 0x33);
    EXPECT_EQ(h.nbpatches, 2);
    EXPECT_EQ(h.filler, QByteArray(16, '\x44'));
    EXPECT_EQ(h.length, 32);
    // This is a field of the header record, apart from the file's own tail byte, which is checked
    // below as 0x5A.
    EXPECT_EQ(h.tailBit, 0xFF) << "the header the reader makes always asks for 0xFF";

    ASSERT_EQ(file->headerPatchDescs.size(), 2);
    // Blocks start after the 32-byte header and two 8-byte directory entries: 32 + 16 = 48.
    EXPECT_EQ(file->headerPatchDescs[0].offset, 48u);
    // A patch block is 28 fixed bytes plus its parameters, here 3, so the next block starts at 48
    // + 31 = 79.
    EXPECT_EQ(file->headerPatchDescs[0].size, 31u);
    EXPECT_EQ(file->headerPatchDescs[1].offset, 79u);
    // The directory size covers the patch block and its IR block together: 28 + 2 parameters, then
    // 8 bytes of tag and size, a 4-byte number and 3 impulse bytes.
    EXPECT_EQ(file->headerPatchDescs[1].size, 30u + 15u);
    EXPECT_EQ(file->headerPatchDescs[1].length, 8);

    ASSERT_EQ(file->patches.size(), 2);
    const SPatch& p0 = file->patches[0];
    EXPECT_EQ(p0.mrap, QByteArrayLiteral("MRAP"));
    // The size field leaves out the tag and itself, 8 bytes: 20 fixed bytes and 3 parameters make
    // 23, while length below counts the full 31.
    EXPECT_EQ(p0.size, 23u);
    EXPECT_EQ(p0.sep, 0x21);
    EXPECT_EQ(p0.pos, 0);
    EXPECT_EQ(p0.sep2, 0x22);
    EXPECT_EQ(p0.name, QStringLiteral("Clean"));
    EXPECT_EQ(p0.data, clean.params);
    EXPECT_EQ(p0.length, 31);
    EXPECT_EQ(file->patches[1].mrap, QByteArrayLiteral("MRAQ"));
    EXPECT_EQ(file->patches[1].pos, 1);

    ASSERT_EQ(file->userIRs.size(), 2);
    // A patch without an IR still gets an entry, so userIRs and patches can be walked with the
    // same index.
    EXPECT_EQ(file->userIRs[0], SUserIR::placeholder());
    EXPECT_EQ(file->userIRs[0].risu, QByteArrayLiteral("RISU"));
    EXPECT_FALSE(file->userIRs[0].isPresent());
    const SUserIR& ir = file->userIRs[1];
    EXPECT_EQ(ir.risu, QByteArrayLiteral("RISV"));
    EXPECT_EQ(ir.size, 7u);
    // The payload starts with the IR's number in little-endian order and the impulse follows,
    // which is why size is 4 + 3 = 7.
    EXPECT_EQ(ir.data, bytes({1, 0, 0, 0}) + *lead.impulse);
    EXPECT_EQ(ir.length, 15);
    EXPECT_EQ(ir.getFirstUInt32(), 1u);

    EXPECT_EQ(file->tailBit, 0x5A);
    const QByteArray sum = data.right(2);
    EXPECT_EQ(file->checksum, le16(sum, 0));
    // The file's own length counts just the tail byte and the two checksum bytes, not the records
    // before them.
    EXPECT_EQ(file->length, 3);
}

// Inputs the reader refuses, with the exact lines it prints, in order.
struct RefusedCase
{
    const char* what;
    QByteArray data;
    Lines lines;
};

// 135 bytes in all: header 32, directory 16, two patch blocks of 32, an IR block of 8 + 4 + 8 = 20
// for the second patch, and 3 bytes of tail and checksum. The cuts below rely on these sizes.
QByteArray twoPatches()
{
    return PresetFileBuilder()
        .add(PatchSpec::make(QStringLiteral("A"), 4))
        .add(PatchSpec::make(QStringLiteral("B"), 4, 8))
        .build();
}

std::vector<RefusedCase> refusedCases()
{
    std::vector<RefusedCase> cases;
    // Refusals inside a record print two lines: the record's parser says what is wrong, then the
    // file parser says which record it was reading.
    cases.push_back(
        {"empty buffer", QByteArray(), {"Wrong data size in HeaderDesc", "Could not decode HeaderDesc"}});
    // One byte short of the 32-byte header.
    cases.push_back(
        {"31 bytes", QByteArray(31, '\0'), {"Wrong data size in HeaderDesc", "Could not decode HeaderDesc"}});
    {
        // Three patches announced, two directory entries present.
        QByteArray data = PresetFileBuilder().patchCount(3).build().left(32);
        // Sixteen bytes make two 8-byte entries, so the third one, index 2, is the first that
        // cannot be read.
        data += QByteArray(16, '\x01');
        cases.push_back(
            {"directory cut",
             data,
             {"Wrong data size in HeaderPatchDesc", "Missing HeaderPatchDesc in data for index 2"}});
    }
    {
        // The largest count on a file that has room for a few entries only.
        QByteArray data =
            PresetFileBuilder().patchCount(65535).build().left(32) + QByteArray(8 * 5 + 3, '\x07');
        // After five entries 3 bytes are left, too few for a sixth. The parser stops at index 5
        // and does not go on through the announced count.
        cases.push_back(
            {"65535 patches announced on a tiny file",
             data,
             {"Wrong data size in HeaderPatchDesc", "Missing HeaderPatchDesc in data for index 5"}});
    }
    {
        // With no parameters the size field is just the 20 fixed bytes, which is refused; 21 is
        // the smallest size accepted, as a later test shows.
        PatchSpec p = PatchSpec::make(QStringLiteral("A"), 0);
        cases.push_back({"patch size 20",
                         PresetFileBuilder().add(p).build(),
                         {"Wrong data size in Patch data", "Missing Patch content in data for index 0"}});
    }
    {
        PatchSpec p = PatchSpec::make(QStringLiteral("A"), 4);
        // Adding the 8 bytes of tag and size to this in 32 bits would wrap around to 7 and seem to
        // fit, so the bounds check has to work in a wider type.
        p.sizeField = 0xFFFFFFFFu;
        cases.push_back({"patch size near 2^32",
                         PresetFileBuilder().add(p).build(),
                         {"Wrong data size in Patch data", "Missing Patch content in data for index 0"}});
    }
    {
        PatchSpec p = PatchSpec::make(QStringLiteral("A"), 4);
        // The true size is 24 and 3 bytes follow the block, so 27 would still end exactly at the
        // end of the file and 28 is the first value that does not.
        p.sizeField = 4 + 20 + 4; // one byte more than the block, tail and checksum hold
        cases.push_back({"patch size one past the end",
                         PresetFileBuilder().add(p).build(),
                         {"Wrong data size in Patch data", "Missing Patch content in data for index 0"}});
    }
    {
        // The second patch block is cut to 7 bytes: not even its size field.
        const QByteArray whole = twoPatches();
        // Keeps the header, both directory entries, the whole first block of 32 bytes and 7 bytes
        // of the second.
        cases.push_back({"second patch cut",
                         whole.left(32 + 16 + 32 + 7),
                         {"Wrong data size in Patch data", "Missing Patch content in data for index 1"}});
    }
    {
        // The directory promises an IR block, the file ends after the patch block and the tail.
        PatchSpec p = PatchSpec::make(QStringLiteral("A"), 4);
        // The block itself takes 28 + 4 = 32 bytes; a directory size even one larger makes the
        // reader look for an IR block.
        p.directorySize = 32 + 1;
        QByteArray data = PresetFileBuilder().add(p).build();
        // Swaps the 3 bytes of tail and checksum for 5 zeros, still short of the 8 bytes an IR
        // block needs for its tag and size.
        cases.push_back({"IR block missing",
                         data.left(data.size() - 3) + QByteArray(5, '\0'),
                         {"Wrong data size in UserIR", "Missing UserIR content in data for index 0"}});
    }
    {
        PatchSpec p = PatchSpec::make(QStringLiteral("A"), 4, 8);
        // The same wrap-around risk as for the patch size. The message differs from the missing
        // block's because here the size field itself could be read.
        p.irSizeField = 0xFFFFFFFFu;
        cases.push_back(
            {"IR size near 2^32",
             PresetFileBuilder().add(p).build(),
             {"Wrong data size or userIrSize in UserIR", "Missing UserIR content in data for index 0"}});
    }
    {
        PatchSpec p = PatchSpec::make(QStringLiteral("A"), 4, 8);
        p.irSizeField = 12 + 3 + 1; // one byte past the end of the file
        // The second patch is there to give a two-entry directory and is then cut to 3 bytes. The
        // IR data is 12 bytes, so a size of 15 would reach the end exactly and 16 goes past it.
        cases.push_back(
            {"IR size one past the end",
             PresetFileBuilder().add(p).add(p).build().left(32 + 16 + 32 + 20 + 3),
             {"Wrong data size or userIrSize in UserIR", "Missing UserIR content in data for index 0"}});
    }
    {
        // The last block ends exactly 2 bytes before the end.
        const QByteArray whole = twoPatches();
        // The tail starts 3 bytes before the end of the whole file, at 132 of 135. Tail errors
        // come as a single line that names this offset instead of an index.
        cases.push_back({"tail cut to 2 bytes",
                         whole.left(whole.size() - 1),
                         {"Error with tail in data at offset " + std::to_string(whole.size() - 3)}});
    }
    // The header fills 32 bytes, leaving 2 where the tail needs 3.
    cases.push_back({"no patch and no tail",
                     PresetFileBuilder().build().left(34),
                     {"Error with tail in data at offset 32"}});
    return cases;
}

TEST(Reader, RefusesWithItsDiagnosticsInOrder)
{
    for (const RefusedCase& c : refusedCases()) {
        SCOPED_TRACE(c.what);
        Lines lines;
        EXPECT_FALSE(read(c.data, &lines));
        // Compares the full list, so an extra, missing or reordered line fails as well.
        EXPECT_EQ(lines, c.lines);
    }
}

TEST(Reader, RefusesEveryCutOfAFileWithoutReadingPastIt)
{
    // Every prefix of a well-formed file is refused with one diagnostic chain; under the address
    // sanitizer this also shows that no cut makes the reader read outside the buffer.
    const QByteArray whole = twoPatches();
    for (qsizetype cut = 0; cut < whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        Lines lines;
        EXPECT_FALSE(read(whole.left(cut), &lines));
        ASSERT_FALSE(lines.empty());
    }
    // The counterpart to the loop: with its last byte back the same file is accepted, so the
    // refusals came from the cuts.
    EXPECT_TRUE(read(whole));
}

// The smallest patch the reader accepts: 20 fixed bytes and one parameter, 29 bytes with tag and
// size.
TEST(Reader, PatchSizeOf21GivesOneParameterByte)
{
    const auto file = read(PresetFileBuilder().add(PatchSpec::make(QStringLiteral("A"), 1)).build());
    ASSERT_TRUE(file);
    EXPECT_EQ(file->patches[0].size, 21u);
    EXPECT_EQ(file->patches[0].data.size(), 1);
    EXPECT_EQ(file->patches[0].length, 29);
}

TEST(Reader, DirectorySizeOnlyDecidesWhetherAnIRBlockFollows)
{
    // The directory claims more than the block for the first patch, by various amounts; the IR
    // block's own size field decides how much it takes, so the second patch is found either way.
    for (quint32 extra : {1u, 15u, 1000u, 0xFFFFFFFFu - 33u}) {
        SCOPED_TRACE(extra);
        PatchSpec first = PatchSpec::make(QStringLiteral("One"), 5, 6);
        first.directorySize = 33u + extra;
        const PatchSpec second = PatchSpec::make(QStringLiteral("Two"), 7);
        const auto file = read(PresetFileBuilder().add(first).add(second).build());
        ASSERT_TRUE(file);
        EXPECT_EQ(file->userIRs[0].size, 10u);
        // Skips the 4-byte number in front of the impulse.
        EXPECT_EQ(file->userIRs[0].data.mid(4), *first.impulse);
        EXPECT_EQ(file->patches[1].name, QStringLiteral("Two"));
        EXPECT_EQ(file->patches[1].data, second.params);
        EXPECT_EQ(file->userIRs[1], SUserIR::placeholder());
    }
}

TEST(Reader, DirectorySizeEqualToTheBlockMeansNoIR)
{
    // The bytes after the first block look like an IR block, but the directory says none follows:
    // they are read as the next patch block.
    PatchSpec first = PatchSpec::make(QStringLiteral("One"), 5);
    const PatchSpec second = PatchSpec::make(QStringLiteral("Two"), 5);
    const auto file = read(PresetFileBuilder().add(first).add(second).build());
    ASSERT_TRUE(file);
    EXPECT_FALSE(file->userIRs[0].isPresent());
    // The placeholder took no bytes from the file, unlike an IR block of size 0, which has a
    // length of 8.
    EXPECT_EQ(file->userIRs[0].length, 0);
    EXPECT_EQ(file->patches[1].name, QStringLiteral("Two"));
}

TEST(Reader, DirectoryOffsetsDoNotMoveTheBlocks)
{
    PresetFileBuilder honest;
    PresetFileBuilder lying;
    // The first two values point into the header and the last far past the end; following any of
    // them would give wrong patches or a refusal.
    const quint32 offsets[] = {0u, 5u, 0xFFFFFFFFu};
    for (int i = 0; i < 3; ++i) {
        PatchSpec p = PatchSpec::make(QStringLiteral("P%1").arg(i), 10 + i, i == 1 ? 9 : 0, i + 1);
        // Added before the offset is changed, so the two builders differ in nothing but the
        // directory offsets. The middle patch has an IR, so the blocks after it also depend on its
        // length.
        honest.add(p);
        p.directoryOffset = offsets[i];
        lying.add(p);
    }
    auto expected = read(honest.build());
    auto actual = read(lying.build());
    ASSERT_TRUE(expected);
    ASSERT_TRUE(actual);
    EXPECT_EQ(actual->headerPatchDescs[2].offset, 0xFFFFFFFFu) << "offsets are kept as read";
    // The parts are compared one by one because the directories differ on purpose, so the two
    // files as wholes are not equal.
    EXPECT_EQ(actual->patches, expected->patches);
    EXPECT_EQ(actual->userIRs, expected->userIRs);
    EXPECT_EQ(actual->tailBit, expected->tailBit);
}

TEST(Reader, IgnoresBytesAfterTheChecksumAndAWrongChecksum)
{
    const QByteArray base = PresetFileBuilder().addSynthetic(2).build();
    const auto expected = read(base);
    ASSERT_TRUE(expected);
    for (const QByteArray& extra : {QByteArray(1, '\x01'), QByteArray(100, '\xEE')}) {
        const auto file = read(PresetFileBuilder().addSynthetic(2).trailing(extra).build());
        ASSERT_TRUE(file);
        // Equality of the whole record also covers the checksum: it is taken from right after the
        // tail byte, not from the end of the buffer.
        EXPECT_EQ(*file, *expected);
    }
    Lines lines;
    const auto wrong = read(PresetFileBuilder().addSynthetic(2).wrongChecksum().build(), &lines);
    ASSERT_TRUE(wrong);
    EXPECT_TRUE(lines.empty());
    // The checksum is kept as read, and a mismatch neither refuses the file nor prints a line.
    EXPECT_NE(wrong->checksum, expected->checksum);
    EXPECT_EQ(wrong->patches, expected->patches);
}

TEST(Reader, KeepsAnyHeaderSizeAndTags)
{
    // The announced size is far larger than the file, yet it is stored without bounding the read.
    // The tag is given with its length because it contains a zero byte, where a plain C string
    // would end.
    const auto file = read(PresetFileBuilder()
                               .addSynthetic(1)
                               .headerSize(0xDEADBEEF)
                               .fileTag(QByteArray("\xFF\x00zz", 4))
                               .build());
    ASSERT_TRUE(file);
    EXPECT_EQ(file->headerDesc.size, 0xDEADBEEFu);
    EXPECT_EQ(file->headerDesc.tsrp, QByteArray("\xFF\x00zz", 4));
}

TEST(Reader, FileWithoutPatchesHasEmptyLists)
{
    Lines lines;
    // Just 35 bytes, the header directly followed by the tail; a tail byte of 0 is as acceptable
    // as another value.
    const auto file = read(PresetFileBuilder().tailByte(0x00).build(), &lines);
    ASSERT_TRUE(file);
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(file->headerPatchDescs.isEmpty());
    EXPECT_TRUE(file->patches.isEmpty());
    EXPECT_TRUE(file->userIRs.isEmpty());
    EXPECT_EQ(file->tailBit, 0x00);
}

TEST(Reader, IRBlocksOfSizeZeroToThree)
{
    // These sizes are too short for the 4-byte number. The fill byte is 0x09, so a number put
    // together from the partial bytes would not be the expected 0.
    for (int size = 0; size <= 3; ++size) {
        SCOPED_TRACE(size);
        PatchSpec p = PatchSpec::make(QStringLiteral("Short"), 4);
        p.irData = QByteArray(size, '\x09');
        const PatchSpec next = PatchSpec::make(QStringLiteral("Next"), 4);
        const auto file = read(PresetFileBuilder().add(p).add(next).build());
        ASSERT_TRUE(file);
        const SUserIR& ir = file->userIRs[0];
        EXPECT_EQ(ir.size, static_cast<quint32>(size));
        // Presence follows the size field, so a block of size 0 counts as absent although its 8
        // bytes were consumed. The next patch's name proves that they were.
        EXPECT_EQ(ir.isPresent(), size != 0);
        EXPECT_EQ(ir.data, *p.irData);
        EXPECT_EQ(ir.length, 8 + size) << "the block took its bytes even when its size is 0";
        EXPECT_EQ(ir.getFirstUInt32(), 0u);
        EXPECT_EQ(file->patches[1].name, QStringLiteral("Next"));
    }
}

TEST(Reader, FirstUInt32OfAnIRIsItsNumber)
{
    SUserIR ir;
    ir.size = 5;
    // The fifth byte belongs to the impulse and must not affect the number.
    ir.data = bytes({5, 0, 0, 0, 0x77});
    EXPECT_EQ(ir.getFirstUInt32(), 5u);
    ir.data = bytes({0x78, 0x56, 0x34, 0x12});
    EXPECT_EQ(ir.getFirstUInt32(), 0x12345678u);
    EXPECT_EQ(SUserIR::placeholder().getFirstUInt32(), 0u);
}

struct NameCase
{
    const char* what;
    QByteArray field;
    QString name;
};

// Zero bytes are dropped wherever they stand, and what remains is decoded as strict UTF-8: C3 00
// A9 becomes C3 A9, a single letter. One invalid sequence turns the whole name into the error
// text, even after good letters.
TEST(Reader, DecodesNameFields)
{
    const NameCase cases[] = {
        {"zero inside", QByteArray("Lead\0Solo", 9), QStringLiteral("LeadSolo")},
        {"zeros everywhere", QByteArray("\0A\0\0B\0C", 7), QStringLiteral("ABC")},
        {"invalid UTF-8", bytes({0xC3, 0x28}), QStringLiteral("_error_")},
        {"all zero", QByteArray(16, '\0'), QString()},
        {"16 letters, no zero", QByteArray("ABCDEFGHIJKLMNOP"), QStringLiteral("ABCDEFGHIJKLMNOP")},
        {"two-byte letters", QStringLiteral(u"Ünïcødé").toUtf8(), QStringLiteral(u"Ünïcødé")},
        {"four-byte character", QStringLiteral(u"Amp 🎸").toUtf8(), QStringLiteral(u"Amp 🎸")},
        {"character cut by the field's end", QByteArray("ABCDEFGHIJKLMNO\xC3", 16),
         QStringLiteral("_error_")},
        {"overlong encoding", bytes({0x41, 0xC0, 0x80}), QStringLiteral("_error_")},
        {"encoded surrogate", bytes({0xED, 0xA0, 0x80}), QStringLiteral("_error_")},
        {"beyond U+10FFFF", bytes({0xF4, 0x90, 0x80, 0x80}), QStringLiteral("_error_")},
        {"lone continuation byte", bytes({0x41, 0x80}), QStringLiteral("_error_")},
        {"zero joins a split character", bytes({0xC3, 0x00, 0xA9}), QStringLiteral(u"é")},
        {"leading byte-order mark is kept", QByteArray("\xEF\xBB\xBFX"), QStringLiteral(u"\uFEFFX")},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray field = c.field.left(16);
        // The decoder is told to read 16 bytes, so the field has to be that long before its
        // pointer is handed over.
        field.append(QByteArray(16 - field.size(), '\0'));
        EXPECT_EQ(SPatch::getStringFrom16UInt8(field.constData(), 16), c.name);

        PatchSpec patchSpec = PatchSpec::make(QString(), 2);
        // Sends the same field through a complete file, so the reader's own decoding has to agree
        // with the direct call above.
        patchSpec.nameField = c.field;
        const auto file = read(PresetFileBuilder().add(patchSpec).build());
        ASSERT_TRUE(file);
        EXPECT_EQ(file->patches[0].name, c.name);
    }
}

TEST(Reader, RecordParsersRefuseBadPositions)
{
    // Long enough for a header at offset 0, so the header is refused here for its position and not
    // for lack of data.
    const QByteArray data(64, '\x15');
    struct Case
    {
        qint64 offset;
        const char* what;
    };
    // The extreme values catch checks that add a record's size to the offset, or subtract the
    // offset from the data size, and overflow.
    for (const Case c :
         {Case{-1, "negative"}, Case{65, "past the end"}, Case{std::numeric_limits<qint64>::max(), "huge"},
          Case{std::numeric_limits<qint64>::min(), "most negative"}}) {
        SCOPED_TRACE(c.what);
        DiagnosticCapture capture;
        EXPECT_FALSE(SHeaderDesc::fromData(data, c.offset));
        EXPECT_FALSE(SHeaderPatchDesc::fromData(data, c.offset));
        EXPECT_FALSE(SPatch::fromData(data, c.offset));
        EXPECT_FALSE(SUserIR::fromData(data, c.offset));
        SPresetFile file;
        EXPECT_FALSE(file.tailFromData(data, c.offset));
        // Four lines for five calls: tailFromData reports failure through its result alone, and
        // the line about the tail seen in the refused cases comes from its caller.
        EXPECT_EQ(capture.lines(),
                  (Lines{"Wrong data size in HeaderDesc", "Wrong data size in HeaderPatchDesc",
                         "Wrong data size in Patch data", "Wrong data size in UserIR"}));
    }
}

TEST(Reader, TailNeedsThreeBytesAndChangesNothingOtherwise)
{
    SPresetFile file;
    file.tailBit = 0x42;
    file.checksum = 0x1234;
    const QByteArray data = bytes({0x10, 0x20, 0xAB, 0x0C, 0x0D});
    // Offset 3 leaves two bytes. The members set above must survive, so the length is checked
    // before either is assigned.
    EXPECT_FALSE(file.tailFromData(data, 3));
    EXPECT_EQ(file.tailBit, 0x42);
    EXPECT_EQ(file.checksum, 0x1234);
    EXPECT_TRUE(file.tailFromData(data, 2));
    EXPECT_EQ(file.tailBit, 0xAB);
    // The checksum is little-endian: bytes 0C 0D read as 0x0D0C.
    EXPECT_EQ(file.checksum, 0x0D0C);
}

} // namespace
