#include "format/SPatch.h"
#include "format/SUserIR.h"
#include "format/SimpleHasher.h"

#include <gtest/gtest.h>

namespace {

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values) {
        out.append(static_cast<char>(v));
    }
    return out;
}

struct CombineCase
{
    QByteArray input;
    quint64 expected;
};

class CombineTest : public ::testing::TestWithParam<CombineCase>
{
};

TEST_P(CombineTest, MixesLittleEndianWords)
{
    SimpleHasher hasher;
    hasher.combine(GetParam().input);
    EXPECT_EQ(hasher.state, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, CombineTest,
    ::testing::Values(CombineCase{bytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), 0x0807060504030808ULL},
                      CombineCase{bytes({1, 2, 3, 4, 5, 6, 7, 8, 9}), 0x0807060504030201ULL}, // ninth byte out
                      CombineCase{bytes({1, 2}), 0x0201ULL}, CombineCase{bytes({1}), 0},
                      CombineCase{QByteArray(), 0}, CombineCase{QByteArrayLiteral("abc"), 0x636261ULL}));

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

TEST(Fingerprint, PatchBlockWithAndWithoutItsName)
{
    const SPatch p = samplePatch();
    EXPECT_EQ(p.simpleHash(), 0x04036046ULL);
    EXPECT_EQ(p.simpleHash(QString()), 0x04032207ULL);
}

TEST(Fingerprint, UserIRIgnoresItsNumber)
{
    SUserIR ir;
    ir.size = 7;
    ir.data = bytes({5, 0, 0, 0, 0xAA, 0xBB, 0xCC});
    EXPECT_EQ(ir.simpleHash(), 0x00CCBBADULL);
    ir.data[0] = 9;
    EXPECT_EQ(ir.simpleHash(), 0x00CCBBADULL);
    EXPECT_EQ(SUserIR::placeholder().simpleHash(), 0u);
}

} // namespace
