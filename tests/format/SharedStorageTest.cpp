// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Records read from a buffer may refer to its storage instead of copying it. What that must never
// change: the values, their independence from one another and from the buffer, and their life
// after the buffer is gone.
#include "FormatTestUtil.h"
#include "format/Bytes.h"
#include "format/NameBuffer.h"
#include "format/PatchWriter.h"
#include "format/SPresetFile.h"
#include "support/PresetFileBuilder.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

bool inside(const QByteArray& part, const QByteArray& whole)
{
    const char* begin = whole.constData();
    return part.constData() >= begin && part.constData() + part.size() <= begin + whole.size();
}

// Two patches with user IRs around one without, names of every kind the decoder meets.
QByteArray smallFile()
{
    PatchSpec wide = PatchSpec::make(QStringLiteral(u"Crunch ✓"), 50, 0, 2);
    PatchSpec gaps = PatchSpec::make(QString(), 12, 0, 4);
    gaps.nameField = QByteArray("Lead\0Solo", 9);
    return PresetFileBuilder()
        .add(PatchSpec::make(QStringLiteral("Clean"), 40, 64, 1))
        .add(wide)
        .add(PatchSpec::make(QString(), 30, 16, 3))
        .add(gaps)
        .tailByte(0x42)
        .build();
}

std::optional<QByteArray> rewrite(const SPresetFile& file)
{
    SHeaderDesc header = file.headerDesc;
    header.tailBit = file.tailBit;
    const auto assembled = SPresetFile::fromRecords(header, file.patches, file.userIRs);
    return assembled ? PatchWriter::encodePatches(*assembled) : std::nullopt;
}

TEST(SharedStorage, PayloadsOfASmallFileReferToItsBuffer)
{
    const QByteArray data = smallFile();
    const auto file = SPresetFile::fromData(data);
    ASSERT_TRUE(file);
    for (qsizetype i = 0; i < file->patches.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(inside(file->patches[i].data, data));
        if (file->userIRs[i].isPresent()) {
            EXPECT_TRUE(inside(file->userIRs[i].data, data));
        }
    }
    // Blocks carrying the same tag share one array.
    EXPECT_TRUE(file->patches[1].mrap.isSharedWith(file->patches[0].mrap));
    EXPECT_TRUE(file->patches[3].mrap.isSharedWith(file->patches[0].mrap));
    EXPECT_TRUE(file->userIRs[2].risu.isSharedWith(file->userIRs[0].risu));
}

// How the buffer reaches the reader; every way gives the same records.
struct SourceCase
{
    const char* what;
    QByteArray bytes;
    bool rawData; // handed over as fromRawData over memory the caller owns
    bool shared;  // whether the records refer to the buffer
};

void PrintTo(const SourceCase& c, std::ostream* os)
{
    *os << c.what;
}

class SourceTest : public ::testing::TestWithParam<SourceCase>
{};

TEST_P(SourceTest, RecordsOutliveTheirBufferWithTheSameValues)
{
    const SourceCase& c = GetParam();
    const auto expected = SPresetFile::fromData(QByteArray(c.bytes.constData(), c.bytes.size()));
    ASSERT_TRUE(expected);

    // The buffer the records are read from dies first; under the address sanitizer a record that
    // still pointed into freed or raw memory would be caught reading it.
    std::optional<SPresetFile> file;
    {
        auto raw = std::make_unique<QByteArray>(c.bytes.constData(), c.bytes.size());
        QByteArray source = c.rawData ? QByteArray::fromRawData(raw->constData(), raw->size()) : *raw;
        file = SPresetFile::fromData(source);
        ASSERT_TRUE(file);
        for (qsizetype i = 0; i < file->patches.size(); ++i) {
            EXPECT_EQ(inside(file->patches[i].data, source), c.shared) << i;
        }
        source.fill('\xAA'); // a raw buffer's owner may reuse its memory as soon as the read ends
        raw->fill('\x55');
    }
    EXPECT_EQ(*file, *expected);
    for (qsizetype i = 0; i < file->patches.size(); ++i) {
        EXPECT_EQ(file->patches[i].simpleHash() ^ file->userIRs[i].simpleHash(),
                  expected->patches[i].simpleHash() ^ expected->userIRs[i].simpleHash());
    }
    const auto written = rewrite(*file);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->toHex(), rewrite(*expected)->toHex());
}

