// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/PatchFileHandler.h"

#include "ContentFixtures.h"
#include "content/RavloContent.h"
#include "support/DiagnosticCapture.h"
#include "support/PresetFileBuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using fixtures::filePatch;
using fixtures::parsed;
using fixtures::readBytes;
using fixtures::recordOnly;
using fixtures::writeBytes;
using Lines = std::vector<std::string>;

// Reads and writes preset files in a real temporary folder, through PatchFileHandler's static
// functions and through RavloContent's openPresetFile and savePresetFile. File bytes come from
// PresetFileBuilder and patches from filePatch; the fake dialogs hand back a prepared answer and
// record what they were asked. After an export the bytes are read back and parsed, while for
// refusals the diagnostic lines, the error flags and the folder listing are compared. The dialog
// answer has to be set before the call that asks for it. The derived fixtures add parameters and
// share the same folder, dialogs and content members.
class FileExchange : public ::testing::Test
{
protected:
    // QTemporaryDir deletes the folder and what is in it when the fixture is destroyed, so files
    // written by a test need no cleanup of their own.
    QTemporaryDir dir;
    FakeFileDialogs dialogs;
    RavloContent content;

    // A fatal failure here keeps the test body from running, so no test works on paths below a
    // folder that was not created.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Joins the name to the folder without touching the disk, which lets tests also ask for files
    // that must not exist.
    QString path(const QString& name) const { return dir.filePath(name); }

    // Returns the full path so that the call can stand as an argument of an import. A failed write
    // is recorded as a non-fatal failure, and the path is returned all the same.
    QString writeFile(const QString& name, const QByteArray& bytes) const
    {
        const QString p = path(name);
        EXPECT_TRUE(writeBytes(p, bytes));
        return p;
    }

    // Files other than the ones named, left in the folder.
    QStringList folderEntries() const
    {
        // Hidden entries are listed too, so a leftover temporary file with a leading dot would
        // show up. Without NoDotAndDotDot the list could not be empty.
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
};

TEST_F(FileExchange, UnreadableLocationsNameTheFileAsAUrl)
{
    // An existing folder is the second kind of unreadable location: the path is there, but it
    // cannot be opened as a file.
    QDir(dir.path()).mkdir(QStringLiteral("folder"));
    const QString missing = path(QStringLiteral("missing.prst"));
    const QString folder = path(QStringLiteral("folder"));
    for (const QString& location : {missing, folder}) {
        // A fresh capture for each location keeps the lines of the first round out of the second.
        DiagnosticCapture capture;
        EXPECT_FALSE(PatchFileHandler::readFile(location).has_value());
        EXPECT_FALSE(PatchFileHandler::open(location).has_value());
        // The location is absolute and starts with a slash, so the expected text has three slashes
        // after "file:". readFile and open each report once, hence the same line twice.
        const std::string line = "Could not open file://" + location.toStdString();
        EXPECT_EQ(capture.lines(), (Lines{line, line}));
    }
}

TEST_F(FileExchange, ARelativeLocationIsReportedAbsolute)
{
    DiagnosticCapture capture;
    // The expected line is built from the current working directory, because that is what a
    // relative location is resolved against. The folder must not exist there, or the read could
    // fail for another reason or succeed.
    EXPECT_FALSE(PatchFileHandler::readFile(QStringLiteral("no-such-folder-h3/x.prst")).has_value());
    EXPECT_EQ(capture.lines(), Lines{"Could not open file://" + QDir::currentPath().toStdString() +
                                     "/no-such-folder-h3/x.prst"});
}

TEST_F(FileExchange, ReadsWholeFilesAndParsesPresetFiles)
{
    const QByteArray bytes = PresetFileBuilder().addSynthetic(4).build();
    const QString p = writeFile(QStringLiteral("bank.prst"), bytes);
    // Comparing optionals covers both the presence of a value and its bytes, with no dereference
    // of an empty result.
    EXPECT_EQ(PatchFileHandler::readFile(p), std::optional<QByteArray>(bytes));
    const std::optional<SPresetFile> file = PatchFileHandler::open(p);
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->patches.size(), 4);
    // Synthetic patches are named from 1, so position 3 holds "Patch 4".
    EXPECT_EQ(file->patches[3].name, QStringLiteral("Patch 4"));
}

