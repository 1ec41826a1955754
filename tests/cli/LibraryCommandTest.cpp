// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CliTestFixture.h"
#include "format/SPresetFile.h"
#include "library/RavloLibrary.h"
#include "storage/LibraryManagerPreferences.h"
#include "storage/LibraryStorageManager.h"
#include "storage/LocalFileSystem.h"
#include "storage/SettingsPreferencesStore.h"
#include "support/PresetFileBuilder.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Runs the tool's library import and list commands and checks what they print, what they leave on
// disk and what they refuse. Test banks are built from PatchSpecs, and patchOf turns a spec into
// the RavloPatch that its preset file yields, which gives the expected ids and data. Libraries are
// made either by the import command or by saving a LibraryDocument through LibraryStorageManager
// in this process, which allows flags and comments to be set. The command then works on that
// directory, and the results are read back with load or as raw JSON.
RavloPatch patchOf(const PatchSpec& patchSpec)
{
    const auto file = SPresetFile::fromData(PresetFileBuilder().add(patchSpec).build());
    return RavloPatch(file->patches.at(0), file->userIRs.at(0), file->headerDesc);
}

// Holds three specs that differ in name and numbers, so they give three separate patches. The
// second is the one that carries a user IR, as its userIR flag in the listing shows.
class LibraryCommand : public CliTest
{
protected:
    const PatchSpec one = PatchSpec::make(QStringLiteral("Crunch One"), 40, 0, 1);
    const PatchSpec two = PatchSpec::make(QStringLiteral("Lead Two"), 50, 32, 2);
    const PatchSpec three = PatchSpec::make(QStringLiteral("Clean Three"), 30, 0, 3);

    QString library() const { return path(QStringLiteral("library")); }

    // Loads the directory in this process, as the application would.
    std::unique_ptr<RavloLibrary> load(const QString& directory)
    {
        // The preferences go to an ini file of the test's own. Store, preferences and storage are
        // declared in the order in which each uses the one before, so they are destroyed in the
        // reverse order.
        SettingsPreferencesStore store(path(QStringLiteral("prefs.ini")));
        LibraryManagerPreferences prefs(store);
        prefs.setLibraryDirectory(directory);
        LibraryStorageManager storage(prefs, LocalFileSystem::shared());
        // The caller owns the result and should check it for null before use. It outlives the
        // storage manager, which is gone when this returns.
        return storage.decodeLibrary();
    }
};

TEST_F(LibraryCommand, ImportAppendsNewPatchesAndCountsThoseAlreadyThere)
{
    // The two banks overlap in one patch: a holds one and two, b holds two and three.
    const QString a = write(QStringLiteral("a.prst"), PresetFileBuilder().add(one).add(two).build());
    const QString b = write(QStringLiteral("b.prst"), PresetFileBuilder().add(two).add(three).build());
    const CliResult first = runCli(
        {QStringLiteral("library"), QStringLiteral("import"), QStringLiteral("--library"), library(), a, b});
    ASSERT_EQ(first.exitCode, 0) << first.describe().toStdString();
    // Four patches are read and the second copy of two counts as already there, although it came
    // in by the same command: 3 added, 1 known.
    EXPECT_EQ(linesOf(first.out), QStringList{QStringLiteral("3 added, 1 already in the library")});

    const auto loaded = load(library());
    ASSERT_NE(loaded, nullptr);
    const RavloPatch expected[] = {patchOf(one), patchOf(two), patchOf(three)};
    ASSERT_EQ(loaded->patches().size(), 3);
    // The library keeps the order of first arrival, so the repeat of two leaves no gap before
    // three.
    for (int i = 0; i < 3; ++i) {
        const RavloPatch& patch = loaded->patches().at(i);
        EXPECT_EQ(patch.id, expected[i].id);
        EXPECT_EQ(patch.name, expected[i].name);
        EXPECT_EQ(patch.hasUserIR, expected[i].hasUserIR);
        ASSERT_TRUE(patch.patchData);
        EXPECT_EQ(patch.patchData->data, expected[i].patchData->data);
        // The two-minute margin allows for a slow run between the import and this check.
        EXPECT_NEAR(patch.date, RavloPatch::nowSeconds(), 120.0) << "dated when taken in";
    }

    const CliResult again = runCli(
        {QStringLiteral("library"), QStringLiteral("import"), QStringLiteral("--library"), library(), b});
    ASSERT_EQ(again.exitCode, 0) << again.describe().toStdString();
    // Both patches of b are known by now, so nothing is added, and the exit code is still 0: a
    // repeat is no error.
    EXPECT_EQ(linesOf(again.out), QStringList{QStringLiteral("0 added, 2 already in the library")});
    EXPECT_EQ(load(library())->patches().size(), 3);
}