QByteArray largeFile()
{
    // More than the share limit: a copy per record, so a kept patch does not pin the whole file.
    return PresetFileBuilder()
        .add(PatchSpec::make(QStringLiteral("Big"), 700 * 1024, 500 * 1024))
        .add(PatchSpec::make(QStringLiteral("Next"), 10))
        .build();
}

INSTANTIATE_TEST_SUITE_P(Buffers, SourceTest,
                         ::testing::Values(SourceCase{"owned small buffer", smallFile(), false, true},
                                           SourceCase{"raw data", smallFile(), true, false},
                                           SourceCase{"raw data of a large file", largeFile(), true, false},
                                           SourceCase{"owned large buffer", largeFile(), false, false}),
                         [](const auto& info) {
                             QString name = QString::fromLatin1(info.param.what);
                             name.replace(QLatin1Char(' '), QLatin1Char('_'));
                             return name.toStdString();
                         });

TEST(SharedStorage, AnOwnedBufferLargerThanItsBytesIsNotLent)
{
    // Only a little of the buffer is the file, but a slice would pin all of its allocation.
    QByteArray data = smallFile();
    data.reserve(Bytes::kShareLimit + 1);
    const auto file = SPresetFile::fromData(data);
    ASSERT_TRUE(file);
    EXPECT_FALSE(inside(file->patches[0].data, data));
    EXPECT_EQ(file->patches[0].data, SPresetFile::fromData(smallFile())->patches[0].data);
}

// One way of changing a record or its buffer after the read.
struct ChangeCase
{
    const char* what;
    void (*change)(QByteArray& source, SPresetFile& file);
    bool changesSource;
};

void PrintTo(const ChangeCase& c, std::ostream* os)
{
    *os << c.what;
}

class ChangeTest : public ::testing::TestWithParam<ChangeCase>
{};

