// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "format/SPresetFile.h"
#include "library/RavloLibrary.h"
#include "support/DiagnosticCapture.h"
#include "support/LibraryFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

using Kind = FaultyFileSystem::Kind;
using Lines = std::vector<std::string>;

// Saves libraries to a real folder, starts the storage again over it and checks what comes back:
// records, preset blocks, file names, diagnostic lines and error flags. The document
// ravlolibrary.json holds the records and their order, while a patch's blocks sit in its own
// lib-<name>.<id>.prst file, so the tests change one side and watch the other. The fixture starts
// a storage before a test body runs, and reload() is the way from a save to a load. Failing
// operations come from the harness's file system, which also counts calls. Expected diagnostics
// are compared as whole lists, so an extra or reordered line fails too.
std::string url(const QString& path)
{
    return QUrl::fromLocalFile(path).toString().toStdString();
}

// Gives a bare file name, to be joined to the folder with h.pathOf(). It is built from the patch's
// current name, so a test that needs the old path has to ask for it before it renames the patch.
QString fileOf(const RavloPatch& patch)
{
    return LibraryStorageManager::patchFileName(patch.id, patch.name);
}

// Compares the blocks by content, which record equality leaves out. The block's name is held
// against the loaded record's own name, not the saved one, because the two may differ after an
// interrupted rename. ASSERT_TRUE leaves just this helper, so the caller's later checks still run.
void expectSameBlocks(const RavloPatch& loaded, const RavloPatch& saved)
{
    ASSERT_TRUE(loaded.patchData && saved.patchData);
    EXPECT_EQ(loaded.patchData->data, saved.patchData->data);
    EXPECT_EQ(loaded.patchData->name, loaded.name);
    EXPECT_EQ(loaded.userIRData, saved.userIRData);
    EXPECT_EQ(loaded.headerData, saved.headerData);
}

// Runs a test over a storage that has already been started. storage() looks through h.storage at
// the time of the call, so a test that goes through it after a restart reaches the storage in use
// then.
class StorageSaveLoad : public ::testing::Test
{
protected:
    void SetUp() override { h.start(); }
    LibraryStorageManager& storage() { return *h.storage; }

    // Restarts first, so the load depends on what is in the folder and not on what the saving
    // storage remembers. Gives null when not one patch could be loaded. Error flags read
    // afterwards tell about the load, no longer about the save.
    std::unique_ptr<RavloLibrary> reload()
    {
        h.restart();
        return storage().decodeLibrary();
    }

    StorageHarness h;
};

TEST_F(StorageSaveLoad, ALibraryComesBackAsItWasSaved)
{
    LibraryDocument document = makeDocument(3);
    // The quotes have to be escaped in the JSON text and come back unescaped.
    document.patches[1].comment = QStringLiteral("warm \"quoted\" comment");
    document.patches[1].guitar = true;
    document.patches[2].solo = true;
    document.patches[2].higain = true;
    document.defaultPatch = document.patches[2].id;
    {
        DiagnosticCapture capture;
        storage().save(document);
        // The number counts patch files written by this save, not patches in the library: three
        // here because the folder was new, and 0 in the tests that save again with the files in
        // place.
        EXPECT_EQ(capture.lines(), (Lines{"Saving in progress...", "Saving done 3 patches"}));
    }
    EXPECT_FALSE(storage().writeError());
    // Beside them, Backups: the merge base this machine keeps.
    QStringList expected{QStringLiteral("ravlolibrary.json"), QStringLiteral("Backups")};
    for (const RavloPatch& patch : document.patches) {
        expected.append(fileOf(patch));
    }
    // List comparison depends on order. QStringList sorts by case by default, so Backups comes
    // first, then the lib- files, then ravlolibrary.json.
    expected.sort();
    EXPECT_EQ(entriesOf(h.directory), expected);
    EXPECT_EQ(fileBytes(h.pathOf(QStringLiteral("ravlolibrary.json"))), document.toJsonText());

    DiagnosticCapture capture;
    const auto loaded = reload();
    EXPECT_EQ(capture.lines(), Lines{"Loading library from directory"});
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->patches().size(), 3);
    QList<PatchId> ids;
    for (qsizetype i = 0; i < 3; ++i) {
        const RavloPatch& patch = loaded->patches().at(i);
        EXPECT_EQ(patch, document.patches[i]);
        EXPECT_EQ(patch.id, document.patches[i].id);
        // Needed besides the record comparison, which also holds for a record that has lost its
        // blocks.
        expectSameBlocks(patch, document.patches[i]);
        ids.append(patch.id);
    }
    // The library's order must be that of the patches in the document.
    EXPECT_EQ(loaded->order(), ids);
    EXPECT_EQ(loaded->defaultPatch(), document.defaultPatch);
    EXPECT_FALSE(storage().readError());
}