TEST_F(FileExchange, AFileThatIsNoPresetFileGivesNothingAfterTheReadersLines)
{
    const QString p = writeFile(QStringLiteral("notes.txt"), QByteArrayLiteral("hello"));
    DiagnosticCapture capture;
    EXPECT_FALSE(PatchFileHandler::open(p).has_value());
    // The file itself opens, so no "Could not open" line appears. Five bytes are too few for the
    // header: the size complaint comes first, then the failed decode, and open adds nothing of its
    // own.
    EXPECT_EQ(capture.lines(), (Lines{"Wrong data size in HeaderDesc", "Could not decode HeaderDesc"}));
}

TEST_F(FileExchange, OpenDialogAsksOnceWithItsTitle)
{
    const QString p = writeFile(QStringLiteral("bank.prst"), PresetFileBuilder().addSynthetic(2).build());
    dialogs.openAnswer = p;
    const std::optional<SPresetFile> file = PatchFileHandler::open(content, dialogs);
    // The recorded titles form a list, so comparing it with a single entry proves the wording and
    // that the dialog was shown once.
    EXPECT_EQ(dialogs.openTitles, QList<QString>{QStringLiteral("Open patches list")});
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->patches.size(), 2);

    // Two ways of choosing nothing: no answer at all, and an answer that holds a null string.
    // Neither may be taken as a location, which would produce a "Could not open" line.
    for (const std::optional<QString>& answer :
         {std::optional<QString>(), std::optional<QString>(QString())}) {
        dialogs.openAnswer = answer;
        DiagnosticCapture capture;
        EXPECT_FALSE(PatchFileHandler::open(content, dialogs).has_value());
        EXPECT_TRUE(capture.lines().empty());
    }
}

TEST_F(FileExchange, ImportFillsTheContentOrRaisesOpenError)
{
    const QString good = writeFile(QStringLiteral("bank.prst"), PresetFileBuilder().addSynthetic(6).build());
    dialogs.openAnswer = good;
    // The flag is raised beforehand, so a successful import has to lower it; leaving it untouched
    // would fail.
    content.setOpenError(true);
    content.openPresetFile(dialogs);
    EXPECT_FALSE(content.openError());
    ASSERT_EQ(content.ravloContentPatchList().size(), 6);

    // The id of the first slot serves as a witness. An import that replaced the slots by others of
    // the same number would pass the size check but not this one.
    const QUuid firstSlot = content.ravloContentPatchList()[0].id;
    // Forty equal bytes make a file that opens but does not decode, while the missing file fails
    // one step earlier. Both count as an import error.
    const QString junk = writeFile(QStringLiteral("junk.prst"), QByteArray(40, '\x01'));
    const QString missing = path(QStringLiteral("gone.prst"));
    for (const std::optional<QString>& answer :
         {std::optional<QString>(), std::optional<QString>(junk), std::optional<QString>(missing)}) {
        dialogs.openAnswer = answer;
        // Lowered in each round, so the flag read afterwards can only come from this round's
        // import.
        content.setOpenError(false);
        content.openPresetFile(dialogs);
        // A cancel is the user's choice: no alert. A file that cannot be read raises one.
        EXPECT_EQ(content.openError(), answer.has_value()) << (answer ? answer->toStdString() : "cancelled");
        ASSERT_EQ(content.ravloContentPatchList().size(), 6);
        EXPECT_EQ(content.ravloContentPatchList()[0].id, firstSlot) << "a failed import changes nothing";
    }
}

TEST_F(FileExchange, ImportOfAFileWithoutPatchesKeepsTheContentAndRaisesNoAlert)
{
    // This overload takes the location directly and involves no dialog.
    content.openPresetFile(
        writeFile(QStringLiteral("bank.prst"), PresetFileBuilder().addSynthetic(3).build()));
    const QUuid firstSlot = content.ravloContentPatchList()[0].id;
    // Raised so that the import has to take it down again: a file with no patches still decodes,
    // which makes it a readable file and not an open error.
    content.setOpenError(true);
    DiagnosticCapture capture;
    content.openPresetFile(writeFile(QStringLiteral("none.prst"), PresetFileBuilder().build()));
    // The line comes from filling the content and not from reading the file, which shows how far
    // the import got before it stopped.
    EXPECT_EQ(capture.lines(), Lines{"Cannot populate RavloContent with no value"});
    EXPECT_FALSE(content.openError());
    EXPECT_EQ(content.ravloContentPatchList()[0].id, firstSlot);
}

