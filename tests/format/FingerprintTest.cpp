// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormatTestUtil.h"
#include "format/SPatch.h"
#include "format/SPresetFile.h"
#include "format/SUserIR.h"
#include "format/SimpleHasher.h"
#include "support/PresetFileBuilder.h"

#include <gtest/gtest.h>

namespace {

// Fixes the values of the fingerprints that identify patches and user IRs. SimpleHasher XORs its
// state with little-endian words of up to eight bytes; the patch and IR hashes are checked against
// numbers that can be worked out by hand from small samples. XORing the two gives a patch record's
// identifier. The remaining tests show which fields change a fingerprint and which do not, ending
// with the same patch at two places in a file.
struct CombineCase
{
    QByteArray input;
    quint64 expected;
};

class CombineTest : public ::testing::TestWithParam<CombineCase>
{};

TEST_P(CombineTest, MixesLittleEndianWords)
{
    SimpleHasher hasher;
    hasher.combine(GetParam().input);
    EXPECT_EQ(hasher.state, GetParam().expected);
}

// For ten bytes the first word is 0x0807060504030201 and the second 0x0A09; XOR turns the low
// 0x0201 into 0x0808. A single byte leaves the state at 0, as does empty input.
INSTANTIATE_TEST_SUITE_P(
    Lengths, CombineTest,
    ::testing::Values(CombineCase{bytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), 0x0807060504030808ULL},
                      CombineCase{bytes({1, 2, 3, 4, 5, 6, 7, 8, 9}),
                                  0x0807060504030201ULL}, // ninth byte out
                      CombineCase{bytes({1, 2}), 0x0201ULL}, CombineCase{bytes({1}), 0},
                      CombineCase{QByteArray(), 0}, CombineCase{QByteArrayLiteral("abc"), 0x636261ULL}));

// The mixing rule spelled out step by step, to compare the fast word-wise loop against.
quint64 combineByTheRule(quint64 state, const QByteArray& data)
{
    const qint64 length = data.size();
    // The bound is length - 1, so a last word of one byte is skipped: with nine bytes, i = 8 fails
    // 8 < 8. The signed length makes empty input compare 0 < -1 and skip the loop.
    for (qint64 i = 0; i < length - 1; i += 8) {
        quint64 value = 0;
        const qint64 end = std::min<qint64>(i + 8, length);
        for (qint64 k = 0; i + k < end; ++k) {
            // Without the cast to quint8, a byte of 0x80 or more could be sign-extended and set
            // the higher bits too.
            value |= static_cast<quint64>(static_cast<quint8>(data[i + k])) << (8 * k);
        }
        state ^= value;
    }
    return state;
}

TEST(Combine, AgreesWithTheRuleForEveryLengthAndStart)
{
    QByteArray data;
    for (int i = 0; i < 80; ++i) {
        // The odd factor keeps the 80 bytes distinct, and the values include some with the top bit
        // set.
        data.append(static_cast<char>(0x9D * i + 0x3B));
    }
    for (qsizetype start = 0; start < 8; ++start) {
        for (qsizetype length = 0; start + length <= data.size(); ++length) {
            const QByteArray part = data.mid(start, length);
            // A start state other than zero shows that combine mixes into the state instead of
            // replacing it.
            SimpleHasher hasher{0x0123456789ABCDEFULL};
            hasher.combine(part);
            ASSERT_EQ(hasher.state, combineByTheRule(0x0123456789ABCDEFULL, part)) << start << " " << length;
        }
    }
}

TEST(Combine, LastLoneByteOfEightMPlusOneTakesNoPart)
{
    for (int m = 1; m <= 4; ++m) {
        QByteArray a(8 * m + 1, '\x42');
        QByteArray b = a;
        // For m = 1 this is index 8 of nine bytes, the one byte in which a and b differ.
        b[8 * m] = '\x99';
        SimpleHasher ha, hb;
        ha.combine(a);
        hb.combine(b);
        EXPECT_EQ(ha.state, hb.state) << m;
        // One byte more and it counts again.
        a.append('\x01');
        b.append('\x01');
        SimpleHasher ha2, hb2;
        ha2.combine(a);
        hb2.combine(b);
        EXPECT_NE(ha2.state, hb2.state) << m;
    }
}

SPatch samplePatch()
{
    SPatch p;
    p.mrap = bytes({1, 2, 3, 4});
    p.size = 22;
    p.name = QStringLiteral("AB");
    p.data = bytes({0x10, 0x20});
    p.length = 30;
    return p;
}

