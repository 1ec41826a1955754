// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/FileOutcome.h"

#include "content/PatchFileHandler.h"
#include "content/RavloContent.h"
#include "format/SPresetFile.h"
#include "support/DiagnosticCapture.h"
#include "support/PresetFileBuilder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Checks what is reported when a preset file cannot be read or written, and that a cancelled
// dialog reports nothing. Failures are looked at on two levels: the FileOutcome filled by
// PatchFileHandler::open, and the error flag and detail text that RavloContent builds from the
// path and the reason. outcomeFile puts bytes on disk, and outcomePatchStart finds the offset at
// which a damaged file should be reported. The last test goes through import, export, a failed
// export and a new bank on one content object, so its steps depend on their order.
QString outcomeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(file.write(bytes), bytes.size());
    return path;
}

// Where patch `index` of a well-formed file starts, as its directory says.
qint64 outcomePatchStart(const QByteArray& whole, int index)
{
    // EXPECT_TRUE does not end the function, so the return below still has to handle a file that
    // did not parse; it gives -1 then.
    const std::optional<SPresetFile> parsed = SPresetFile::fromData(whole);
    EXPECT_TRUE(parsed.has_value());
    return parsed ? qint64(parsed->headerPatchDescs.at(index).offset) : -1;
}

// One way for an import to fail. make runs when the case's turn comes and returns the path to open
// with the reason expected for it; the cases share one folder, so each uses a file name of its
// own.
struct OutcomeFailureCase
{
    const char* what;
    // Makes the file in the folder and gives its path, plus the reason expected.
    std::function<std::pair<QString, QString>(const QDir&)> make;
};

} // namespace

TEST(FileOutcomeTest, AFailedImportNamesTheFileAndWhyAndACancelRaisesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray bank = PresetFileBuilder().addSynthetic(3).build();
    const OutcomeFailureCase cases[] = {
        {"missing",
         [](const QDir& d) {
             return std::pair{d.filePath(QStringLiteral("gone.prst")),
                              QStringLiteral("The file does not exist.")};
         }},
        {"dangling link",
         [](const QDir& d) {
             const QString link = d.filePath(QStringLiteral("link.prst"));
             // The link's target is never created, so the link itself exists while following it
             // fails. The reason has to differ from that of a path with nothing there.
             QFile::link(d.filePath(QStringLiteral("nowhere.prst")), link);
             return std::pair{link, QStringLiteral("The file it links to does not exist.")};
         }},
        {"folder",
         [](const QDir& d) {
             d.mkdir(QStringLiteral("folder.prst"));
             return std::pair{d.filePath(QStringLiteral("folder.prst")),
                              QStringLiteral("It is a folder, not a preset file.")};
         }},
        {"empty",
         [](const QDir& d) {
             return std::pair{outcomeFile(d.filePath(QStringLiteral("empty.prst")), {}),
                              QStringLiteral("The file is empty.")};
         }},
        {"not a preset file",
         [](const QDir& d) {
             return std::pair{outcomeFile(d.filePath(QStringLiteral("notes.txt")), "just some words\n"),
                              QStringLiteral("It is not a Ravlo preset file.")};
         }},
        {"cut inside the second patch",
         [&bank](const QDir& d) {
             // Keeps the whole first patch and ten bytes of the second. The damage is reported
             // where the broken patch starts, not where the bytes run out: for a second patch at
             // 500, the file ends after 510 bytes and 500 is expected.
             const qint64 second = outcomePatchStart(bank, 1);
             return std::pair{outcomeFile(d.filePath(QStringLiteral("cut.prst")), bank.left(second + 10)),
                              QStringLiteral("The file is damaged at byte %1.").arg(second)};
         }},
        {"checksum bytes missing",
         [&bank](const QDir& d) {
             // Two bytes are cut from the end, and the last byte left is the one named. A whole
             // file of 1000 bytes is cut to 998, so byte 997 is expected, which is 1000 - 3.
             const QByteArray cut = bank.left(bank.size() - 2);
             return std::pair{outcomeFile(d.filePath(QStringLiteral("tail.prst")), cut),
                              QStringLiteral("The file is damaged at byte %1.").arg(bank.size() - 3)};
         }},
    };
    for (const OutcomeFailureCase& c : cases) {
        const auto [path, reason] = c.make(QDir(dir.path()));
        DiagnosticCapture quiet;
        FileOutcome outcome;
        EXPECT_FALSE(PatchFileHandler::open(path, &outcome).has_value()) << c.what;
        // Callers tell a failure from a cancel by this flag, so a failure must leave it false.
        EXPECT_FALSE(outcome.cancelled) << c.what;
        EXPECT_EQ(outcome.path, path) << c.what;
        EXPECT_EQ(outcome.reason, reason) << c.what;

        // The same path again through the content, with a new object for each case so that no
        // error or file name carries over from the one before.
        RavloContent content;
        content.openPresetFile(path);
        EXPECT_TRUE(content.openError()) << c.what;
        EXPECT_EQ(content.openErrorDetail(), QDir::toNativeSeparators(path) + QLatin1Char('\n') + reason)
            << c.what;
        EXPECT_TRUE(content.fileName().isEmpty()) << c.what;
    }
}

