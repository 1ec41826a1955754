// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The builders that tests, tools, benchmarks and seed writers share: what they build must read
// back as what they were asked for, or every program built on them measures or shows something
// else than it says.
#include "library/RavloLibrary.h"
#include "storage/LibraryManagerPreferences.h"
#include "storage/LibraryStorageManager.h"
#include "storage/LocalFileSystem.h"
#include "support/DiagnosticCapture.h"
#include "support/LibraryBuilder.h"
#include "support/MemoryPreferencesStore.h"
#include "support/PresetFileBuilder.h"
#include "support/SeedCorpora.h"
#include "support/SyntheticFile.h"
#include "support/SyntheticLibrary.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// What a test expects of one patch after reading it back: its name and whether it carries an
// impulse response.
struct BuiltPatch
{
    QString name;
    bool userIR;
};

// One bank as file bytes with what it should read back as. The patches stand in bank order, since
// they are compared index by index; the text labels a failure.
struct BankCase
{
    const char* what;
    QByteArray bank;
    QString version;
    std::vector<BuiltPatch> patches;
};

// A file that cannot be opened gives an empty array, the same as an empty file. Callers here
// compare with bytes that are not empty, so a missing file still fails.
QByteArray builtFileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(SyntheticBuilders, ABankReadsBackWithTheNamesAndImpulseResponsesItWasGiven)
{
    const BankCase cases[] = {
        {"numbered patches, every third with an IR",
         PresetFileBuilder().addSynthetic(5, 32, 16).build(),
         QStringLiteral("1.2.3"),
         {{QStringLiteral("Patch 1"), true},
          {QStringLiteral("Patch 2"), false},
          {QStringLiteral("Patch 3"), false},
          {QStringLiteral("Patch 4"), true},
          {QStringLiteral("Patch 5"), false}}},
        {"named patches of another version",
         PresetFileBuilder()
             .version("1.3.0")
             .add(PatchSpec::make(QStringLiteral("Clean Chorus"), 48, 0, 100))
             .add(PatchSpec::make(QStringLiteral("Crunch Rhythm"), 48, 64, 101))
             .build(),
         QStringLiteral("1.3.0"),
         {{QStringLiteral("Clean Chorus"), false}, {QStringLiteral("Crunch Rhythm"), true}}},
        {"a name of the field's full 16 bytes",
         PresetFileBuilder().add(PatchSpec::make(QStringLiteral("Shoegaze Fuzz 12"), 8, 1)).build(),
         QStringLiteral("1.2.3"),
         {{QStringLiteral("Shoegaze Fuzz 12"), true}}},
    };
    for (const BankCase& c : cases) {
        SCOPED_TRACE(c.what);
        LibraryBuilder builder;
        builder.addBank(c.bank);
        // Stops the test on a wrong count, since the loop below indexes the built patches by the
        // expected ones.
        ASSERT_EQ(builder.patches().size(), qsizetype(c.patches.size()));
        for (size_t i = 0; i < c.patches.size(); ++i) {
            const RavloPatch& patch = builder.patches().at(qsizetype(i));
            EXPECT_EQ(patch.name, c.patches[i].name);
            EXPECT_EQ(patch.hasUserIR, c.patches[i].userIR);
            EXPECT_EQ(patch.version, c.version);
            // All three blocks are wanted for every patch, also for those whose hasUserIR is
            // false.
            EXPECT_TRUE(patch.patchData && patch.userIRData && patch.headerData);
        }
    }
}

// Benchmarks and screenshots count on as many patches as they asked for: patches that came out
// alike would be one patch to the library.
TEST(SyntheticBuilders, SyntheticPatchesAreAllDistinctAndNumberedOnAcrossCalls)
{
    LibraryBuilder builder;
    // Two calls on one builder: the second has to go on at "Patch 3", index 2, and end at "Patch
    // 300". Starting over at 1 would repeat patches.
    builder.addSynthetic(2, 16, 8).addSynthetic(298, 16, 8);
    ASSERT_EQ(builder.patches().size(), 300);
    EXPECT_EQ(builder.patches().at(2).name, QStringLiteral("Patch 3"));
    EXPECT_EQ(builder.patches().last().name, QStringLiteral("Patch 300"));
    QSet<PatchId> ids;
    for (const RavloPatch& patch : builder.patches()) {
        ids.insert(patch.id);
    }
    // A set keeps equal ids once, so any two patches with the same id would bring this below 300.
    EXPECT_EQ(ids.size(), 300);

    const LibraryDocument realistic = syntheticLibrary(300);
    QSet<PatchId> realisticIds;
    int withIR = 0;
    for (const RavloPatch& patch : realistic.patches) {
        realisticIds.insert(patch.id);
        withIR += patch.hasUserIR ? 1 : 0;
    }
    EXPECT_EQ(realisticIds.size(), 300);
    // One patch in three carries an IR, 100 of 300.
    EXPECT_EQ(withIR, 100);
}