TEST_F(LibraryCommand, ListShowsIdVersionFlagsAndNameOfEveryPatch)
{
    // The document is put together by hand because an import gives no way to set guitar, solo, a
    // new name or a default patch.
    LibraryDocument document;
    RavloPatch first = patchOf(one);
    first.guitar = true;
    first.solo = true;
    RavloPatch second = patchOf(two);
    // The tab tests the printing of control characters: the listing must show it as \x09, so that
    // a name cannot upset its row.
    second.name = QStringLiteral("Renamed\tTwo");
    document.patches = {first, second};
    document.defaultPatch = second.id;
    {
        // The block ends the storage manager and its preferences before the command opens the same
        // directory.
        SettingsPreferencesStore store(path(QStringLiteral("prefs.ini")));
        LibraryManagerPreferences prefs(store);
        prefs.setLibraryDirectory(library());
        LibraryStorageManager storage(prefs, LocalFileSystem::shared());
        storage.save(document);
        ASSERT_FALSE(storage.writeError());
    }
    const CliResult result =
        runCli({QStringLiteral("library"), QStringLiteral("list"), QStringLiteral("--library"), library()});
    ASSERT_EQ(result.exitCode, 0) << result.describe().toStdString();
    // Each row is id, version, flags joined by commas, and name, parted by two spaces. The default
    // patch is marked in the flags column, beside flags such as userIR.
    EXPECT_EQ(
        linesOf(result.out),
        (QStringList{QString::number(first.id) + QStringLiteral("  1.2.3  guitar,solo  Crunch One"),
                     QString::number(second.id) + QStringLiteral("  1.2.3  userIR,default  Renamed\\x09Two"),
                     QStringLiteral("2 patches in ") + library()}));

    const CliResult asJson = runCli({QStringLiteral("library"), QStringLiteral("list"),
                                     QStringLiteral("--json"), QStringLiteral("--library"), library()});
    ASSERT_EQ(asJson.exitCode, 0) << asJson.describe().toStdString();
    const json printed = json::parse(asJson.out.toStdString());
    const json onDisk = json::parse(
        readBytes(QDir(library()).filePath(QStringLiteral("ravlolibrary.json"))).value().toStdString());
    // The JSON listing has the same content as the document on disk. Comparing parsed values
    // leaves spacing and key order out of it.
    EXPECT_EQ(printed, onDisk);
    EXPECT_EQ(printed.at("defaultPatch").get<quint64>(), second.id);
    EXPECT_EQ(printed.at("patches").at(0).at("id").get<quint64>(), first.id);
    // Pins the number of fields in a patch's record, so a field added to or dropped from the
    // document has to be changed here as well.
    EXPECT_EQ(printed.at("patches").at(0).size(), 15u);
}