// The label becomes part of the test's name, so it has to be unique in the suite and made of
// letters, digits or underscores.
struct RoundTripCase
{
    const char* label;
    QByteArray bytes;
};

class ExportRoundTrip : public FileExchange, public ::testing::WithParamInterface<RoundTripCase>
{};

// Compares whole files, so header fields, patch blocks, IR blocks, tail byte and checksum must all
// survive the way through the slots. A difference in a single byte fails.
TEST_P(ExportRoundTrip, GivesBackTheImportedBytesExactly)
{
    const QString in = writeFile(QStringLiteral("in.prst"), GetParam().bytes);
    content.openPresetFile(in);
    // Stops here if the import failed, since the export would then run on a content without slots.
    ASSERT_FALSE(content.openError());
    // The export goes to a second name. Writing over in.prst could let an export that did nothing
    // pass.
    dialogs.saveAnswer = path(QStringLiteral("out.prst"));
    content.savePresetFile(dialogs);
    EXPECT_FALSE(content.saveError());
    EXPECT_EQ(readBytes(path(QStringLiteral("out.prst"))), GetParam().bytes);
}

// A patch with an uncommon tag, uncommon separators and a name with letters outside ASCII. The
// reader has to carry these values along rather than reject them or put usual ones in their place.
PatchSpec oddPatch()
{
    PatchSpec patchSpec = PatchSpec::make(QStringLiteral("Grüße"), 21, 0, 5);
    patchSpec.tag = QByteArrayLiteral("mrap");
    patchSpec.sep = 0xEE;
    patchSpec.sep2 = 0x7F;
    return patchSpec;
}