SUserIR sampleIR()
{
    SUserIR ir;
    ir.risu = QByteArrayLiteral("RISU");
    ir.size = 7;
    ir.data = bytes({5, 0, 0, 0, 0xAA, 0xBB, 0xCC});
    ir.length = 15;
    return ir;
}

TEST(Fingerprint, PatchBlockWithAndWithoutItsName)
{
    const SPatch p = samplePatch();
    // 0x04030201 from mrap, size 0x16, name 0x4241 and data 0x2010 XOR to 0x04036046. The length
    // of 30 takes no part.
    EXPECT_EQ(p.simpleHash(), 0x04036046ULL);
    // A given empty name drops the 0x4241, which is not the same as passing no argument.
    EXPECT_EQ(p.simpleHash(QString()), 0x04032207ULL);
    // An override replaces the name as its UTF-8 bytes.
    SPatch renamed = p;
    renamed.name = QStringLiteral(u"Ré");
    EXPECT_EQ(p.simpleHash(QStringLiteral(u"Ré")), renamed.simpleHash());
    EXPECT_NE(p.simpleHash(QStringLiteral(u"Ré")), p.simpleHash());
}

TEST(Fingerprint, UserIRIgnoresItsNumberAndTag)
{
    SUserIR ir = sampleIR();
    // The first four data bytes are skipped; the rest give 0x00CCBBAA, and XOR with size 7 makes
    // 0x00CCBBAD.
    EXPECT_EQ(ir.simpleHash(), 0x00CCBBADULL);
    ir.data[0] = 9;
    EXPECT_EQ(ir.simpleHash(), 0x00CCBBADULL);
    ir.risu = QByteArrayLiteral("XXXX");
    EXPECT_EQ(ir.simpleHash(), 0x00CCBBADULL);
    EXPECT_EQ(SUserIR::placeholder().simpleHash(), 0u);

    // Four bytes or fewer: only the size counts.
    SUserIR shortIR;
    shortIR.size = 4;
    shortIR.data = bytes({1, 2, 3, 4});
    EXPECT_EQ(shortIR.simpleHash(), 4u);
}

TEST(Fingerprint, IdentifierOfAPatchAndItsIR)
{
    // The patch record's identifier is the XOR of the two fingerprints.
    EXPECT_EQ(samplePatch().simpleHash() ^ sampleIR().simpleHash(), 0x04CFDBEBULL);
    // With the name left out, 0x04032207 ^ 0x00CCBBAD gives 0x04CF99AA.
    EXPECT_EQ(samplePatch().simpleHash(QString()) ^ sampleIR().simpleHash(), 0x04CF99AAULL);
}

TEST(Fingerprint, PositionAndSeparatorsTakeNoPartButParametersDo)
{
    const SPatch base = samplePatch();
    const quint64 id = base.simpleHash();
    SPatch moved = base;
    moved.pos = 77;
    moved.sep = 0xEE;
    moved.sep2 = 0xDD;
    EXPECT_EQ(moved.simpleHash(), id);
    SPatch changed = base;
    // The data word becomes 0x2110 instead of 0x2010, so one bit of the result flips.
    changed.data[1] = 0x21;
    EXPECT_NE(changed.simpleHash(), id);
    SPatch tagged = base;
    tagged.mrap[0] = 0x11;
    EXPECT_NE(tagged.simpleHash(), id);
}

TEST(Fingerprint, SamePatchAtAnotherPlaceOfAFileKeepsItsFingerprint)
{
    const PatchSpec lead = PatchSpec::make(QStringLiteral("Lead"), 120, 64, 5);
    const auto first = SPresetFile::fromData(PresetFileBuilder().add(lead).build());
    PatchSpec later = lead;
    // The patch comes third in the second file, so its IR number differs as well. The number lies
    // in the bytes the IR fingerprint skips.
    later.irNumber = 2;
    const auto second = SPresetFile::fromData(PresetFileBuilder()
                                                  .add(PatchSpec::make(QStringLiteral("A"), 10))
                                                  .add(PatchSpec::make(QStringLiteral("B"), 10))
                                                  .add(later)
                                                  .build());
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(first->patches[0].simpleHash() ^ first->userIRs[0].simpleHash(),
              second->patches[2].simpleHash() ^ second->userIRs[2].simpleHash());
}

} // namespace
