// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CliTestFixture.h"
#include "storage/backup/BackupName.h"
#include "support/PresetFileBuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <nlohmann/json.hpp>

namespace {

// Runs the library's backup, backups, restore and import commands as separate processes on a
// library in the test's temporary folder, and checks exit codes, both streams and the files left
// behind. State passes from one run to the next through the disk, so the order of the runs within
// a test matters. document() and patchFiles() take the snapshots that later states are compared
// with, and importAndBackUp() gives a start of two patches and one backup. Exit code 1 stands for
// a command that was refused or found damage, 2 for wrong usage.
class LibraryBackupCommand : public CliTest
{
protected:
    // Gives the path without creating the folder: the first import makes it, and a test that needs
    // it empty makes it itself.
    QString library() const { return path(QStringLiteral("library")); }

    // `more` goes last, so it can hold a backup name as well as options: run("restore",
    // {"latest"}) becomes "library restore --library <folder> latest".
    CliResult run(const QString& action, const QStringList& more = {}) const
    {
        return runCli(QStringList{QStringLiteral("library"), action, QStringLiteral("--library"), library()} +
                      more);
    }
    // The seed settles both the name and the content of a patch, so the same seed in two banks
    // gives the same patch. The counts of patches "already in the library" rest on this.
    QString bank(const QString& name, std::initializer_list<unsigned> seeds) const
    {
        PresetFileBuilder builder;
        for (const unsigned seed : seeds) {
            builder.add(PatchSpec::make(QStringLiteral("P%1").arg(seed), 40, 0, seed));
        }
        return write(name, builder.build());
    }
    // A document that cannot be read gives empty bytes, the same as an empty file. Where that
    // difference matters, a test compares the optional from readBytes itself.
    QByteArray document() const
    {
        return readBytes(library() + QStringLiteral("/ravlolibrary.json")).value_or(QByteArray());
    }
    // Two patches imported into a new library, then a backup by hand: its name, or nothing.
    QString importAndBackUp() const
    {
        const CliResult imported =
            runCli({QStringLiteral("library"), QStringLiteral("import"), QStringLiteral("--library"),
                    library(), bank(QStringLiteral("a.prst"), {1, 2})});
        const CliResult made = run(QStringLiteral("backup"));
        // EXPECT, because gtest's ASSERT macros return without a value and do not compile in a
        // function that returns a string. Callers stop on an empty name instead.
        EXPECT_EQ(imported.exitCode, 0) << imported.describe().toStdString();
        EXPECT_EQ(made.exitCode, 0) << made.describe().toStdString();
        // value(0) gives an empty string when nothing was printed, where an index would be out of
        // range.
        return made.exitCode == 0 ? linesOf(made.out).value(0) : QString();
    }
    // Sorted by name, so two lists compare with a plain ==. Subfolders are not searched, which
    // keeps anything below Backups out of the count.
    QStringList patchFiles() const
    {
        return QDir(library()).entryList({QStringLiteral("*.prst")}, QDir::Files, QDir::Name);
    }
};

// Takes the library through a chain of states: two patches (backed up), three patches, a document
// without records beside three files, back to two patches, back to the emptied document, and by
// "latest" to two patches again.
TEST_F(LibraryBackupCommand, BackupListRestoreAndTakeBack)
{
    ASSERT_EQ(runCli({QStringLiteral("library"), QStringLiteral("import"), QStringLiteral("--library"),
                      library(), bank(QStringLiteral("a.prst"), {1, 2})})
                  .exitCode,
              0);
    // Kept as raw bytes: a restore has to bring back the identical document, not just one with the
    // same records.
    const QByteArray firstDocument = document();
    const QStringList firstFiles = patchFiles();

    const CliResult made = run(QStringLiteral("backup"));
    ASSERT_EQ(made.exitCode, 0) << made.describe().toStdString();
    const QStringList madeLines = linesOf(made.out);
    // Stops the test here, since the next line takes the first element.
    ASSERT_EQ(madeLines.size(), 1);
    const QString name = madeLines[0];
    EXPECT_TRUE(BackupName::parse(name)) << name.toStdString();
    // Unchanged: the same backup stands for it.
    const CliResult again = run(QStringLiteral("backup"));
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(linesOf(again.out), QStringList{name});

    // The second import backs up the state before it by itself.
    ASSERT_EQ(runCli({QStringLiteral("library"), QStringLiteral("import"), QStringLiteral("--library"),
                      library(), bank(QStringLiteral("b.prst"), {3})})
                  .exitCode,
              0);
    // Seed 3 is new to the library, so its file joins the two of seeds 1 and 2.
    ASSERT_EQ(patchFiles().size(), 3);

    const CliResult listed = run(QStringLiteral("backups"), {QStringLiteral("--json")});
    ASSERT_EQ(listed.exitCode, 0) << listed.describe().toStdString();
    const auto json = nlohmann::json::parse(listed.out.toStdString());
    ASSERT_TRUE(json.is_array());
    // At least one, not an exact number: the backup made by hand may also serve as the one before
    // the second import. The check also keeps json.back() off an empty array.
    ASSERT_GE(json.size(), 1u);
    // The list runs from newest to oldest, so the backup made by hand is at the end. It holds two
    // patches although the library has three by now.
    EXPECT_EQ(QString::fromStdString(json.back()["name"].get<std::string>()), name);
    EXPECT_EQ(json.back()["patches"].get<int>(), 2);
    EXPECT_EQ(QString::fromStdString(json.back()["time"].get<std::string>()),
              BackupName::parse(name)->time.toString(Qt::ISODate));
    // Strictly greater means newest first with no name twice. With a single backup there is no
    // pair to compare and the loop does nothing.
    for (size_t i = 1; i < json.size(); ++i) {
        EXPECT_GT(json[i - 1]["name"].get<std::string>(), json[i]["name"].get<std::string>());
    }
    const CliResult text = run(QStringLiteral("backups"));
    EXPECT_EQ(text.exitCode, 0);
    // The closing line has a singular of its own, so the expected text depends on how many backups
    // the JSON listed.
    EXPECT_EQ(linesOf(text.out).constLast(),
              (json.size() == 1
                   ? QStringLiteral("1 backup in %1/Backups").arg(library())
                   : QStringLiteral("%1 backups in %2/Backups").arg(json.size()).arg(library())));
    // One line for each backup plus the closing total.
    EXPECT_EQ(linesOf(text.out).size(), qsizetype(json.size()) + 1);

    // Every record gone from the document (the files stay), then restore.
    ASSERT_FALSE(writeBytes(library(), QStringLiteral("ravlolibrary.json"), R"({"patches":[]})").isEmpty());
    // Read back from the disk, to compare with after the restore has been undone.
    const QByteArray damaged = document();
    const CliResult restored = run(QStringLiteral("restore"), {name});
    ASSERT_EQ(restored.exitCode, 0) << restored.describe().toStdString();
    EXPECT_EQ(document(), firstDocument);
    // Three patch files lay there before, so the restore also took away the one that came with
    // b.prst.
    EXPECT_EQ(patchFiles(), firstFiles);
    // Trimmed first, or the line break would stick to the last word, which is the name of the
    // backup that holds the replaced state.
    const QStringList words = QString::fromUtf8(restored.out).trimmed().split(QLatin1Char(' '));
    const QString previous = words.constLast();
    // The sentence is built again around the name just cut out of it, so any other wording or a
    // second line fails here.
    EXPECT_EQ(
        linesOf(restored.out),
        QStringList{
            QStringLiteral("Restored %1; the library as it was before is backup %2").arg(name, previous)});

    // The restore taken back.
    const CliResult back = run(QStringLiteral("restore"), {previous});
    ASSERT_EQ(back.exitCode, 0) << back.describe().toStdString();
    EXPECT_EQ(document(), damaged);
    // The emptied document names no patch, yet all three files are back: a backup covers patch
    // files without a record too.
    EXPECT_EQ(patchFiles().size(), 3);

    // "latest": the newest backup, here the state the last restore replaced.
    const CliResult latest = run(QStringLiteral("restore"), {QStringLiteral("latest")});
    ASSERT_EQ(latest.exitCode, 0) << latest.describe().toStdString();
    EXPECT_EQ(document(), firstDocument);
    EXPECT_EQ(patchFiles(), firstFiles);
}

// "restore latest" right after a backup: the library is that backup, so the state it would keep
// first is the same backup. The command says so once, changes nothing and succeeds.
TEST_F(LibraryBackupCommand, RestoringTheBackupTheLibraryEqualsSaysNothingChanged)
{
    // Leaves the library exactly equal to its one backup, which is the state under test.
    const QString name = importAndBackUp();
    ASSERT_FALSE(name.isEmpty());
    const QByteArray documentBefore = document();
    const QStringList filesBefore = patchFiles();

    // Both ways of naming the backup run on the same library: the first run must change nothing,
    // or the second would start from another state.
    for (const QString& given : {QStringLiteral("latest"), name}) {
        SCOPED_TRACE(given.toStdString());
        const CliResult restored = run(QStringLiteral("restore"), {given});
        EXPECT_EQ(restored.exitCode, 0) << restored.describe().toStdString();
        // The message gives the backup's real name even when "latest" was asked for.
        EXPECT_EQ(
            linesOf(restored.out),
            QStringList{QStringLiteral("Nothing to restore: the library already is as backup %1 holds it")
                            .arg(name)});
        // Filtered, so that diagnostic lines from other layers do not count: just the tool's own
        // messages, which carry its name, must be absent.
        EXPECT_EQ(linesOf(restored.err).filter(QStringLiteral("ravlo-prst")), QStringList{});
        EXPECT_EQ(document(), documentBefore);
        EXPECT_EQ(patchFiles(), filesBefore);
        const CliResult listed = run(QStringLiteral("backups"));
        // Two lines are one backup and the total; a copy kept before the restore would make it
        // three.
        EXPECT_EQ(linesOf(listed.out).size(), 2) << "still the one backup" << listed.describe().toStdString();
    }
}

// Before, an import whose backup could not be made went on and exited 0. It now stops with the
// reason, the library unchanged; --no-backup goes on deliberately. A folder import alike.
TEST_F(LibraryBackupCommand, AnImportWhoseBackupFailsStopsUnlessToldToGoOnWithout)
{
    // The common start of the import calls below; a bank, a folder or an option is appended to it.
    const QStringList import{QStringLiteral("library"), QStringLiteral("import"), QStringLiteral("--library"),
                             library()};
    ASSERT_EQ(runCli(import + QStringList{bank(QStringLiteral("a.prst"), {1, 2})}).exitCode, 0);
    // A file where the backups' folder belongs (the import made it for the merge base).
    ASSERT_TRUE(QDir(library() + QStringLiteral("/Backups")).removeRecursively());
    // The folder had to go first, since a file cannot take the name of an existing folder. Now no
    // backup can be written below that path.
    ASSERT_FALSE(writeBytes(library(), QStringLiteral("Backups"), "not a folder").isEmpty());
    // The optional itself is kept, so a document that vanished would not pass for an empty one.
    const auto documentBefore = readBytes(library() + QStringLiteral("/ravlolibrary.json"));
    const QStringList filesBefore = patchFiles();
    const QString b = bank(QStringLiteral("b.prst"), {3});
    // The folder holds a copy of the same bank, so both forms of import would add the same patch
    // and must fail with the same message.
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("folder"))));
    ASSERT_TRUE(QFile::copy(b, path(QStringLiteral("folder/b.prst"))));

    for (const QString& imported : {b, path(QStringLiteral("folder"))}) {
        SCOPED_TRACE(imported.toStdString());
        const CliResult refused = runCli(import + QStringList{imported});
        EXPECT_EQ(refused.exitCode, 1) << refused.describe().toStdString();
        // No summary on standard output, not even one that counts zero patches.
        EXPECT_EQ(refused.out, QByteArray());
        EXPECT_EQ(refused.err.toStdString(),
                  QStringLiteral("ravlo-prst library: the library could not be backed up before the import: "
                                 "%1/Backups is not a folder; nothing imported (--no-backup imports without "
                                 "a backup)\n")
                      .arg(library())
                      .toStdString());
        // Checked after each form of import, so a patch file left by the first is not blamed on
        // the second.
        EXPECT_EQ(patchFiles(), filesBefore);
        EXPECT_EQ(readBytes(library() + QStringLiteral("/ravlolibrary.json")), documentBefore);
    }

    // The same bank that was refused before. "1 added" also shows that the refused runs left no
    // record of its patch, which would count as already in the library.
    const CliResult result = runCli(import + QStringList{QStringLiteral("--no-backup"), b});
    EXPECT_EQ(result.exitCode, 0) << result.describe().toStdString();
    EXPECT_EQ(linesOf(result.out), QStringList{QStringLiteral("1 added, 0 already in the library")});
    EXPECT_EQ(result.err, QByteArray()) << "asked to go on without a backup, it does not complain";
    // The two patches of a.prst and the one of b.prst.
    EXPECT_EQ(patchFiles().size(), 3);
    // An option that does not belong to the command counts as wrong usage, hence 2 and not 1.
    EXPECT_EQ(runCli({QStringLiteral("library"), QStringLiteral("list"), QStringLiteral("--no-backup"),
                      QStringLiteral("--library"), library()})
                  .exitCode,
              2)
        << "--no-backup goes with import only";
}