TEST(SyntheticBuilders, ASavedLibraryLoadsWithItsPatchesFlagsAndDefault)
{
    DiagnosticCapture quiet;
    QTemporaryDir temporary;
    // Neither "new" nor "library" exists yet, so the save has to create both levels.
    const QString directory = temporary.path() + QStringLiteral("/new/library");
    LibraryBuilder builder;
    builder.addBank(PresetFileBuilder().addSynthetic(4, 24, 32).build());
    builder.patches()[1].comment = QStringLiteral("for the second verse");
    builder.patches()[2].bass = true;
    // The half second must survive the JSON text. It is exact in binary, so the comparison needs
    // no tolerance.
    builder.patches()[3].date = 694224000.5;
    const std::optional<QStringList> files = builder.defaultPatch(2).save(directory);
    ASSERT_TRUE(files);
    // The document and four patch files; the document comes first in the list.
    ASSERT_EQ(files->size(), 5);
    EXPECT_EQ(files->constFirst(), directory + QStringLiteral("/ravlolibrary.json"));
    for (const QString& path : *files) {
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
    }

    // Loads through the real storage manager, pointed at the directory by preferences held in
    // memory. Each object is handed the one declared before it, and locals are destroyed in
    // reverse order, so none outlives what it was given.
    MemoryPreferencesStore store({{LibraryManagerPreferences::kLibraryDirectoryKey, directory}});
    LibraryManagerPreferences prefs(store);
    LibraryStorageManager storage(prefs, LocalFileSystem::shared());
    const std::unique_ptr<RavloLibrary> loaded = storage.decodeLibrary();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->document(), builder.document());
    ASSERT_EQ(loaded->patches().size(), 4);
    // Comparing the documents does not cover the patch blocks, so their data is checked here.
    for (qsizetype i = 0; i < 4; ++i) {
        const RavloPatch& patch = loaded->patches().at(i);
        EXPECT_EQ(patch.id, builder.patches().at(i).id);
        ASSERT_TRUE(patch.patchData);
        EXPECT_EQ(patch.patchData->data, builder.patches().at(i).patchData->data);
    }
    EXPECT_FALSE(storage.readError());
}

TEST(SyntheticBuilders, ALibraryThatCannotBeWrittenIsReported)
{
    DiagnosticCapture quiet;
    QTemporaryDir temporary;
    // A plain file stands where a parent folder would be needed, so the library folder cannot be
    // created and the save returns no list.
    const QString blocker = temporary.path() + QStringLiteral("/file");
    ASSERT_TRUE(writeSyntheticFile(blocker, "not a folder"));
    LibraryBuilder builder;
    builder.addSynthetic(2, 16, 8);
    EXPECT_FALSE(builder.save(blocker + QStringLiteral("/library")));
}

TEST(SyntheticBuilders, SeedsGoToTheirTargetsFolderAndAFailedOneFailsTheProgram)
{
    QTemporaryDir temporary;
    SeedCorpora seeds(temporary.path());
    seeds.write(QStringLiteral("reader"), QStringLiteral("one.prst"), "first");
    // Writing the same seed twice replaces its content and is no failure.
    seeds.write(QStringLiteral("reader"), QStringLiteral("one.prst"), "again");
    EXPECT_EQ(seeds.exitStatus(), 0);
    EXPECT_EQ(builtFileBytes(temporary.path() + QStringLiteral("/reader/one.prst")), QByteArray("again"));

    // A file where a target's folder should be: that seed fails, the next target's is written.
    ASSERT_TRUE(writeSyntheticFile(temporary.path() + QStringLiteral("/patch_json"), "in the way"));
    seeds.write(QStringLiteral("patch_json"), QStringLiteral("plain.json"), "{}");
    seeds.write(QStringLiteral("library_json"), QStringLiteral("empty.json"), "{}");
    // The failure sticks: the good seed written after it does not bring the status back to 0.
    EXPECT_EQ(seeds.exitStatus(), 1);
    // Counts successful writes, not files: "one.prst" twice and "empty.json" once.
    EXPECT_EQ(seeds.written(), 3);
    EXPECT_EQ(builtFileBytes(temporary.path() + QStringLiteral("/library_json/empty.json")),
              QByteArray("{}"));
}

TEST(SyntheticBuilders, ASeedWriterTakesExactlyOneFolder)
{
    // Arrays rather than literals, because argv holds pointers to char that is not const.
    char program[] = "make-seeds-test";
    char folder[] = "/tmp/seeds";
    char extra[] = "more";
    char* none[] = {program};
    char* one[] = {program, folder};
    char* two[] = {program, folder, extra};
    // The counts include the program's name, so 2 means exactly one folder. Both none and a
    // surplus argument are refused.
    EXPECT_FALSE(SeedCorpora::fromArguments(1, none));
    EXPECT_TRUE(SeedCorpora::fromArguments(2, one));
    EXPECT_FALSE(SeedCorpora::fromArguments(3, two));
}

} // namespace
