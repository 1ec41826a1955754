// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliTestFixture.h"
#include "storage/backup/LibraryBackups.h"
#include "support/PresetFileBuilder.h"
#include "support/SmallFileSystem.h"

#include <QDir>
#include <QMap>

namespace {

// The document, the patch files and whatever else the library holds, without its backups (the tool
// backs the library up before it writes, and a backup of hard links fits where the save does not).
QMap<QString, QByteArray> libraryContents(const QString& directory)
{
    QMap<QString, QByteArray> contents;
    for (const QString& name :
         QDir(directory).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (name == LibraryBackups::kFolderName) {
            continue;
        }
        contents.insert(name, readBytes(directory + QLatin1Char('/') + name).value_or(QByteArray()));
    }
    return contents;
}

// An import onto a real file system with no room left fails and says why: exit 1, the system's
// reason on standard error, no count of patches added, and the library exactly as it was. It stops
// at the backup it cannot make; told to go on without one, at its save.
TEST_F(CliTest, LibraryImportOntoAFullDiskExitsOneWithTheReasonAndChangesNothing)
{
    SmallFileSystem disk(256);
    if (!disk.mounted()) {
        GTEST_SKIP() << "no privilege to mount a small file system (the storage tests cover the fault "
                        "with a file size limit)";
    }
    const QString library = disk.root() + QStringLiteral("/lib");
    const QString first = write(QStringLiteral("first.prst"), PresetFileBuilder().addSynthetic(3).build());
    const QString bank =
        write(QStringLiteral("bank.prst"), PresetFileBuilder().addSynthetic(30, 900).build());
    const QStringList import{QStringLiteral("library"), QStringLiteral("import"), QStringLiteral("--library"),
                             library};
    const CliResult before = runCli(import + QStringList{first});
    ASSERT_EQ(before.exitCode, 0) << before.describe().toStdString();
    const auto saved = libraryContents(library);
    ASSERT_TRUE(disk.fill());

    const struct
    {
        QStringList more;
        QByteArray told;
    } attempts[] = {
        {{}, "the library could not be backed up before the import: "},
        {{QStringLiteral("--no-backup")},
         "the library could not be saved completely in " + library.toUtf8() +
             ": No space left on device; nothing imported\n"},
    };
    for (const auto& attempt : attempts) {
        SCOPED_TRACE(attempt.told.toStdString());
        const CliResult full = runCli(import + attempt.more + QStringList{bank});
        EXPECT_EQ(full.exitCode, 1) << full.describe().toStdString();
        EXPECT_FALSE(full.out.contains("added")) << full.describe().toStdString();
        EXPECT_TRUE(full.err.contains(attempt.told)) << full.describe().toStdString();
        EXPECT_TRUE(full.err.contains("No space left on device")) << full.describe().toStdString();
        const auto after = libraryContents(library);
        EXPECT_EQ(after.keys(), saved.keys());
        EXPECT_EQ(after, saved);
    }

    disk.makeRoom();
    const CliResult later = runCli(import + QStringList{bank});
    EXPECT_EQ(later.exitCode, 0) << later.describe().toStdString();
    EXPECT_EQ(linesOf(later.out), QStringList{QStringLiteral("30 added, 0 already in the library")});
}

// While it lives, the tool run by the test shows the storage's own diagnostic lines too.
class StorageDiagnosticsShown
{
public:
    StorageDiagnosticsShown() { qputenv("RAVLO_DIAGNOSTICS", "1"); }
    ~StorageDiagnosticsShown() { qunsetenv("RAVLO_DIAGNOSTICS"); }
    StorageDiagnosticsShown(const StorageDiagnosticsShown&) = delete;
    StorageDiagnosticsShown& operator=(const StorageDiagnosticsShown&) = delete;
};

// On a full disk the storage fails on every patch file; the user of the tool reads one line with
// the reason, not a line of the storage's per file. Asked for, the storage's lines come first.
TEST_F(CliTest, AFullDiskIsToldInOneLineWithItsReason)
{
    SmallFileSystem disk(256);
    if (!disk.mounted()) {
        GTEST_SKIP() << "no privilege to mount a small file system";
    }
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("folder"))));
    const QString bank =
        write(QStringLiteral("folder/bank.prst"), PresetFileBuilder().addSynthetic(30, 900).build());
    const QString first = write(QStringLiteral("first.prst"), PresetFileBuilder().addSynthetic(3).build());
    struct Case
    {
        const char* what;
        QString imported;
    };
    const Case cases[] = {{"a preset file", bank}, {"a folder", path(QStringLiteral("folder"))}};
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString library = disk.root() + QStringLiteral("/lib%1").arg(++round);
        const QStringList import{QStringLiteral("library"), QStringLiteral("import"),
                                 QStringLiteral("--library"), library};
        const CliResult before = runCli(import + QStringList{first});
        ASSERT_EQ(before.exitCode, 0) << before.describe().toStdString();
        EXPECT_EQ(linesOf(before.err), QStringList{}) << "a save that works is silent";
        ASSERT_TRUE(disk.fill());

        const QString reasonLine =
            QStringLiteral("ravlo-prst library: the library could not be saved completely in %1: "
                           "No space left on device; nothing imported")
                .arg(library);
        const CliResult full = runCli(import + QStringList{c.imported});
        EXPECT_EQ(full.exitCode, 1) << full.describe().toStdString();
        // The backup before the import cannot be made: the import stops there, in one line.
        const QStringList fullLines = linesOf(full.err);
        ASSERT_EQ(fullLines.size(), 1) << full.describe().toStdString();
        EXPECT_TRUE(fullLines[0].startsWith(
            QStringLiteral("ravlo-prst library: the library could not be backed up before the import: ")))
            << full.describe().toStdString();
        EXPECT_TRUE(fullLines[0].endsWith(QStringLiteral(": No space left on device; nothing imported "
                                                         "(--no-backup imports without a backup)")))
            << full.describe().toStdString();
        const CliResult without = runCli(import + QStringList{QStringLiteral("--no-backup"), c.imported});
        EXPECT_EQ(without.exitCode, 1) << without.describe().toStdString();
        EXPECT_EQ(linesOf(without.err), QStringList{reasonLine}) << without.describe().toStdString();
        {
            const StorageDiagnosticsShown shown;
            const CliResult told = runCli(import + QStringList{QStringLiteral("--no-backup"), c.imported});
            EXPECT_EQ(told.exitCode, 1) << told.describe().toStdString();
            const QStringList lines = linesOf(told.err);
            EXPECT_TRUE(lines.contains(QStringLiteral("File write error"))) << told.describe().toStdString();
            EXPECT_EQ(lines.value(lines.size() - 1).toStdString(), reasonLine.toStdString());
        }
        disk.makeRoom();
    }
}

} // namespace