TEST_P(ChangeTest, ChangesOnlyWhatIsChanged)
{
    const ChangeCase& c = GetParam();
    QByteArray source = smallFile();
    const QByteArray original(source.constData(), source.size());
    const auto file = SPresetFile::fromData(source);
    ASSERT_TRUE(file);
    const SPresetFile before = *file;
    SPresetFile changed = *file; // a copy of the records, as the library and the content keep them
    c.change(source, changed);

    // The same change made to records that own every byte (read through raw data, so copied)
    // is what the shared records must hold afterwards, field for field.
    auto owned = SPresetFile::fromData(QByteArray::fromRawData(original.constData(), original.size()));
    ASSERT_TRUE(owned);
    QByteArray otherSource = original;
    c.change(otherSource, *owned);
    EXPECT_EQ(changed, *owned);
    EXPECT_NE(changed, before) << "the change took effect";

    EXPECT_EQ(*file, before) << "the records first read";
    if (!c.changesSource) {
        EXPECT_EQ(source, original);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ChangeTest,
    ::testing::Values(
        ChangeCase{"a parameter byte",
                   [](QByteArray&, SPresetFile& f) {
                       f.patches[0].data[0] = static_cast<char>(~f.patches[0].data[0]);
                   },
                   false},
        // Bytes appended where the file has the IR block's tag and size and its data.
        ChangeCase{"parameters grown", [](QByteArray&, SPresetFile& f) { f.patches[0].data.append("tail"); },
                   false},
        ChangeCase{"IR data replaced in part",
                   [](QByteArray&, SPresetFile& f) { f.userIRs[0].data.replace(4, 3, "xyz"); }, false},
        ChangeCase{"IR data cut", [](QByteArray&, SPresetFile& f) { f.userIRs[0].data.chop(5); }, false},
        ChangeCase{"tag changed", [](QByteArray&, SPresetFile& f) { f.patches[1].mrap[0] = 'Z'; }, false},
        ChangeCase{"name grown", [](QByteArray&, SPresetFile& f) { f.patches[0].name.append(u"++"); }, false},
        ChangeCase{"name changed in place", [](QByteArray&, SPresetFile& f) { f.patches[3].name[0] = u'K'; },
                   false},
        ChangeCase{"source overwritten and the records renamed",
                   [](QByteArray& source, SPresetFile& f) {
                       source.fill('\x7E');
                       f.patches[2].name = QStringLiteral("Renamed");
                   },
                   true},
        ChangeCase{"source grown and a payload cleared",
                   [](QByteArray& source, SPresetFile& f) {
                       source.append(4096, '\x01');
                       f.userIRs[2].data.clear();
                   },
                   true},
        ChangeCase{"source cleared and a parameter changed",
                   [](QByteArray& source, SPresetFile& f) {
                       source.clear();
                       f.patches[1].data[1] = 'q';
                   },
                   true}),
    [](const auto& info) {
        QString name = QString::fromLatin1(info.param.what);
        name.replace(QLatin1Char(' '), QLatin1Char('_'));
        return name.toStdString();
    });

TEST(SharedStorage, APayloadLeftAloneWithItsBufferStillBehavesAsAValue)
{
    // Once the buffer and every other record are gone, one slice holds the storage alone and
    // grows in place; what it holds must stay what was read plus what was appended.
    QByteArray kept;
    QByteArray expected;
    {
        const QByteArray data = smallFile();
        const auto file = SPresetFile::fromData(data);
        ASSERT_TRUE(file);
        kept = file->patches[2].data;
        expected = QByteArray(kept.constData(), kept.size());
    }
    // A little fits in the storage after the slice, much more does not.
    kept.append("ab");
    EXPECT_EQ(kept, expected + "ab");
    kept.append(QByteArray(3000, '\x09'));
    EXPECT_EQ(kept, expected + "ab" + QByteArray(3000, '\x09'));
}

TEST(SharedStorage, NamesAreTerminatedAndIndependent)
{
    QList<QString> names;
    {
        const auto file = SPresetFile::fromData(PresetFileBuilder().addSynthetic(300, 21, 0).build());
        ASSERT_TRUE(file);
        for (const SPatch& p : file->patches) {
            names.append(p.name);
        }
    }
    for (qsizetype i = 0; i < names.size(); ++i) {
        ASSERT_EQ(names[i], QStringLiteral("Patch %1").arg(i + 1));
        EXPECT_EQ(names[i].utf16()[names[i].size()], u'\0') << i;
    }
    // Grown while its neighbours live, then alone: neither changes the others.
    names[0].append(QStringLiteral(" and more than a field holds"));
    names[5] = QString();
    names[4].append(u'!');
    for (qsizetype i = 1; i < names.size(); ++i) {
        if (i == 4) {
            EXPECT_EQ(names[i], QStringLiteral("Patch 5!"));
        } else if (i != 5) {
            EXPECT_EQ(names[i], QStringLiteral("Patch %1").arg(i + 1)) << i;
        }
    }
    EXPECT_EQ(names[0], QStringLiteral("Patch 1 and more than a field holds"));
}

// Fields biased towards what name fields hold: letters, zero bytes and UTF-8 lead and continuation
// bytes, with the ASCII ones (the decoder's shortcut) the most common.
QByteArray randomField(QRandomGenerator& random)
{
    static const char pool[] = {'\0',   'A',    'z',    ' ',    '7',    '\x7F', '\x01',
                                '\xC3', '\xA9', '\xE2', '\x9C', '\x93', '\xF0', '\x9F',
                                '\x8E', '\xB8', '\xEF', '\xBB', '\xBF', '\xFF'};
    QByteArray field(SPatch::kNameFieldLength, '\0');
    const bool ascii = random.bounded(3) != 0;
    const int length = static_cast<int>(random.bounded(SPatch::kNameFieldLength + 1));
    for (int i = 0; i < length; ++i) {
        field[i] = pool[random.bounded(ascii ? 7 : static_cast<int>(sizeof pool))];
    }
    return field;
}

TEST(SharedStorage, NameBufferDecodesAsThePlainDecoder)
{
    QRandomGenerator random(20261218);
    // Announced counts below, at and above what is decoded: past its announced count a buffer
    // falls back to plain strings, which must read the same.
    for (const qsizetype announced :
         {qsizetype(0), qsizetype(1), NameBuffer::kNamesPerBuffer + 3, qsizetype(5000)}) {
        SCOPED_TRACE(announced);
        QList<QString> decoded;
        QList<QString> plain;
        {
            NameBuffer buffer(announced);
            for (int i = 0; i < 600; ++i) {
                const QByteArray field = randomField(random);
                decoded.append(buffer.decode(field.constData()));
                plain.append(SPatch::getStringFrom16UInt8(field.constData(), field.size()));
            }
        }
        ASSERT_EQ(decoded, plain);
        for (const QString& name : decoded) {
            EXPECT_EQ(name.utf16()[name.size()], u'\0');
        }
    }
}

} // namespace