// A comment lives in the document alone, so editing it must leave the patch files untouched. With
// 200 patches, a save that looked up files one by one would show in the call counts.
TEST_F(StorageSaveLoad, ASaveAfterOneEditListsOnceAndRewritesOnlyTheDocument)
{
    LibraryDocument document = makeDocument(200);
    storage().save(document);
    const QByteArray before = fileBytes(h.pathOf(fileOf(document.patches[7])));

    document.patches[7].comment = QStringLiteral("edited");
    // Drops the calls of the first save, which wrote the patch files, so the counts below belong
    // to the second save.
    h.fileSystem.resetCounts();
    DiagnosticCapture capture;
    storage().save(document);
    EXPECT_EQ(capture.lines(), (Lines{"Saving in progress...", "Saving done 0 patches"}));
    EXPECT_EQ(h.fileSystem.calls(Kind::listDirectory), 1);
    EXPECT_EQ(h.fileSystem.calls(Kind::writeFile), 1);
    EXPECT_EQ(h.fileSystem.calls(Kind::writePatchFile), 0);
    EXPECT_EQ(h.fileSystem.calls(Kind::moveFile), 0);
    EXPECT_EQ(h.fileSystem.calls(Kind::existence), 0) << "existence comes from the one listing";
    EXPECT_EQ(fileBytes(h.pathOf(fileOf(document.patches[7]))), before);
    EXPECT_EQ(documentOnDisk(h.directory)->patches[7].comment, QStringLiteral("edited"));
}

// Follows a rename through both places that hold the name. The file is moved without changing its
// bytes, so the name inside it goes stale and the load has to put the record's name into the
// block.
TEST_F(StorageSaveLoad, ARenamedPatchKeepsItsNewNameInItsFileNameAndBlockAfterARestart)
{
    LibraryDocument document = makeDocument(2);
    storage().save(document);
    // Taken before the rename, since fileOf() would give the new name afterwards.
    const QString oldFile = h.pathOf(fileOf(document.patches[0]));
    const QByteArray bytes = fileBytes(oldFile);

    // As the detail pane renames: the record and its block in memory; the file is only renamed.
    document.patches[0].name = QStringLiteral("Lead/Clean");
    document.patches[0].patchData->name = QStringLiteral("Lead/Clean");
    DiagnosticCapture capture;
    storage().save(document);
    EXPECT_EQ(capture.lines(), (Lines{"Saving in progress...", "Saving done 0 patches"}));
    // Spelled out rather than asked of fileOf(), so the naming rule itself is checked: the slash
    // in Lead/Clean cannot stand in a file name and becomes a dollar sign, and the id follows the
    // name.
    const QString newFile = h.pathOf(QStringLiteral("lib-Lead$Clean.") +
                                     QString::number(document.patches[0].id) + QStringLiteral(".prst"));
    EXPECT_FALSE(QFileInfo::exists(oldFile));
    EXPECT_EQ(fileBytes(newFile), bytes) << "renamed, not rewritten";

    const auto loaded = reload();
    ASSERT_NE(loaded, nullptr);
    const RavloPatch& patch = loaded->patches().at(0);
    EXPECT_EQ(patch.name, QStringLiteral("Lead/Clean"));
    ASSERT_TRUE(patch.patchData);
    // The file still holds "Patch 1" in its name field: the record's name wins.
    EXPECT_EQ(patch.patchData->name, QStringLiteral("Lead/Clean"));
    EXPECT_EQ(patch.id, document.patches[0].id);
}

