// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/input/RegularFileReader.h"

#include "format/input/PresetLayoutLength.h"
#include "support/PresetFileBuilder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Outcome = RegularFileReader::Outcome;

// With the default this is 317 bytes: header 32, directory 16, patch blocks of 68 and 58, an IR
// block of 8 + 4 + 128 = 140, and 3 at the end. A larger irBytes makes a file of over a megabyte.
QByteArray twoPatchBytesForInput(int irBytes = 128)
{
    return PresetFileBuilder()
        .add(PatchSpec::make(QStringLiteral("One"), 40))
        .add(PatchSpec::make(QStringLiteral("Two"), 30, irBytes, 2))
        .build();
}

// The length the reader takes, against layouts built byte by byte.
TEST(PresetLayoutLength, IsWhatTheReaderTakes)
{
    const QByteArray whole = twoPatchBytesForInput();
    // Removes the 3 closing bytes and the last 37 of the IR block, so the layout leads past the
    // end of the data.
    QByteArray cutInBlock = whole.left(whole.size() - 40);
    struct Case
    {
        const char* what;
        QByteArray bytes;
        qint64 expected;
    };
    const Case cases[] = {
        {"a whole file", whole, whole.size()},
        {"extra bytes after the checksum", whole + QByteArray(100, 'x'), whole.size()},
        {"cut inside a block: the whole file, for the parser to refuse", cutInBlock, cutInBlock.size()},
        {"no patch", PresetFileBuilder().build(), 35},
        {"shorter than a header", QByteArray(10, 'h'), 10},
        {"an IR block larger than the directory says",
         PresetFileBuilder()
             .add([] {
                 // The patch block is 52 bytes and the IR block really takes 8 + 4 + 300 = 312. A
                 // length worked out from the directory would stop far too early; the IR's own
                 // size field has to be followed.
                 PatchSpec p = PatchSpec::make(QStringLiteral("Big IR"), 24, 300);
                 p.directorySize = 24 + 20 + 8 + 1; // says an IR follows, not how large
                 return p;
             }())
             .build(),
         -1},
    };
    for (const Case& c : cases) {
        // A case whose bytes are built inside the table cannot name their size there, so it gives
        // -1 and the size is filled in here.
        const qint64 expected = c.expected >= 0 ? c.expected : c.bytes.size();
        EXPECT_EQ(PresetLayoutLength::declared(c.bytes.constData(), c.bytes.size()), expected) << c.what;
    }
}

// The folder and all in it are removed with this object, so it has to outlive the reads.
class InputReaderFolder
{
public:
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            // Records the failure without stopping, so the test goes on with a path whose file may
            // be incomplete.
            ADD_FAILURE() << "cannot write " << path.toStdString();
        }
        // The QFile closes on return and flushes its buffer, so the reader sees the complete file.
        return path;
    }
    // Creates nothing, which lets a test name a missing file; an empty name gives the folder
    // itself.
    QString path(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

// Preset files read whole, and refused when they hold more than their layout declares, both for
// small files (read first, then checked) and large ones (layout followed before reading).
TEST(RegularFileReader, ReadsPresetFilesWithinTheirDeclaredLayout)
{
    InputReaderFolder folder;
    const QByteArray small = twoPatchBytesForInput();
    // An IR of 3 MiB takes the file to the path that follows the layout before reading.
    const QByteArray large = twoPatchBytesForInput(3 << 20);
    struct Case
    {
        const char* what;
        QByteArray bytes;
        Outcome expected;
    };
    const Case cases[] = {
        {"a small file", small, Outcome::read},
        {"a small file with one byte too many", small + "x", Outcome::tooLarge},
        {"a cut small file (the parser says what is wrong)", small.left(small.size() - 5), Outcome::read},
        {"a file of more than a megabyte", large, Outcome::read},
        {"a large file with bytes past its layout", large + QByteArray(4096, 'x'), Outcome::tooLarge},
        {"an empty file", QByteArray(), Outcome::read},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString path = folder.write(QStringLiteral("f%1.prst").arg(++n), c.bytes);
        const auto result = RegularFileReader::readPresetFile(path);
        EXPECT_EQ(result.outcome, c.expected) << c.what;
        if (c.expected == Outcome::read) {
            EXPECT_EQ(result.bytes, c.bytes) << c.what;
        } else {
            // A refusal must not hand out the part that was already read.
            EXPECT_TRUE(result.bytes.isEmpty()) << c.what;
        }
    }
}

// What is not a regular file is refused at once, whatever reads it; a limit refuses larger files
// unread; a file of the directory handle is read by its name.
TEST(RegularFileReader, RefusesWhatIsNotARegularFileWithoutBlocking)
{
    InputReaderFolder folder;
    const QString fifo = folder.path(QStringLiteral("fifo"));
    // Nothing ever opens the other end, so a plain blocking open for reading would hang the test
    // here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const QString zero = folder.path(QStringLiteral("zero"));
    // The link leads to a device that has no end, so the check must look at the link's target, and
    // before reading to the end.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    const QString dir = folder.path(QStringLiteral("dir"));
    ASSERT_TRUE(QDir().mkdir(dir));
    const QString plain = folder.write(QStringLiteral("plain.txt"), QByteArray(100, 'p'));
    struct Case
    {
        QString path;
        qint64 limit;
        Outcome expected;
    };
    // The limit is inclusive: the 100-byte file is refused at 99 and read at 100.
    const Case cases[] = {
        {fifo, RegularFileReader::kNoLimit, Outcome::notRegular},
        {zero, RegularFileReader::kNoLimit, Outcome::notRegular},
        {dir, RegularFileReader::kNoLimit, Outcome::notRegular},
        {folder.path(QStringLiteral("missing")), RegularFileReader::kNoLimit, Outcome::cannotOpen},
        {plain, 99, Outcome::tooLarge},
        {plain, 100, Outcome::read},
    };
    for (const Case& c : cases) {
        const auto result = RegularFileReader::read(c.path, c.limit);
        EXPECT_EQ(result.outcome, c.expected) << c.path.toStdString();
        // Refused cases pass as they are; a successful read must return all 100 bytes of the plain
        // file.
        EXPECT_FALSE(result.ok() && result.bytes.size() != 100) << c.path.toStdString();
        // readPresetFile takes no limit, so its outcome can differ for the plain file. The two
        // must agree on what is not a regular file.
        EXPECT_EQ(RegularFileReader::readPresetFile(c.path).outcome == Outcome::notRegular,
                  c.expected == Outcome::notRegular)
            << c.path.toStdString();
    }
    EXPECT_EQ(RegularFileReader::read(folder.path(QStringLiteral("missing"))).reason(),
              QStringLiteral("No such file or directory"));

    const int directory =
        ::open(QFile::encodeName(folder.path(QString())).constData(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(directory, 0);
    // The name is looked up relative to the open directory, and the check for regular files
    // applies on this route too, as the fifo shows.
    EXPECT_EQ(RegularFileReader::read(directory, "plain.txt").bytes, QByteArray(100, 'p'));
    EXPECT_EQ(RegularFileReader::read(directory, "fifo").outcome, Outcome::notRegular);
    ::close(directory);
}

} // namespace
