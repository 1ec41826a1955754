// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ContentFixtures.h"
#include "content/PatchFileHandler.h"
#include "content/RavloContent.h"
#include "support/BoundedChild.h"
#include "support/DiagnosticCapture.h"
#include "support/FifoReader.h"
#include "support/PresetFileBuilder.h"
#include "support/SpecialFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Checks that imports from and exports to paths that are not regular files end promptly, with a
// result or a reported error. A test stores a path in the fake dialogs and hands them to the
// content object, all inside a temporary directory. Calls that could block run in a bounded child
// whose exit code carries the verdict, 0 for success. The parent then judges that outcome and, for
// exports, what is left at the path.
class SpecialFilesExchange : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    FakeFileDialogs dialogs;
    RavloContent content;

    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const QString& name) const { return dir.filePath(name); }

    // Loads a bank of four patches so that an export has something to write. The ASSERT macros
    // return without a value, so this has to stay a void function.
    void fill()
    {
        const QString bank = path(QStringLiteral("bank.prst"));
        ASSERT_TRUE(fixtures::writeBytes(bank, PresetFileBuilder().addSynthetic(4, 40, 60).build()));
        content.openPresetFile(bank);
        ASSERT_EQ(content.ravloContentPatchList().size(), 4);
    }
};

TEST_F(SpecialFilesExchange, ImportingWhatIsNotARegularFileRaisesTheAlertAtOnce)
{
    // A maker returns whether the file was made. It stores a descriptor when something must stay
    // open during the import; otherwise fd keeps its -1 and nothing is closed.
    const std::vector<std::pair<const char*, std::function<bool(const QString&, int*)>>> makers = {
        {"FIFO without a writer", [](const QString& p, int*) { return SpecialFiles::makeFifo(p); }},
        {"FIFO with a writer that never ends",
         [](const QString& p, int* fd) { return (*fd = SpecialFiles::makeEndlessFifo(p)) >= 0; }},
        {"link to /dev/zero",
         [](const QString& p, int*) { return SpecialFiles::makeLink(QStringLiteral("/dev/zero"), p); }},
        {"Unix socket", [](const QString& p, int* fd) { return (*fd = SpecialFiles::makeSocket(p)) >= 0; }},
    };
    for (const auto& [name, make] : makers) {
        const QString input = path(QStringLiteral("odd.prst"));
        int fd = -1;
        ASSERT_TRUE(make(input, &fd)) << name;
        const std::string line = "Could not open " + QUrl::fromLocalFile(input).toString().toStdString();
        // In a child: an import that blocks or reads without end fails here instead of hanging.
        const ChildOutcome outcome = runBoundedChild([&] {
            DiagnosticCapture capture;
            dialogs.openAnswer = input;
            content.openPresetFile(dialogs);
            const bool byDialog = content.openError() && content.ravloContentPatchList().isEmpty();
            // Clears the flag raised by the first import; otherwise the second check would pass
            // even if the second import reported nothing.
            content.setOpenError(false);
            content.openPresetFile(input); // a file drop or a file named on the command line
            const bool byName = content.openError() && content.ravloContentPatchList().isEmpty();
            return byDialog && byName && capture.lines() == std::vector<std::string>{line, line} ? 0 : 1;
        });
        EXPECT_TRUE(outcome.finished) << name << (outcome.timedOut ? ": the import blocked" : ": died");
        EXPECT_EQ(outcome.exitCode, 0) << name;
        if (fd >= 0) {
            ::close(fd);
        }
        // The next round reuses this name. For the link this removes the link itself, not
        // /dev/zero.
        QFile::remove(input);
    }
}

TEST_F(SpecialFilesExchange, ExportOntoAFifoReachesItsReaderAndKeepsTheFifo)
{
    fill();
    dialogs.saveAnswer = path(QStringLiteral("regular.prst"));
    content.savePresetFile(dialogs);
    ASSERT_FALSE(content.saveError());
    // The export to a regular file supplies the reference bytes that the FIFO has to deliver.
    const QByteArray expected = fixtures::readBytes(path(QStringLiteral("regular.prst")));

    const QString fifo = path(QStringLiteral("fifo.prst"));
    dialogs.saveAnswer = fifo;
    {
        // The reader must exist before the export starts. It ends with this block, which leaves
        // the FIFO without a reader for the last part.
        FifoReader reader(fifo);
        ASSERT_TRUE(reader.isOpen());
        content.savePresetFile(dialogs);
        const FifoReader::Result got = reader.finish();
        EXPECT_FALSE(content.saveError());
        EXPECT_EQ(got.bytes.toHex(), expected.toHex());
        // An export that renamed a finished temporary file over the target would leave a regular
        // file here.
        EXPECT_EQ(SpecialFiles::kindAt(fifo), QStringLiteral("fifo"));
    }

    // Nobody reads: the window must not wait for a reader, the export fails and says so.
    const ChildOutcome outcome = runBoundedChild([&] {
        DiagnosticCapture capture;
        content.savePresetFile(dialogs);
        return content.saveError() && capture.lines() == std::vector<std::string>{"File write error"} ? 0 : 1;
    });
    EXPECT_TRUE(outcome.finished) << (outcome.timedOut ? "the export blocked" : "died");
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(SpecialFiles::kindAt(fifo), QStringLiteral("fifo"));
}

} // namespace