// A new library holds one empty patch. Saving writes its record, marked empty, but no patch file,
// so the next load finds 0 of 1 files and gives null. Neither step counts as an error.
TEST_F(StorageSaveLoad, ALibraryOfOnlyTheEmptyPatchSavesItsDocumentAndLoadsAsNothing)
{
    RavloLibrary library;
    // Copied for its id and name, from which the expected "Could not open" line is built.
    const RavloPatch placeholder = library.patches().at(0);
    {
        DiagnosticCapture capture;
        storage().save(library);
        EXPECT_EQ(capture.lines(),
                  (Lines{"Saving in progress...", "Nothing to save in library", "Saving done 0 patches"}));
    }
    EXPECT_EQ(entriesOf(h.directory), (QStringList{QStringLiteral("Backups"), QStringLiteral("ravlolibrary.json")}));
    const auto onDisk = documentOnDisk(h.directory);
    ASSERT_TRUE(onDisk);
    ASSERT_EQ(onDisk->patches.size(), 1);
    EXPECT_TRUE(onDisk->patches[0].empty);

    DiagnosticCapture capture;
    EXPECT_EQ(reload(), nullptr);
    EXPECT_EQ(capture.lines(),
              (Lines{"Loading library from directory", "Could not open " + url(h.pathOf(fileOf(placeholder))),
                     "Incomplete library loading: 0 out of 1"}));
    EXPECT_FALSE(storage().readError());
    EXPECT_FALSE(storage().writeError());
}

// A folder without a document is a normal first start: the result is null, as for a damaged
// document, but readError stays down. That flag is how a caller tells the two apart.
TEST_F(StorageSaveLoad, WithoutADocumentTheLibraryIsNew)
{
    DiagnosticCapture capture;
    EXPECT_EQ(storage().decodeLibrary(), nullptr);
    EXPECT_EQ(capture.lines(), (Lines{"Loading library from directory", "New library"}));
    EXPECT_FALSE(storage().readError());
    EXPECT_FALSE(storage().writeError());
}

TEST_F(StorageSaveLoad, AnUndecodableDocumentRaisesReadError)
{
    // From text that is no JSON, through a missing patches key and patches given as an object
    // instead of an array, to a patch entry with nothing but an id and a name.
    const QByteArray documents[] = {
        "not json at all",
        R"({"defaultPatch":null})",
        R"({"patches":{}})",
        R"({"patches":[{"id":1,"name":"x"}],"defaultPatch":1})",
    };
    for (const QByteArray& text : documents) {
        SCOPED_TRACE(text.toStdString());
        ASSERT_TRUE(writeBytes(h.pathOf(QStringLiteral("ravlolibrary.json")), text));
        // Comes before the spy, which must be attached to the storage that will decode. It also
        // starts the round with readError down; a flag still up from the round before would not
        // change, and the count of 1 would fail.
        h.restart();
        QSignalSpy raised(&storage(), &LibraryStorageManager::readErrorChanged);
        DiagnosticCapture capture;
        EXPECT_EQ(storage().decodeLibrary(), nullptr);
        EXPECT_EQ(capture.lines(), (Lines{"Loading library from directory", "Cannot decode library"}));
        EXPECT_TRUE(storage().readError());
        EXPECT_EQ(raised.count(), 1);
    }
}

// A well-formed document with no patches gives null with its own message. It is neither a new
// library nor a read error.
TEST_F(StorageSaveLoad, AnEmptyPatchListLoadsNothing)
{
    ASSERT_TRUE(
        writeBytes(h.pathOf(QStringLiteral("ravlolibrary.json")), R"({"patches":[],"defaultPatch":null})"));
    DiagnosticCapture capture;
    EXPECT_EQ(storage().decodeLibrary(), nullptr);
    EXPECT_EQ(capture.lines(), (Lines{"Loading library from directory", "Nothing to load into library",
                                      "Incomplete library loading: 0 out of 0"}));
    EXPECT_FALSE(storage().readError());
}