// Separates refusals, which exit 1 with one exact line of explanation, from usage errors, which
// exit 2.
TEST_F(LibraryBackupCommand, RefusalsSayWhy)
{
    // The folder has to exist but stay empty: the messages below are those for a library without
    // content, not for a folder that is not there.
    ASSERT_TRUE(QDir().mkpath(library()));
    // The cases share one library, which works because no refusal may change it. "../../etc" must
    // get the same answer as a well-formed name that no backup has: it is looked up as a name, not
    // followed as a path.
    const struct
    {
        QString action;
        QStringList more;
        int exit;
        QString error;
    } cases[] = {
        {QStringLiteral("backup"),
         {},
         1,
         QStringLiteral("ravlo-prst library: the library in %1 is empty; no backup made").arg(library())},
        {QStringLiteral("restore"),
         {QStringLiteral("2026-01-01T00-00-00Z")},
         1,
         QStringLiteral(
             "ravlo-prst library: not restored: there is no backup named \"2026-01-01T00-00-00Z\" in "
             "%1/Backups; the library is as it was")
             .arg(library())},
        {QStringLiteral("restore"),
         {QStringLiteral("latest")},
         1,
         QStringLiteral(
             "ravlo-prst library: not restored: there is no backup in %1/Backups; the library is as it was")
             .arg(library())},
        {QStringLiteral("restore"),
         {QStringLiteral("../../etc")},
         1,
         QStringLiteral("ravlo-prst library: not restored: there is no backup named \"../../etc\" in "
                        "%1/Backups; the library is as it was")
             .arg(library())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action.toStdString());
        const CliResult result = run(c.action, c.more);
        EXPECT_EQ(result.exitCode, c.exit) << result.describe().toStdString();
        // The whole of standard error is compared, so a further diagnostic line would fail the
        // case as well.
        EXPECT_EQ(linesOf(result.err), QStringList{c.error});
        EXPECT_TRUE(result.out.isEmpty());
    }
    // Usage errors.
    for (const QStringList& args :
         {QStringList{QStringLiteral("restore")}, QStringList{QStringLiteral("backup"), QStringLiteral("x")},
          QStringList{QStringLiteral("restore"), QStringLiteral("a"), QStringLiteral("b")},
          QStringList{QStringLiteral("backup"), QStringLiteral("--json")}}) {
        // The first word is the action and mid(1) the rest. The four cases are a restore without a
        // name, a backup with a stray word, a restore with two names, and --json on a command that
        // does not take it.
        EXPECT_EQ(run(args[0], args.mid(1)).exitCode, 2) << args.join(u' ').toStdString();
    }
    // No library directory: nothing is created.
    const CliResult missing = runCli({QStringLiteral("library"), QStringLiteral("backups"),
                                      QStringLiteral("--library"), path(QStringLiteral("none"))});
    // Even a command that just lists fails here, and it must not create the folder as a side
    // effect.
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("none"))));
}