// A full bank of 99, a file with one patch, and a file with unusual fields in header and patch.
// The last one fails as soon as the writer puts in a constant where it should repeat what was
// read; its version even holds bytes that are not plain text.
INSTANTIATE_TEST_SUITE_P(
    Files, ExportRoundTrip,
    ::testing::Values(RoundTripCase{"Bank99", PresetFileBuilder().addSynthetic(99, 64, 128).build()},
                      RoundTripCase{"OnePatch", PresetFileBuilder().addSynthetic(1, 21, 0).build()},
                      RoundTripCase{"OddFields", PresetFileBuilder()
                                                     .fileTag(QByteArrayLiteral("ABCD"))
                                                     .version(QByteArrayLiteral("9.8\xff\x01"))
                                                     .headerSep(0x42)
                                                     .filler(QByteArrayLiteral("0123456789abcdef"))
                                                     .add(oddPatch())
                                                     .addSynthetic(4, 33, 9)
                                                     .build()}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(FileExchange, ExportHeaderComesFromTheFirstSlot)
{
    // All 99 slots start with the 1.0.0 header. Replacing slot 0 alone then makes it possible to
    // tell which slot the written header was taken from.
    content.createNew(filePatch(QStringLiteral("Default"), QByteArrayLiteral("1.0.0")));
    const SPresetFile other = parsed(PresetFileBuilder()
                                         .fileTag(QByteArrayLiteral("WXYZ"))
                                         .version(QByteArrayLiteral("2.0.0"))
                                         .headerSep(0x33)
                                         .filler(QByteArray(16, '\x44'))
                                         .add(PatchSpec::make(QStringLiteral("First"), 30, 12, 3))
                                         .build());
    // Patch and IR block are taken from the same index and joined with the header of their file,
    // which is the combination an export needs.
    content.setPatch(RavloPatch(other.patches[0], other.userIRs[0], other.headerDesc), 0);

    dialogs.saveAnswer = path(QStringLiteral("bank.prst"));
    // No name is passed, so the dialog gets the default suggestion; the place written to is the
    // dialog's answer.
    ASSERT_TRUE(PatchFileHandler::save(content, std::nullopt, dialogs));
    const SPresetFile written = parsed(readBytes(path(QStringLiteral("bank.prst"))));
    EXPECT_EQ(written.headerDesc.tsrp, QByteArrayLiteral("WXYZ"));
    EXPECT_EQ(written.headerDesc.pm0, QByteArrayLiteral("2.0.0"));
    EXPECT_EQ(written.headerDesc.sep, 0x33);
    EXPECT_EQ(written.headerDesc.filler, QByteArray(16, '\x44'));
    // The count follows the slots: the file that lent its header held one patch, yet 99 is
    // written.
    EXPECT_EQ(written.headerDesc.nbpatches, 99);
    EXPECT_EQ(written.patches.size(), 99);
    EXPECT_EQ(written.tailBit, 0xFF);
    EXPECT_EQ(written.patches[0].name, QStringLiteral("First"));
    // Position 98 is the last slot and still holds the patch from createNew, so only the header
    // came from slot 0 and not the other patches.
    EXPECT_EQ(written.patches[98].name, QStringLiteral("Default"));
    EXPECT_TRUE(written.userIRs[0].isPresent());
}

// headerTail goes into the first slot's header, inverse is the content's flag, and written is the
// byte expected in the file.
struct TailCase
{
    const char* label;
    quint8 headerTail;
    bool inverse;
    quint8 written;
};

class ExportTail : public FileExchange, public ::testing::WithParamInterface<TailCase>
{};

TEST_P(ExportTail, WritesTheFirstSlotsTailByteOrItsInverse)
{
    RavloPatch first = filePatch(QStringLiteral("Lead"));
    // Set before createNew, because the slots are filled from this patch and a later change to the
    // local variable would not reach them.
    first.headerData->tailBit = GetParam().headerTail;
    content.createNew(first);
    content.setInverseTailBit(GetParam().inverse);
    dialogs.saveAnswer = path(QStringLiteral("bank.prst"));
    content.savePresetFile(dialogs);
    ASSERT_FALSE(content.saveError());

    const QByteArray bytes = readBytes(path(QStringLiteral("bank.prst")));
    // Guards the index below: the file must be long enough for the tail byte and two checksum
    // bytes.
    ASSERT_GE(bytes.size(), 3);
    // The file ends with the tail byte and then two checksum bytes, so the tail is third from the
    // end. The cast matters where char is signed: 0xA5 would otherwise be read as -91.
    EXPECT_EQ(static_cast<quint8>(bytes[bytes.size() - 3]), GetParam().written);
    // The checksum is worked out again over everything but its own two bytes. Inverting the tail
    // after the sum was taken would leave the old sum and fail here.
    EXPECT_EQ(bytes.right(2), PresetFileBuilder::checksumBytes(bytes.left(bytes.size() - 2)))
        << "the checksum covers the tail byte actually written";
}

// The inverse flips all eight bits: 0xFF becomes 0x00, and 0x5A (0101 1010) becomes 0xA5 (1010
// 0101). The 0x5A cases show that the byte is taken from the header and is not a choice between
// two constants.
INSTANTIATE_TEST_SUITE_P(Cases, ExportTail,
                         ::testing::Values(TailCase{"NormalFromFile", 0xFF, false, 0xFF},
                                           TailCase{"InverseFromFile", 0xFF, true, 0x00},
                                           TailCase{"NormalOther", 0x5A, false, 0x5A},
                                           TailCase{"InverseOther", 0x5A, true, 0xA5}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(FileExchange, InverseTailBitLeavesTheContentsHeadersAlone)
{
    content.createNew(filePatch(QStringLiteral("Lead")));
    content.setInverseTailBit(true);
    dialogs.saveAnswer = path(QStringLiteral("a.prst"));
    content.savePresetFile(dialogs);
    // The second export is the point of the test. If the first had inverted the slot's own header,
    // this one would turn 0x00 back into 0xFF.
    content.savePresetFile(dialogs);
    EXPECT_EQ(content.ravloContentPatchList()[0].patch.headerData->tailBit, 0xFF);
    const QByteArray bytes = readBytes(path(QStringLiteral("a.prst")));
    EXPECT_EQ(static_cast<quint8>(bytes[bytes.size() - 3]), 0x00)
        << "inverted once per export, not cumulatively";
}

TEST_F(FileExchange, ExportOfAnEmptyContentShowsNoDialog)
{
    dialogs.saveAnswer = path(QStringLiteral("out.prst"));
    // Empty means two things here: no slots at all, and slots whose patch has no blocks to write.
    for (bool withSlots : {false, true}) {
        RavloContent c;
        if (withSlots) {
            c.createNew(recordOnly(QStringLiteral("no header")));
        }
        DiagnosticCapture capture;
        c.savePresetFile(dialogs);
        EXPECT_TRUE(c.saveError());
        EXPECT_EQ(capture.lines(), Lines{"Cannot save empty RavloContent"});
    }
    // The refusal comes before the dialog, so the user is not asked for a place that would never
    // be used. The prepared answer therefore stays unused.
    EXPECT_TRUE(dialogs.saveRequests.isEmpty());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("out.prst"))));
}

TEST_F(FileExchange, ExportSuggestsTheLastPathComponent)
{
    content.createNew(filePatch(QStringLiteral("Lead")));
    // An answer without a value stands for a cancelled dialog.
    dialogs.saveAnswer.reset();
    content.savePresetFile(dialogs);
    EXPECT_FALSE(content.saveError()) << "a cancelled export is no failure";
    // save returns false for a cancel as well as for a failure, so its result alone does not tell
    // them apart.
    EXPECT_FALSE(PatchFileHandler::save(content, QStringLiteral("/some/where/mine.prst"), dialogs));
    using Request = std::pair<QString, QString>;
    // Without a name the suggestion is "patches.prst". With one, the folders are dropped:
    // "/some/where/mine.prst" becomes "mine.prst".
    EXPECT_EQ(dialogs.saveRequests,
              (QList<Request>{{QStringLiteral("Save patches list"), QStringLiteral("patches.prst")},
                              {QStringLiteral("Save patches list"), QStringLiteral("mine.prst")}}));
    EXPECT_TRUE(folderEntries().isEmpty());
}

TEST_F(FileExchange, ExportRefusesSlotsWithoutBlocks)
{
    // Starts as a complete patch and loses only its IR record, so the patch list and the IR list
    // come out with different lengths.
    RavloPatch half = filePatch(QStringLiteral("Half"), QByteArrayLiteral("1.2.3"), 4);
    half.userIRData.reset();
    dialogs.saveAnswer = path(QStringLiteral("out.prst"));

    // A slot without any block, and one with a patch block but no IR record: in both the block
    // lists no longer line up with the slots.
    for (const RavloPatch& odd : {recordOnly(QStringLiteral("bare")), half}) {
        RavloContent mixed;
        mixed.createNew(filePatch(QStringLiteral("Lead")));
        // Position 50 is in the middle, so the first slot still has a header and the content does
        // not count as empty. The bare patch leaves 98 blocks in both lists for 99 slots:
        // comparing the lists only with each other would miss it.
        mixed.setPatch(odd, 50);
        DiagnosticCapture capture;
        EXPECT_FALSE(PatchFileHandler::save(mixed, std::nullopt, dialogs));
        EXPECT_EQ(capture.lines(), Lines{"Incoherent presets to be created"});
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("out.prst"))));
    }
}