// Losing one patch file must not lose the patch: its record stays at its place in the library,
// without blocks, and it is listed as unreadable. The loop tries both ways to lose the file, with
// a different diagnostic for each.
TEST_F(StorageSaveLoad, APatchWhoseFileIsMissingOrNotAPresetFileKeepsItsRecordWithoutBlocks)
{
    const QByteArray garbage("no preset file here");
    std::vector<std::string> parserLines;
    {
        DiagnosticCapture parser;
        // Parses the garbage directly to learn which lines the parser prints. The load is later
        // expected to print the same ones, so the parser's wording is not repeated here.
        EXPECT_FALSE(SPresetFile::fromData(garbage));
        parserLines = parser.lines();
    }
    ASSERT_FALSE(parserLines.empty());

    const LibraryDocument document = makeDocument(3);
    const QString second = h.pathOf(fileOf(document.patches[1]));
    for (const bool missing : {true, false}) {
        SCOPED_TRACE(missing ? "missing" : "not a preset file");
        storage().save(document);
        if (missing) {
            ASSERT_TRUE(QFile::remove(second));
        } else {
            ASSERT_TRUE(writeBytes(second, garbage));
        }
        DiagnosticCapture capture;
        const auto loaded = reload();
        Lines expected{"Loading library from directory"};
        if (missing) {
            expected.push_back("Could not open " + url(second));
        } else {
            expected.insert(expected.end(), parserLines.begin(), parserLines.end());
        }
        // The summary comes after the lines of the patch that failed. Two of three files were
        // read, which is enough for a library, unlike 0 of 1 with the empty patch.
        expected.push_back("Incomplete library loading: 2 out of 3");
        EXPECT_EQ(capture.lines(), expected);
        ASSERT_NE(loaded, nullptr);
        ASSERT_EQ(loaded->patches().size(), 3);
        for (qsizetype i = 0; i < 3; ++i) {
            EXPECT_EQ(loaded->patches().at(i).id, document.patches[i].id);
            // Holds for the middle patch too, though it has no blocks now, because record equality
            // does not look at them.
            EXPECT_EQ(loaded->patches().at(i), document.patches[i]);
        }
        expectSameBlocks(loaded->patches().at(0), document.patches[0]);
        EXPECT_FALSE(loaded->patches().at(1).patchData) << "nothing made up for the unreadable file";
        expectSameBlocks(loaded->patches().at(2), document.patches[2]);
        EXPECT_FALSE(storage().readError()) << "the document itself was read";
        ASSERT_EQ(storage().unreadablePatches().size(), 1);
        EXPECT_EQ(storage().unreadablePatches().constFirst().id, document.patches[1].id);
        // Clears the file so that one round's garbage is not handed to the next. The result is
        // ignored, since in the missing round nothing is left to remove.
        QFile::remove(second);
    }
}

// File names are matched to patches by id, and a patch name may itself contain dots and digits.
// Looking up, renaming and deleting one patch must therefore not pick up a file that merely has
// the id somewhere in its name.
TEST_F(StorageSaveLoad, ANameHoldingAnotherIdNeverTouchesThatPatchsFile)
{
    RavloLibrary library;
    RavloPatch target = makePatch(QStringLiteral("Target"), 11);
    RavloPatch bystander = makePatch(QStringLiteral("Bystander"), 12);
    // The file name becomes lib-take.<target's id>.two.<own id>.prst. A search for the target's id
    // between two dots would hit it, though the id that counts is the last part before the
    // extension.
    bystander.name = QStringLiteral("take.") + QString::number(target.id) + QStringLiteral(".two");
    library.append(target, false, false, -1, std::nullopt);
    library.append(bystander, false, false, -1, std::nullopt);
    storage().save(library);
    const QString bystanderFile = h.pathOf(fileOf(bystander));
    ASSERT_TRUE(QFileInfo::exists(bystanderFile));
    // The list holds bare file names, without the folder.
    EXPECT_EQ(storage().getPathsForPatchID(target.id), QStringList{fileOf(target)});

    // Index 0 is the target: the first append took the place of the empty patch that a new library
    // starts with.
    RavloPatch renamed = library.patches().at(0);
    renamed.name = QStringLiteral("Target renamed");
    library.setPatch(0, renamed);
    storage().save(library);
    EXPECT_TRUE(QFileInfo::exists(bystanderFile));

    DiagnosticCapture capture;
    library.deletePatch(target.id, storage());
    // Both lines come from the save that deletePatch() makes itself; moving the file away adds
    // none.
    EXPECT_EQ(capture.lines(), (Lines{"Saving in progress...", "Saving done 0 patches"}));
    EXPECT_FALSE(storage().writeError());
    // The deleted patch's file went into the backup store, in Backups.
    EXPECT_EQ(entriesOf(h.directory), (QStringList{QStringLiteral("Backups"), fileOf(bystander),
                                                   QStringLiteral("ravlolibrary.json")}));
    EXPECT_EQ(documentOnDisk(h.directory)->patches.size(), 1);
}