// Builds a tree with two good banks, a file that is no bank, a link back to the top and the target
// library itself, then imports the whole tree in one run.
TEST_F(LibraryBackupCommand, ImportOfAFolderReadsEveryFileBelowAndNamesTheRefusedOnes)
{
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("banks/old/older"))));
    // Seed 2 is in both banks: four patches are read, three are new, and the second copy of seed 2
    // is the one "already in the library".
    bank(QStringLiteral("banks/one.prst"), {1, 2});
    bank(QStringLiteral("banks/old/older/two.prst"), {2, 3});
    const QString broken = write(QStringLiteral("banks/old/broken.prst"), "no bank");
    // The link leads back to the folder that contains it. Following it would read the same banks
    // again and raise the counts below.
    ASSERT_TRUE(QFile::link(path(QStringLiteral("banks")), path(QStringLiteral("banks/old/loop"))));
    // The library inside the folder being imported is not imported into itself.
    ASSERT_EQ(runCli({QStringLiteral("library"), QStringLiteral("import"), QStringLiteral("--library"),
                      path(QStringLiteral("banks/library")), bank(QStringLiteral("seed.prst"), {9})})
                  .exitCode,
              0);

    const CliResult result =
        runCli({QStringLiteral("library"), QStringLiteral("import"), QStringLiteral("--library"),
                path(QStringLiteral("banks/library")), path(QStringLiteral("banks"))});
    // One refused file is enough for exit code 1, although the other files were imported.
    EXPECT_EQ(result.exitCode, 1) << result.describe().toStdString();
    // Not a terminal: no progress line, only the summary.
    EXPECT_EQ(linesOf(result.out),
              QStringList{
                  QStringLiteral("2 files read, 3 patches added, 1 already in the library, 1 file refused")});
    // The reader's and the storage's diagnostic lines go to standard error too; one line names the file.
    EXPECT_EQ(linesOf(result.err).filter(QStringLiteral("ravlo-prst library: ")),
              QStringList{QStringLiteral("ravlo-prst library: %1 is not a preset file").arg(broken)});
    // One backup: the library before the import.
    const QStringList backups = QDir(path(QStringLiteral("banks/library/Backups")))
                                    .entryList({QStringLiteral("*.backup")}, QDir::Files);
    // The import that created the library had nothing to back up, and a folder import makes one
    // backup for the whole run, not one per file.
    EXPECT_EQ(backups.size(), 1);

    const CliResult list = runCli({QStringLiteral("library"), QStringLiteral("list"),
                                   QStringLiteral("--library"), path(QStringLiteral("banks/library"))});
    // Seed 9 from the first import, and seeds 1, 2 and 3 from the folder.
    EXPECT_EQ(linesOf(list.out).constLast(),
              QStringLiteral("4 patches in %1").arg(path(QStringLiteral("banks/library"))));

    // Files and folders together are a usage error.
    EXPECT_EQ(runCli({QStringLiteral("library"), QStringLiteral("import"), QStringLiteral("--library"),
                      library(), path(QStringLiteral("banks")), path(QStringLiteral("seed.prst"))})
                  .exitCode,
              2);
}