// target is a plain function pointer, which the lambdas below convert to because they capture
// nothing.
struct FailedWriteCase
{
    const char* label;
    // Prepares the folder and returns the location asked for.
    QString (*target)(const QString& folder);
    bool needsNonRoot;
};

class FailedExport : public FileExchange, public ::testing::WithParamInterface<FailedWriteCase>
{};

TEST_P(FailedExport, LeavesNoFileWhereTheUserAsked)
{
    // The super-user may write to a folder without write permission, so the expected failure would
    // not happen. The skip leaves the test before the folder is changed.
    if (GetParam().needsNonRoot && ::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not stop the super-user";
    }
    // Runs before the listing is taken, because it may itself create an entry that belongs to the
    // starting state.
    const QString target = GetParam().target(dir.path());
    const QStringList before = folderEntries();
    content.createNew(filePatch(QStringLiteral("Lead")));
    dialogs.saveAnswer = target;
    DiagnosticCapture capture;
    content.savePresetFile(dialogs);
    EXPECT_TRUE(content.saveError());
    EXPECT_EQ(capture.lines(), Lines{"File write error"});
    // isFile is false for a folder, so this also holds where the target is a folder, which stays
    // in place.
    EXPECT_FALSE(QFileInfo(target).isFile()) << "no file at " << target.toStdString();
    EXPECT_EQ(folderEntries(), before) << "no temporary file left behind";
    // Gives write permission back so that QTemporaryDir can remove the folder. The checks above do
    // not end the test when they fail, so this line is still reached.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedExport,
    ::testing::Values(FailedWriteCase{"MissingFolder",
                                      [](const QString& folder) { return folder + "/nowhere/out.prst"; },
                                      false},
                      FailedWriteCase{"TargetIsAFolder",
                                      [](const QString& folder) {
                                          // A folder already has the name asked for, so no file
                                          // can take its place.
                                          QDir(folder).mkdir(QStringLiteral("out.prst"));
                                          return folder + "/out.prst";
                                      },
                                      false},
                      FailedWriteCase{"ReadOnlyFolder",
                                      [](const QString& folder) {
                                          // Without the write bit the folder can still be listed
                                          // and entered, but no file can be created in it, neither
                                          // the target nor a temporary one.
                                          QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
                                          return folder + "/out.prst";
                                      },
                                      true}),
    [](const auto& info) { return std::string(info.param.label); });

