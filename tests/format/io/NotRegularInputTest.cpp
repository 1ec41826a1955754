// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "format/input/RegularFileReader.h"
#include "support/BoundedChild.h"
#include "support/SpecialFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Checks that the input reader turns away anything that is not a regular file, and does so without
// hanging. Each entry in the table makes one kind of path in a temporary folder and names the
// outcome expected for it. The test then runs both entry points of RegularFileReader on that path,
// each in a bounded child process, and gets the outcome back as an exit code. Whatever descriptor
// an entry opens stays open until both readers are done.
struct RefusedInput
{
    const char* name;
    // Makes the thing at path; false when the machine does not allow it. May leave a descriptor
    // to close in *fd.
    std::function<bool(const QTemporaryDir& dir, const QString& path, int* fd)> make;
    // What both readers must report: cannotOpen where opening itself fails, notRegular where the
    // path can be opened but leads to something else than a regular file.
    RegularFileReader::Outcome outcome;
};

// The child's exit status says what the reader did: 10 + its outcome. Run in a child so that a
// reader that blocks or reads without end fails the test instead of hanging it.
int readerOutcome(const std::function<RegularFileReader::Result()>& read)
{
    // The offset keeps an outcome of value 0 apart from a plain exit code 0. The test adds the
    // same 10 to its expected value, so the two must change together.
    return 10 + int(read().outcome);
}

TEST(OutsideInput, AnythingButARegularFileIsRefusedAtOnce)
{
    const std::vector<RefusedInput> cases = {
        {"missing", [](const QTemporaryDir&, const QString&, int*) { return true; },
         RegularFileReader::Outcome::cannotOpen},
        {"directory", [](const QTemporaryDir&, const QString& p, int*) { return QDir().mkdir(p); },
         RegularFileReader::Outcome::notRegular},
        {"FIFO without a writer",
         [](const QTemporaryDir&, const QString& p, int*) { return SpecialFiles::makeFifo(p); },
         RegularFileReader::Outcome::notRegular},
        {"FIFO with a writer that never ends",
         [](const QTemporaryDir&, const QString& p, int* fd) {
             // The descriptor is handed out so that it can be closed after both readers have run.
             // A negative one means the FIFO could not be made.
             return (*fd = SpecialFiles::makeEndlessFifo(p)) >= 0;
         },
         RegularFileReader::Outcome::notRegular},
        {"link to a FIFO",
         [](const QTemporaryDir& d, const QString& p, int*) {
             // The reader must judge what the link leads to, not the link. The FIFO gets its own
             // name beside the input path.
             return SpecialFiles::makeFifo(d.filePath(QStringLiteral("fifo"))) &&
                    SpecialFiles::makeLink(d.filePath(QStringLiteral("fifo")), p);
         },
         RegularFileReader::Outcome::notRegular},
        {"link to /dev/zero",
         [](const QTemporaryDir&, const QString& p, int*) {
             // Checked first because a link can be made to a missing target; the case would then
             // end as a dangling link with another outcome.
             return QFile::exists(QStringLiteral("/dev/zero")) &&
                    SpecialFiles::makeLink(QStringLiteral("/dev/zero"), p);
         },
         RegularFileReader::Outcome::notRegular},
        {"link to /dev/urandom",
         [](const QTemporaryDir&, const QString& p, int*) {
             return QFile::exists(QStringLiteral("/dev/urandom")) &&
                    SpecialFiles::makeLink(QStringLiteral("/dev/urandom"), p);
         },
         RegularFileReader::Outcome::notRegular},
        // A socket cannot even be opened as a file.
        {"Unix socket",
         [](const QTemporaryDir&, const QString& p, int* fd) {
             return (*fd = SpecialFiles::makeSocket(p)) >= 0;
         },
         RegularFileReader::Outcome::cannotOpen},
        {"dangling link",
         [](const QTemporaryDir& d, const QString& p, int*) {
             return SpecialFiles::makeLink(d.filePath(QStringLiteral("nowhere")), p);
         },
         RegularFileReader::Outcome::cannotOpen},
    };
    for (const RefusedInput& c : cases) {
        // A new folder for each entry, since they all use the same file name inside it.
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("input.prst"));
        int fd = -1;
        if (!c.make(dir, path, &fd)) {
            // Counts as a failure but does not end the test, so the remaining kinds of input are
            // still tried.
            ADD_FAILURE() << c.name << ": could not be made here";
            continue;
        }
        const std::vector<std::pair<const char*, std::function<RegularFileReader::Result()>>> readers = {
            {"read", [&] { return RegularFileReader::read(path, 1 << 20); }},
            {"readPresetBytes", [&] { return RegularFileReader::readPresetBytes(path); }},
        };
        for (const auto& reader : readers) {
            const char* readerName = reader.first;
            // The child only carries a number back, so the whole result is reduced to its outcome
            // there.
            const ChildOutcome outcome = runBoundedChild([&] { return readerOutcome(reader.second); });
            // Looked at apart from the exit code, because a child that was stopped or killed has
            // no outcome to compare.
            EXPECT_TRUE(outcome.finished)
                << c.name << ", " << readerName << ": " << (outcome.timedOut ? "blocked " : "died of signal ")
                << outcome.signal;
            EXPECT_EQ(outcome.exitCode, 10 + int(c.outcome)) << c.name << ", " << readerName;
        }
        if (fd >= 0) {
            ::close(fd);
        }
    }
}

} // namespace