TEST(FileOutcomeTest, APipeOrDeviceIsNamedAsNotARegularFileWithoutOpeningIt)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe.prst"));
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    // Opening a pipe with no writer would block: the reason is found from its type alone.
    EXPECT_EQ(FileOutcome::readReason(fifo),
              QStringLiteral("It is not a regular file (a device, a pipe or a socket)."));
}

TEST(FileOutcomeTest, AFileThisUserMayNotReadSaysPermissionDenied)
{
    // Root may read files whatever their mode, so the refusal tested here would not happen.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root reads every file";
    }
    QTemporaryDir dir;
    const QString locked =
        outcomeFile(dir.filePath(QStringLiteral("locked.prst")), PresetFileBuilder().addSynthetic(1).build());
    // Leaves the owner write permission alone, so the file exists and has valid content but cannot
    // be opened for reading.
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::WriteOwner));
    FileOutcome outcome;
    DiagnosticCapture quiet;
    EXPECT_FALSE(PatchFileHandler::open(locked, &outcome).has_value());
    EXPECT_EQ(outcome.reason, QStringLiteral("Permission denied: you may not read this file."));
}

TEST(FileOutcomeTest, ImportAndExportTellTheFileTheyConcernAndCancelsRaiseNothing)
{
    QTemporaryDir dir;
    const QString bankPath =
        outcomeFile(dir.filePath(QStringLiteral("bank.prst")), PresetFileBuilder().addSynthetic(4).build());

    // Answers the dialogs from two fields that the test changes between calls. An unset field is a
    // cancelled dialog, which is how both start.
    struct Dialogs : FileDialogs
    {
        std::optional<QString> open;
        std::optional<QString> save;
        std::optional<QString> openFile(const QString&) override { return open; }
        std::optional<QString> saveFile(const QString&, const QString&) override { return save; }
    } dialogs;

    RavloContent content;
    QList<std::pair<QString, qsizetype>> imported, exported;
    // A functor connected without a context object runs directly inside the emit, so the lists are
    // filled by the time the call under test returns.
    QObject::connect(&content, &RavloContent::imported, [&](const QString& p, qsizetype n) {
        imported.append({p, n});
    });
    QObject::connect(&content, &RavloContent::exported, [&](const QString& p, qsizetype n) {
        exported.append({p, n});
    });

    content.openPresetFile(dialogs); // cancelled
    EXPECT_FALSE(content.openError());
    EXPECT_TRUE(imported.isEmpty());

    dialogs.open = bankPath;
    content.openPresetFile(dialogs);
    EXPECT_FALSE(content.openError());
    EXPECT_EQ(content.fileName(), bankPath);
    // The number is the count of patches in the file. Comparing the whole list also shows that the
    // cancelled call before it added no entry.
    EXPECT_EQ(imported, (QList<std::pair<QString, qsizetype>>{{bankPath, 4}}));

    content.savePresetFile(dialogs); // cancelled
    EXPECT_FALSE(content.saveError());
    EXPECT_TRUE(exported.isEmpty());

    const QString target = dir.filePath(QStringLiteral("out.prst"));
    dialogs.save = target;
    content.savePresetFile(dialogs);
    EXPECT_FALSE(content.saveError());
    EXPECT_EQ(content.fileName(), target) << "the window now holds the file written";
    EXPECT_EQ(exported, (QList<std::pair<QString, qsizetype>>{{target, 4}}));

    // A folder at the target path blocks the export by its type, so this failure does not depend
    // on permissions and also happens for root.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.prst")));
    dialogs.save = dir.filePath(QStringLiteral("taken.prst"));
    DiagnosticCapture quiet;
    content.savePresetFile(dialogs);
    EXPECT_TRUE(content.saveError());
    EXPECT_EQ(content.saveErrorDetail(), QDir::toNativeSeparators(*dialogs.save) +
                                             QStringLiteral("\nA folder of that name is in the way."));
    EXPECT_EQ(content.fileName(), target) << "a failed export leaves the window's file as it was";

    // The content still carries the name of the exported file at this point, so the empty name
    // checked next comes from createNew.
    content.createNew(content.ravloContentPatchList().constFirst().patch);
    EXPECT_TRUE(content.fileName().isEmpty()) << "a new bank has no file yet";
}