// A plain listing reads only the document; --check reads every patch file and names each that
// cannot be loaded, whose record stays in the library through the tool's own saves.
TEST_F(LibraryCommand, ListReadsTheDocumentOnlyAndCheckNamesEveryUnreadablePatch)
{
    LibraryDocument document;
    document.patches = {patchOf(one), patchOf(two), patchOf(three)};
    // The comment exists only in the document, not in the patch file, so it shows later whether
    // the record itself survived.
    document.patches[1].comment = QStringLiteral("keep me");
    {
        SettingsPreferencesStore store(path(QStringLiteral("prefs.ini")));
        LibraryManagerPreferences prefs(store);
        prefs.setLibraryDirectory(library());
        LibraryStorageManager storage(prefs, LocalFileSystem::shared());
        storage.save(document);
        ASSERT_FALSE(storage.writeError());
    }
    // Takes the file name from the storage manager's own rule, built on id and name, so the test
    // follows that rule if it changes.
    auto fileOf = [&](const RavloPatch& patch) {
        return QDir(library()).filePath(LibraryStorageManager::patchFileName(patch.id, patch.name));
    };
    // Both files are kept in memory before they are removed, for the repair at the end.
    const QByteArray secondBytes = readBytes(fileOf(document.patches[1])).value();
    const QByteArray thirdBytes = readBytes(fileOf(document.patches[2])).value();
    ASSERT_TRUE(QFile::remove(fileOf(document.patches[1])));
    ASSERT_TRUE(QFile::remove(fileOf(document.patches[2])));
    // A folder under the third patch's file name gives a second kind of failure, which the check
    // must tell apart from a missing file.
    ASSERT_TRUE(QDir().mkdir(fileOf(document.patches[2])));
    const QStringList listArguments{QStringLiteral("library"), QStringLiteral("list"),
                                    QStringLiteral("--library"), library()};

    const CliResult plain = runCli(listArguments);
    ASSERT_EQ(plain.exitCode, 0) << plain.describe().toStdString();
    // Three patches and the summary line: the rows come from the document, so the two lost files
    // make no difference.
    EXPECT_EQ(linesOf(plain.out).size(), 4);
    EXPECT_FALSE(plain.err.contains("Could not open")) << "no patch file was opened";

    const CliResult checked = runCli(listArguments + QStringList{QStringLiteral("--check")});
    // The listing is complete and yet the exit code is 1, so a script can detect unreadable
    // patches without reading the text.
    EXPECT_EQ(checked.exitCode, 1) << checked.describe().toStdString();
    EXPECT_EQ(linesOf(checked.out).size(), 4) << "every record is listed, loaded or not";
    const QString err = QString::fromUtf8(checked.err);
    EXPECT_TRUE(err.contains(QStringLiteral("patch %1 \"Lead Two\" cannot be loaded: its file is missing")
                                 .arg(document.patches[1].id)))
        << err.toStdString();
    EXPECT_TRUE(
        err.contains(QStringLiteral("patch %1 \"Clean Three\" cannot be loaded: a folder stands where "
                                    "its file should be")
                         .arg(document.patches[2].id)))
        << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("2 of 3 patches cannot be loaded")));
    const CliResult checkedJson =
        runCli(listArguments + QStringList{QStringLiteral("--check"), QStringLiteral("--json")});
    EXPECT_EQ(checkedJson.exitCode, 1);
    // The findings go to the error output, so the standard output remains valid JSON even when the
    // check fails.
    EXPECT_EQ(json::parse(checkedJson.out.toStdString()).at("patches").size(), 3u);

    // An import saves the library: the two records stay, with what the user gave them.
    const QString extra =
        write(QStringLiteral("extra.prst"),
              PresetFileBuilder().add(PatchSpec::make(QStringLiteral("Extra"), 20, 0, 9)).build());
    // The import succeeds although two of the library's patches cannot be loaded; its save must
    // not drop their records.
    const CliResult imported = runCli(
        {QStringLiteral("library"), QStringLiteral("import"), QStringLiteral("--library"), library(), extra});
    ASSERT_EQ(imported.exitCode, 0) << imported.describe().toStdString();
    const json saved = json::parse(
        readBytes(QDir(library()).filePath(QStringLiteral("ravlolibrary.json"))).value().toStdString());
    // The three records from before and the one that came in, with the old ones still at their
    // places.
    ASSERT_EQ(saved.at("patches").size(), 4u);
    EXPECT_EQ(saved.at("patches").at(1).at("comment").get<std::string>(), "keep me");
    EXPECT_EQ(saved.at("patches").at(2).at("name").get<std::string>(), "Clean Three");

    // Repaired: the check passes and the patch loads with its comment.
    ASSERT_FALSE(
        writeBytes(library(), QFileInfo(fileOf(document.patches[1])).fileName(), secondBytes).isEmpty());
    // The folder has to go before the file can be written under the same name.
    ASSERT_TRUE(QDir().rmdir(fileOf(document.patches[2])));
    ASSERT_FALSE(
        writeBytes(library(), QFileInfo(fileOf(document.patches[2])).fileName(), thirdBytes).isEmpty());
    const CliResult repaired = runCli(listArguments + QStringList{QStringLiteral("--check")});
    EXPECT_EQ(repaired.exitCode, 0) << repaired.describe().toStdString();
    const auto reloaded = load(library());
    ASSERT_NE(reloaded, nullptr);
    // patchData is set again once the file is back, and the comment comes from the record that was
    // kept all along.
    ASSERT_TRUE(reloaded->patches().at(1).patchData);
    EXPECT_EQ(reloaded->patches().at(1).comment, QStringLiteral("keep me"));
}