TEST_F(StorageSaveLoad, DeletingAPatchRemovesItsFileAndSavesAtOnce)
{
    RavloLibrary library;
    const LibraryDocument document = makeDocument(2);
    for (const RavloPatch& patch : document.patches) {
        library.append(patch, false, false, -1, std::nullopt);
    }
    storage().save(library);
    library.deletePatch(document.patches[0].id, storage());
    EXPECT_FALSE(storage().waitingToSave()) << "no delayed save involved";
    EXPECT_FALSE(QFileInfo::exists(h.pathOf(fileOf(document.patches[0]))));
    const auto onDisk = documentOnDisk(h.directory);
    ASSERT_TRUE(onDisk);
    ASSERT_EQ(onDisk->patches.size(), 1);
    EXPECT_EQ(onDisk->patches[0].id, document.patches[1].id);
}

// A copy in a subfolder has the same id in its name as the real file. Renaming and removing go by
// id, so both are run here to show that they stay in the library's top folder.
TEST_F(StorageSaveLoad, CopiesInASubfolderAreNotThePatchsFiles)
{
    LibraryDocument document = makeDocument(1);
    storage().save(document);
    const QString backup = h.pathOf(QStringLiteral("backup"));
    ASSERT_TRUE(QDir().mkpath(backup));
    const QString copy = backup + QLatin1Char('/') + fileOf(document.patches[0]);
    ASSERT_TRUE(QFile::copy(h.pathOf(fileOf(document.patches[0])), copy));

    document.patches[0].name = QStringLiteral("Renamed");
    storage().save(document);
    storage().remove(document.patches[0].id);
    EXPECT_FALSE(storage().writeError());
    EXPECT_TRUE(QFileInfo::exists(copy));
    // remove() takes the patch's file away and leaves the document. The subfolder backup is the
    // test's own and is not the Backups store.
    EXPECT_EQ(entriesOf(h.directory), (QStringList{QStringLiteral("Backups"), QStringLiteral("backup"),
                                                   QStringLiteral("ravlolibrary.json")}));
}

TEST_F(StorageSaveLoad, AVeryLongNameStillGetsItsFile)
{
    LibraryDocument document = makeDocument(1);
    // In UTF-8 this is 800 bytes, two for each character, while common file systems allow about
    // 255 for a name. The file name has to be cut, yet the full name must come back, which it can
    // because the document holds it.
    document.patches[0].name = QString(400, QChar(0x00E9));
    DiagnosticCapture capture;
    storage().save(document);
    EXPECT_EQ(capture.lines(), (Lines{"Saving in progress...", "Saving done 1 patches"}));
    EXPECT_FALSE(storage().writeError());
    const auto loaded = reload();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->patches().at(0).name, document.patches[0].name);
    expectSameBlocks(loaded->patches().at(0), document.patches[0]);
}