// There is no label here and no name function below, so the tests are simply numbered.
struct SuggestionCase
{
    QString name;
    QString suggested;
};

class OnePatchSuggestion : public FileExchange, public ::testing::WithParamInterface<SuggestionCase>
{};

TEST_P(OnePatchSuggestion, IsTheLastPathComponentOfTheNameWithExtension)
{
    RavloPatch patch = filePatch(QStringLiteral("x"));
    // The name is set on the patch itself after it was built, and the suggestion has to follow
    // this value.
    patch.name = GetParam().name;
    // No answer is prepared and nothing is saved; the test is about the suggestion the dialog
    // received.
    EXPECT_FALSE(PatchFileHandler::save(patch, dialogs));
    using Request = std::pair<QString, QString>;
    EXPECT_EQ(dialogs.saveRequests, (QList<Request>{{QStringLiteral("Save patch"), GetParam().suggested}}));
}

// A slash in a patch name acts as a path separator, so "Lead/Solo" suggests "Solo.prst". Spaces
// stay, and an unnamed patch leaves just the extension.
INSTANTIATE_TEST_SUITE_P(
    Names, OnePatchSuggestion,
    ::testing::Values(SuggestionCase{QStringLiteral("Clean"), QStringLiteral("Clean.prst")},
                      SuggestionCase{QStringLiteral("Lead/Solo"), QStringLiteral("Solo.prst")},
                      SuggestionCase{QStringLiteral("a/b/c d"), QStringLiteral("c d.prst")},
                      SuggestionCase{QString(), QStringLiteral(".prst")}));

TEST_F(FileExchange, OnePatchExportWritesAOnePatchFileUnderTheFilesHeader)
{
    const SPresetFile bank = parsed(PresetFileBuilder()
                                        .fileTag(QByteArrayLiteral("BANK"))
                                        .version(QByteArrayLiteral("3.1.4"))
                                        .headerSep(0x21)
                                        .addSynthetic(99, 40, 60)
                                        .build());
    const RavloPatch patch(bank.patches[6], bank.userIRs[6], bank.headerDesc);
    // Makes sure the patch really comes from a position other than 0; otherwise the check for
    // position 0 below would prove nothing.
    ASSERT_EQ(patch.patchData->pos, 6);
    dialogs.saveAnswer = path(QStringLiteral("one.prst"));
    ASSERT_TRUE(PatchFileHandler::save(patch, dialogs));

    const SPresetFile written = parsed(readBytes(path(QStringLiteral("one.prst"))));
    // The header was read from a file of 99 patches, so the count must be written anew.
    EXPECT_EQ(written.headerDesc.nbpatches, 1);
    EXPECT_EQ(written.headerDesc.tsrp, QByteArrayLiteral("BANK"));
    EXPECT_EQ(written.headerDesc.pm0, QByteArrayLiteral("3.1.4"));
    EXPECT_EQ(written.headerDesc.sep, 0x21);
    EXPECT_EQ(written.headerDesc.filler, bank.headerDesc.filler);
    ASSERT_EQ(written.patches.size(), 1);
    // The seventh patch of the bank becomes the first of its own file, so its position changes
    // from 6 to 0 while its data stays the same.
    EXPECT_EQ(written.patches[0].pos, 0);
    EXPECT_EQ(written.patches[0].data, bank.patches[6].data);
    // The first four bytes of the IR block are left out of the comparison, so they may differ
    // between the two files.
    EXPECT_EQ(written.userIRs[0].data.mid(4), bank.userIRs[6].data.mid(4));
    EXPECT_EQ(written.tailBit, 0xFF);
}