// Why each backup was made shows in the list; --check reads them all and its exit status says
// whether every one is whole; a damaged one is refused by restore with what is wrong.
TEST_F(LibraryBackupCommand, BackupsSayWhyAndCheckTellsTheDamagedOnes)
{
    const QString byHand = importAndBackUp();
    ASSERT_FALSE(byHand.isEmpty());
    // The state with seeds 1 and 2, which the last restore of this test has to bring back byte for
    // byte.
    const QByteArray handDocument = document();
    // The backup before this import is the one made by hand: the library has not changed since.
    for (const QString& name : {QStringLiteral("b.prst"), QStringLiteral("c.prst")}) {
        // The order decides the reasons. b.prst finds the library as the backup by hand holds it
        // and adds no backup; c.prst finds three patches, which no backup holds yet, so one is
        // made before it.
        ASSERT_EQ(runCli({QStringLiteral("library"), QStringLiteral("import"), QStringLiteral("--library"),
                          library(), bank(name, {name == QStringLiteral("b.prst") ? 3u : 4u})})
                      .exitCode,
                  0);
    }
    const CliResult listed = run(QStringLiteral("backups"), {QStringLiteral("--json")});
    ASSERT_EQ(listed.exitCode, 0) << listed.describe().toStdString();
    const auto json = nlohmann::json::parse(listed.out.toStdString());
    // Two backups for three occasions: the one by hand, the import of b.prst that needed none, and
    // the import of c.prst.
    ASSERT_EQ(json.size(), 2u);
    // Newest first, so the backup made before c.prst comes ahead of the one by hand.
    EXPECT_EQ(json[0]["reason"], "before importing c.prst");
    EXPECT_EQ(json[1]["reason"], "made by hand");
    EXPECT_EQ(QString::fromStdString(json[1]["name"].get<std::string>()), byHand);
    const QString importName = QString::fromStdString(json[0]["name"].get<std::string>());
    EXPECT_TRUE(
        linesOf(run(QStringLiteral("backups")).out).value(1).endsWith(QStringLiteral("  made by hand")));

    const CliResult whole = run(QStringLiteral("backups"), {QStringLiteral("--check")});
    EXPECT_EQ(whole.exitCode, 0) << whole.describe().toStdString();
    // The two spaces before the word match the end column of a backup's line, so other text with
    // "whole" in it is less likely to count.
    EXPECT_EQ(linesOf(whole.out).filter(QStringLiteral("  whole")).size(), 2);

    // One byte of the newest record changed in place.
    const QString record = library() + QStringLiteral("/Backups/") + importName + QStringLiteral(".backup");
    QByteArray bytes = readBytes(record).value_or(QByteArray());
    // Stops on a record that could not be read, which gives empty bytes here, and keeps the index
    // size() - 3 in range.
    ASSERT_GT(bytes.size(), 100);
    // XOR with 0x20 flips one bit, so the byte is sure to differ while the length stays the same.
    // The damage can be found by reading the content, not by the file's size.
    bytes[bytes.size() - 3] = char(bytes[bytes.size() - 3] ^ 0x20);
    QFile file(record);
    // WriteOnly empties the file first, so the whole record is written again with its one changed
    // byte.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    // QFile buffers what is written; closing it gets the bytes to the file before another process
    // reads it.
    file.close();

    const CliResult damaged = run(QStringLiteral("backups"), {QStringLiteral("--check")});
    EXPECT_EQ(damaged.exitCode, 1);
    const QStringList lines = linesOf(damaged.out);
    // Two backups and the total. Damage does not end the check early: the backup after the damaged
    // one still gets its line.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith(importName));
    EXPECT_TRUE(lines[0].contains(QStringLiteral("DAMAGED: its library document has been changed")))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("whole")));
    // The verdict goes to standard error, while the list stays on standard output.
    EXPECT_TRUE(damaged.err.contains("1 of 2 backups damaged"));
    // With --check the JSON entries gain a "whole" field, in the same order as the text list.
    const nlohmann::json checked = nlohmann::json::parse(
        run(QStringLiteral("backups"), {QStringLiteral("--json"), QStringLiteral("--check")})
            .out.toStdString());
    EXPECT_EQ(checked[0]["whole"], false);
    EXPECT_EQ(checked[1]["whole"], true);

    const QByteArray documentBefore = document();
    const QStringList filesBefore = patchFiles();
    // "latest" means the newest backup even when it is damaged: restore refuses and does not fall
    // back to the older whole one.
    const CliResult refused = run(QStringLiteral("restore"), {QStringLiteral("latest")});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains(
        QStringLiteral("not restored: the backup %1 is damaged: its library document has been changed")
            .arg(importName)
            .toUtf8()))
        << refused.describe().toStdString();
    // The damage has to be noticed before anything in the library is replaced.
    EXPECT_EQ(document(), documentBefore);
    EXPECT_EQ(patchFiles(), filesBefore);
    // The whole one still restores.
    EXPECT_EQ(run(QStringLiteral("restore"), {byHand}).exitCode, 0);
    // Four patches were there, from seeds 1 to 4; the backup made by hand holds the first two, so
    // the files of the two later imports are gone again.
    EXPECT_EQ(patchFiles().size(), 2);
    EXPECT_EQ(document(), handDocument);
}

} // namespace