TEST_F(LibraryCommand, AnEmptyOrNewLibraryListsNothing)
{
    // The directory is made first, since listing one that does not exist is refused; an empty one
    // counts as a library without patches.
    ASSERT_TRUE(QDir().mkpath(library()));
    const CliResult result = runCli({QStringLiteral("library"), QStringLiteral("list"),
                                     QStringLiteral("--json"), QStringLiteral("--library"), library()});
    ASSERT_EQ(result.exitCode, 0) << result.describe().toStdString();
    // With no document on disk the JSON still has both keys, an empty list and a null default, so
    // a reader needs no special case.
    EXPECT_EQ(json::parse(result.out.toStdString()), json::parse(R"({"patches":[],"defaultPatch":null})"));
    EXPECT_EQ(QDir(library()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{})
        << "listing writes nothing";
}

TEST_F(LibraryCommand, RefusalsChangeNothing)
{
    // The good file stands before the bad one on the command line below, so a tool that imported
    // file by file would already have stored something.
    const QString good = write(QStringLiteral("good.prst"), PresetFileBuilder().add(one).build());
    const QString bad = write(QStringLiteral("bad.prst"), QByteArray("not a preset file"));
    const QString missing = path(QStringLiteral("missing"));

    // A file that is not a preset file: nothing imported, no directory made.
    CliResult result = runCli({QStringLiteral("library"), QStringLiteral("import"),
                               QStringLiteral("--library"), missing, good, bad});
    EXPECT_EQ(result.exitCode, 1) << result.describe().toStdString();
    // The target directory must not appear either, which means that the files are judged before
    // anything is created.
    EXPECT_FALSE(QFileInfo::exists(missing));

    // Listing a directory that is not there does not make one.
    result =
        runCli({QStringLiteral("library"), QStringLiteral("list"), QStringLiteral("--library"), missing});
    EXPECT_EQ(result.exitCode, 1) << result.describe().toStdString();
    EXPECT_FALSE(QFileInfo::exists(missing));

    // A document that cannot be decoded is neither listed nor saved over.
    ASSERT_TRUE(QDir().mkpath(library()));
    const QString document = QDir(library()).filePath(QStringLiteral("ravlolibrary.json"));
    // Text that is not JSON stands for a damaged document, which may still be of use to its owner
    // and must not be replaced by an empty library.
    ASSERT_FALSE(writeBytes(library(), QStringLiteral("ravlolibrary.json"), "{broken").isEmpty());
    result =
        runCli({QStringLiteral("library"), QStringLiteral("list"), QStringLiteral("--library"), library()});
    EXPECT_EQ(result.exitCode, 1) << result.describe().toStdString();
    result = runCli(
        {QStringLiteral("library"), QStringLiteral("import"), QStringLiteral("--library"), library(), good});
    EXPECT_EQ(result.exitCode, 1) << result.describe().toStdString();
    EXPECT_EQ(readBytes(document), QByteArray("{broken"));
    // The document is the sole entry, so the refused import left neither a patch file nor a backup
    // or temporary file behind.
    EXPECT_EQ(QDir(library()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{QStringLiteral("ravlolibrary.json")});
}

TEST_F(LibraryCommand, UsageErrors)
{
    const QString file = write(QStringLiteral("a.prst"), PresetFileBuilder().add(one).build());
    // Covers a missing action, an unknown one, a stray file after list, an import without files,
    // the list options --json and --check given to import, and --library without its value.
    const QStringList cases[] = {
        {QStringLiteral("library")},
        {QStringLiteral("library"), QStringLiteral("frob")},
        {QStringLiteral("library"), QStringLiteral("list"), file},
        {QStringLiteral("library"), QStringLiteral("import")},
        {QStringLiteral("library"), QStringLiteral("import"), QStringLiteral("--json"), file},
        {QStringLiteral("library"), QStringLiteral("import"), QStringLiteral("--check"), file},
        {QStringLiteral("library"), QStringLiteral("list"), QStringLiteral("--library")},
    };
    for (const QStringList& arguments : cases) {
        const CliResult result = runCli(arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments.join(QLatin1Char(' ')).toStdString() << "\n"
                                      << result.describe().toStdString();
        // Nothing may reach the standard output on a usage error, so a script never takes a
        // message for a result.
        EXPECT_TRUE(result.out.isEmpty());
    }
}

// Without --library the tool uses the directory of the application's preferences, and leaves the
// preferences file as it found it.
TEST_F(LibraryCommand, WithoutALibraryOptionThePreferencesDirectoryIsUsed)
{
    const QString config = path(QStringLiteral("config"));
    ASSERT_TRUE(QDir().mkpath(config + QStringLiteral("/ravlo")));
    const QString settings = config + QStringLiteral("/ravlo/ravlo-library-manager.conf");
    // Writes the settings by hand in the ini form that QSettings reads, with the library's
    // directory under the General group.
    ASSERT_FALSE(writeBytes(config + QStringLiteral("/ravlo"), QStringLiteral("ravlo-library-manager.conf"),
                            "[General]\nlibraryDirectory=" + library().toUtf8() + "\n")
                     .isEmpty());
    const QByteArray before = readBytes(settings).value();
    // Both variables are saved and redirected so that the command finds the test's settings and
    // not those of the user who runs the tests.
    const QByteArray home = qgetenv("HOME");
    const QByteArray xdg = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", path(QStringLiteral("home")).toUtf8());
    qputenv("XDG_CONFIG_HOME", config.toUtf8());
    const QString a = write(QStringLiteral("a.prst"), PresetFileBuilder().add(one).build());
    const CliResult imported = runCli({QStringLiteral("library"), QStringLiteral("import"), a});
    const CliResult listed = runCli({QStringLiteral("library"), QStringLiteral("list")});
    // The environment is restored before the first ASSERT on the results, because a failed ASSERT
    // leaves the test at once and would pass the changed variables on to later tests.
    qputenv("HOME", home);
    // A null value from qgetenv means that the variable was not set, so it is removed again;
    // setting it to an empty text would not be the same state.
    if (xdg.isNull()) {
        qunsetenv("XDG_CONFIG_HOME");
    } else {
        qputenv("XDG_CONFIG_HOME", xdg);
    }
    ASSERT_EQ(imported.exitCode, 0) << imported.describe().toStdString();
    ASSERT_EQ(listed.exitCode, 0) << listed.describe().toStdString();
    EXPECT_EQ(linesOf(listed.out).constLast(), QStringLiteral("1 patches in ") + library());
    // The document lies in the directory named by the settings, which shows that the import went
    // there and that the listing did not merely echo the path.
    EXPECT_TRUE(QFileInfo::exists(QDir(library()).filePath(QStringLiteral("ravlolibrary.json"))));
    EXPECT_EQ(readBytes(settings), before);
}

} // namespace

// Uses the last access time of the patch files as a record of which ones the import opened. The
// library is filled, the times are set far back, a second import runs, and the files whose time
// has moved are the ones it read.
TEST_F(LibraryCommand, ImportReadsOnlyThePatchFilesWhoseIdsComeIn)
{
    // A library of 40 patches; the bank brings one of them again and two new ones.
    PresetFileBuilder libraryBank;
    QList<PatchSpec> specs;
    for (int i = 0; i < 40; ++i) {
        // The last number runs from 100 to 139, clear of the 1 and 3 used by the specs one and
        // three, so those two are new to this library.
        specs.append(PatchSpec::make(QStringLiteral("Kept %1").arg(i), 40, 0, 100 + unsigned(i)));
        libraryBank.add(specs.constLast());
    }
    const QString start = write(QStringLiteral("start.prst"), libraryBank.build());
    const QStringList import{QStringLiteral("library"), QStringLiteral("import"), QStringLiteral("--library"),
                             library(), QStringLiteral("--no-backup")};
    ASSERT_EQ(runCli(import + QStringList{start}).exitCode, 0);
    // The known patch lies between the two new ones, so it is recognised by its id and not by its
    // place in the bank.
    const QString bank =
        write(QStringLiteral("bank.prst"), PresetFileBuilder().add(one).add(specs.at(7)).add(three).build());

    // Each patch file's last access is put far back: the system moves it forwards on a read.
    const QDateTime longAgo(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    QHash<QString, QDateTime> before;
    for (const QFileInfo& entry : QDir(library()).entryInfoList({QStringLiteral("*.prst")}, QDir::Files)) {
        QFile file(entry.filePath());
        // setFileTime works only on an open file, and setting the time does not read the content.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(longAgo, QFileDevice::FileAccessTime));
        before.insert(entry.fileName(), longAgo);
    }
    // One file per patch; a smaller number would mean that some files are not being watched.
    ASSERT_EQ(before.size(), 40);
    // One file is read here to learn whether the file system records reads at all. Which one does
    // not matter, as the order of a hash is arbitrary. Linux mounts with relatime still record
    // this read, because the time set is older than a day.
    const QString probe = QDir(library()).filePath(before.keys().first());
    ASSERT_TRUE(readBytes(probe).has_value());
    if (QFileInfo(probe).lastRead() == longAgo) {
        // Without recorded access times no file would ever seem to be read, so the test is skipped
        // instead of failing.
        GTEST_SKIP() << "this file system does not record reads";
    }
    // The trial read moved this file's time, so it is set back; otherwise the file would be
    // counted among those the import read.
    QFile reset(probe);
    ASSERT_TRUE(reset.open(QIODevice::ReadWrite) && reset.setFileTime(longAgo, QFileDevice::FileAccessTime));
    reset.close();

    const CliResult result = runCli(import + QStringList{bank});
    ASSERT_EQ(result.exitCode, 0) << result.describe().toStdString();
    // Of the bank's three patches, one and three are new and "Kept 7" is known.
    EXPECT_EQ(linesOf(result.out), QStringList{QStringLiteral("2 added, 1 already in the library")});

    const RavloPatch again = patchOf(specs.at(7));
    const QString againFile = LibraryStorageManager::patchFileName(again.id, again.name);
    QStringList read;
    // Only the 40 files from before are looked at, so the two files written for the new patches do
    // not enter the result.
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (QFileInfo(QDir(library()).filePath(it.key())).lastRead() != longAgo) {
            read.append(it.key());
        }
    }
    // Joining the names makes one comparison cover both mistakes: an empty text if nothing was
    // read, and a longer one that names the extra files if too much was.
    EXPECT_EQ(read.join(QStringLiteral(", ")).toStdString(), againFile.toStdString())
        << "only the file of the patch whose id came in is read";
    // 40 patches and the two new ones. This comes last because load reads patch files in this
    // process and would move the access times.
    EXPECT_EQ(load(library())->patches().size(), 42);
}