TEST_F(FileExchange, OnePatchExportNeedsEveryRecord)
{
    dialogs.saveAnswer = path(QStringLiteral("one.prst"));
    const RavloPatch full = filePatch(QStringLiteral("Lead"));
    for (int missing = 0; missing < 3; ++missing) {
        // Starts again from the complete patch, so exactly one record is absent in each round.
        RavloPatch patch = full;
        if (missing == 0) {
            patch.headerData.reset();
        } else if (missing == 1) {
            patch.patchData.reset();
        } else {
            patch.userIRData.reset();
        }
        DiagnosticCapture capture;
        EXPECT_FALSE(PatchFileHandler::save(patch, dialogs));
        EXPECT_EQ(capture.lines(), Lines{"Cannot save empty RavloPatch"});

        // Cleared so that the second overload is judged on its own output.
        capture.clear();
        // Given a location, the same refusal returns false without a line, whereas the overload
        // with dialogs reports it.
        EXPECT_FALSE(PatchFileHandler::save(patch, path(QStringLiteral("quiet.prst"))));
        EXPECT_TRUE(capture.lines().empty()) << "the library's own writes fail quietly";
    }
    EXPECT_TRUE(dialogs.saveRequests.isEmpty());
    EXPECT_TRUE(folderEntries().isEmpty());
}

TEST_F(FileExchange, WritingAPatchToAGivenPlaceKeepsItsOwnHeader)
{
    const SPresetFile bank =
        parsed(PresetFileBuilder().version(QByteArrayLiteral("1.2.3")).addSynthetic(3).build());
    RavloPatch patch(bank.patches[0], bank.userIRs[0], bank.headerDesc);
    // A value other than the usual 0xFF, so a writer that set the tail byte itself would be
    // noticed.
    patch.headerData->tailBit = 0x11;
    const QString target = path(QStringLiteral("lib-Patch 1.1.prst"));
    ASSERT_TRUE(PatchFileHandler::save(patch, target));

    const QByteArray bytes = readBytes(target);
    const SPresetFile written = parsed(bytes);
    EXPECT_EQ(written.headerDesc.nbpatches, 1) << "the writer writes the real count";
    EXPECT_EQ(written.headerDesc.pm0, bank.headerDesc.pm0);
    EXPECT_EQ(written.tailBit, 0x11) << "the header is handed over unchanged, its tail byte included";
    // A patch built from the written file gets the same id, although the count went from 3 to 1
    // and the tail byte was changed after the first id was made. Neither may enter the id.
    EXPECT_EQ(RavloPatch(written.patches[0], written.userIRs[0], written.headerDesc).id, patch.id);

    DiagnosticCapture capture;
    // The patch is complete here and the folder is missing. Unlike an absent record, a failed
    // write is reported by this overload too.
    EXPECT_FALSE(PatchFileHandler::save(patch, path(QStringLiteral("no/such/place.prst"))));
    EXPECT_EQ(capture.lines(), Lines{"File write error"});
}

TEST_F(FileExchange, AnExportAfterAnEditWritesTheEditedName)
{
    content.openPresetFile(writeFile(QStringLiteral("in.prst"), PresetFileBuilder().addSynthetic(3).build()));
    RavloPatch edited = content.ravloContentPatchList()[1].patch;
    edited.name = QStringLiteral("Renamed Lead");
    // Finds the slot through the patch's id, which the edited copy still has, and brings the new
    // name into the block that the export writes.
    content.propagateChangedPatch(edited);
    dialogs.saveAnswer = path(QStringLiteral("out.prst"));
    content.savePresetFile(dialogs);
    const SPresetFile written = parsed(readBytes(path(QStringLiteral("out.prst"))));
    ASSERT_EQ(written.patches.size(), 3);
    EXPECT_EQ(written.patches[1].name, QStringLiteral("Renamed Lead"));
    // The neighbour keeps its name, so the edit reached just the one slot.
    EXPECT_EQ(written.patches[0].name, QStringLiteral("Patch 1"));
}

} // namespace