// Makes one kind of operation fail at a time and checks the diagnostic, the flag and what is left
// in the folder. The steps build on each other, so their order matters: the failed rename leaves
// the spare file that the next save clears away.
TEST_F(StorageSaveLoad, FailuresOfSingleOperationsRaiseWriteErrorWithTheirLines)
{
    LibraryDocument document = makeDocument(2);
    storage().save(document);
    const QString oldFile = h.pathOf(fileOf(document.patches[0]));

    // A rename that fails: the patch gets a file under its new name all the same.
    document.patches[0].name = QStringLiteral("Other");
    h.fileSystem.failKind(Kind::moveFile);
    {
        DiagnosticCapture capture;
        storage().save(document);
        // One patch is counted because its blocks were written afresh under the new name. The
        // error is raised even so, since the old file stayed behind.
        EXPECT_EQ(capture.lines(), (Lines{"Saving in progress...", "Error renaming item " + url(oldFile),
                                          "Saving done 1 patches"}));
        EXPECT_TRUE(storage().writeError());
    }
    h.fileSystem.clearFaults();
    // Lowers the flag by hand, so that the check after the next save speaks of that save alone.
    storage().setWriteError(false);
    {
        // The old file is a spare copy now: one id keeps one file, so the next save moves it into
        // the backup store, quietly.
        DiagnosticCapture capture;
        storage().save(document);
        EXPECT_EQ(capture.lines(), (Lines{"Saving in progress...", "Saving done 0 patches"}));
        EXPECT_FALSE(storage().writeError());
        EXPECT_FALSE(QFileInfo::exists(oldFile));
        EXPECT_EQ(storage().getPathsForPatchID(document.patches[0].id),
                  QStringList{fileOf(document.patches[0])});
    }

    // A removal that fails: the backup store cannot be made (a file stands at its folder's name)
    // and the file cannot be removed either.
    ASSERT_TRUE(QDir(h.pathOf(QStringLiteral("Backups"))).removeRecursively());
    ASSERT_TRUE(writeBytes(h.pathOf(QStringLiteral("Backups")), "not a folder"));
    h.fileSystem.failKind(Kind::removeFile);
    {
        DiagnosticCapture capture;
        storage().remove(document.patches[1].id);
        // Two lines: one about the backup store, whose wording is left open here, then the failed
        // removal, which is compared in full.
        ASSERT_EQ(capture.lines().size(), 2u);
        EXPECT_EQ(capture.lines().back(),
                  "Could not remove file " + fileOf(document.patches[1]).toStdString());
        EXPECT_TRUE(storage().writeError());
    }
    h.fileSystem.clearFaults();

    // A directory that cannot be listed.
    h.restart();
    h.fileSystem.failKind(Kind::listDirectory);
    EXPECT_EQ(storage().getPathsForPatchID(document.patches[1].id), QStringList{});
    EXPECT_TRUE(storage().writeError());
}

// A save renames patch files before it writes the document, so stopping in between leaves a
// document with the old name beside a file with the new one. The load must find the file by its
// id.
TEST_F(StorageSaveLoad, AFileRenamedBeforeTheDocumentWasWrittenStillLoads)
{
    LibraryDocument document = makeDocument(2);
    storage().save(document);
    document.patches[0].name = QStringLiteral("Other");
    h.fileSystem.failKind(Kind::writeFile); // the document: the save stops after the rename
    storage().save(document);
    h.fileSystem.clearFaults();
    // Makes sure the folder is really in that halfway state: the document says Patch 1 while the
    // file is already named after Other.
    ASSERT_EQ(documentOnDisk(h.directory)->patches[0].name, QStringLiteral("Patch 1"));
    ASSERT_TRUE(QFileInfo::exists(h.pathOf(fileOf(document.patches[0]))));

    DiagnosticCapture capture;
    const auto loaded = reload();
    EXPECT_EQ(capture.lines(), Lines{"Loading library from directory"});
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->patches().size(), 2);
    EXPECT_EQ(loaded->patches().at(0).name, QStringLiteral("Patch 1"));
    // Passes although the saved record is now called Other, because the helper checks the block's
    // name against the loaded record, Patch 1.
    expectSameBlocks(loaded->patches().at(0), document.patches[0]);
}

// The document must not name a patch whose file was not stored, or the next start would find a
// record without blocks. The patch stays in memory, and a later save can add it.
TEST_F(StorageSaveLoad, APatchFileThatCannotBeWrittenKeepsItsPatchOutOfTheDocument)
{
    LibraryDocument document = makeDocument(2);
    storage().save(document);
    const LibraryDocument before = *documentOnDisk(h.directory);
    document.patches.append(makePatch(QStringLiteral("Newcomer"), 99));
    h.fileSystem.failKind(Kind::writePatchFile);
    {
        DiagnosticCapture capture;
        storage().save(document);
        // The 3 is the whole library and the 0 is what this save wrote; the two older patches
        // already had their files.
        EXPECT_EQ(capture.lines(), (Lines{"Saving in progress...", "Error: 0 patches stored out of 3"}));
        EXPECT_TRUE(storage().writeError());
    }
    // Every patch the document names can be loaded; the newcomer waits for the next save.
    EXPECT_EQ(documentOnDisk(h.directory), before);
    h.fileSystem.clearFaults();
    storage().save(document);
    EXPECT_EQ(documentOnDisk(h.directory)->patches.size(), 3);
    const auto loaded = reload();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->patches().size(), 3);
}

} // namespace
