// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliTestFixture.h"
#include "format/SPresetFile.h"
#include "library/LibraryDocument.h"
#include "storage/owner/LibraryLock.h"

#include <QDir>
#include <QFile>
#include <nlohmann/json.hpp>

namespace {

// Runs the tool's collection commands end to end: grouping patches, listing them, writing a
// collection as a bank, refusing bad requests and reporting a damaged document. SetUp imports a
// bank of five patches and keeps their ids, which the tests index, so it has to succeed first.
// Tests go through tool, which points the command at the library's directory, and judge the exit
// code, the printed text and the bytes of ravlolibrary.json. setDefault and editDocument bypass
// the tool and rewrite that document between commands. Where a test needs the library to be in
// use, it holds a LibraryLock itself.
class LibraryCollections : public CliTest
{
protected:
    // Names the directory without creating it; the import in SetUp brings it into being.
    QString library() const { return path(QStringLiteral("library")); }
    QStringList ids; // the bank's patches, in order, as text

    // Fills the library through the tool's own import, and works out the ids here from the same
    // bank bytes, so that the tests can name patches without parsing a listing.
    void SetUp() override
    {
        CliTest::SetUp();
        PresetFileBuilder builder;
        for (int i = 0; i < 5; ++i) {
            // Name and last number both change with i, from "Sound 0" with 10 to "Sound 4" with
            // 14, so that the five patches differ from one another.
            builder.add(PatchSpec::make(QStringLiteral("Sound %1").arg(i), 40, 0, 10 + unsigned(i)));
        }
        const QByteArray bank = builder.build();
        const auto parsed = SPresetFile::fromData(bank);
        ASSERT_TRUE(parsed);
        for (qsizetype i = 0; i < parsed->patches.size(); ++i) {
            // The id is read from a RavloPatch built from the patch, its user IR and the bank's
            // header. The order of ids follows the slots, so ids[3] belongs to "Sound 3".
            ids << QString::number(RavloPatch(parsed->patches[i], parsed->userIRs[i], parsed->headerDesc).id);
        }
        const CliResult imported = tool({QStringLiteral("import"), write(QStringLiteral("bank.prst"), bank)});
        ASSERT_EQ(imported.exitCode, 0) << imported.describe().toStdString();
    }

    // Puts "library" before the arguments and the --library option after them, so callers pass the
    // action and its own arguments alone.
    CliResult tool(const QStringList& arguments)
    {
        return runCli(QStringList{QStringLiteral("library")} + arguments +
                      QStringList{QStringLiteral("--library"), library()});
    }
    // The library's default patch, set in its document as the window would.
    void setDefault(const QString& id)
    {
        // The helper returns void because gtest's ASSERT macros need that; a failed one leaves
        // this helper, not the test that called it.
        QFile file(QDir(library()).filePath(QStringLiteral("ravlolibrary.json")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        auto document = LibraryDocument::read(file.readAll());
        // The same QFile is opened again for writing below, and open fails on a file that is still
        // open.
        file.close();
        ASSERT_TRUE(document);
        // The id arrives as decimal text like the entries of ids; toULongLong gives 0 for text
        // that is no number.
        document->defaultPatch = id.toULongLong();
        // The old text is cut off first, so a shorter document leaves no tail of the longer one.
        // The file is closed when it goes out of scope, before the next command runs.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(document->toJsonText()), document->toJsonText().size());
    }
};

TEST_F(LibraryCollections, AddingMakesTheCollectionAndTheListingsFollowItsOrder)
{
    // ids[3] is given twice on purpose: a collection may hold a patch more than once, and both the
    // count and the order must keep the repeat.
    const CliResult added = tool(
        {QStringLiteral("collection"), QStringLiteral("add"), QStringLiteral("Gig"), ids[3], ids[1], ids[3]});
    ASSERT_EQ(added.exitCode, 0) << added.describe().toStdString();
    EXPECT_EQ(linesOf(added.out), QStringList{QStringLiteral("Added 3 patches to Gig (3 now)")});

    const CliResult listed = tool({QStringLiteral("collections")});
    ASSERT_EQ(listed.exitCode, 0) << listed.describe().toStdString();
    const QStringList lines = linesOf(listed.out);
    // One row for the one collection, then the closing summary line.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("  3  Gig"))) << lines[0].toStdString();
    EXPECT_EQ(lines[1], QStringLiteral("1 collection in ") + library());

    const CliResult json = tool({QStringLiteral("collections"), QStringLiteral("--json")});
    const auto object = nlohmann::json::parse(json.out.toStdString());
    const auto& members = object.at("collections").at(0).at("patches");
    ASSERT_EQ(members.size(), 3u);
    // The ids use the full width of an unsigned 64-bit number, so the value is read as quint64;
    // passing through a double could round it.
    EXPECT_EQ(members.at(0).get<quint64>(), ids[3].toULongLong()) << "exact 64-bit ids";

    // The collection was made as "Gig" and is asked for as "gig": the lookup ignores case.
    const CliResult inOrder =
        tool({QStringLiteral("list"), QStringLiteral("--collection"), QStringLiteral("gig")});
    ASSERT_EQ(inOrder.exitCode, 0) << inOrder.describe().toStdString();
    const QStringList rows = linesOf(inOrder.out);
    // Three member rows and the summary line. The repeated patch gets a row at each of its places,
    // so the listing has more rows than the collection has distinct patches.
    ASSERT_EQ(rows.size(), 4);
    EXPECT_TRUE(rows[0].startsWith(ids[3]) && rows[1].startsWith(ids[1]) && rows[2].startsWith(ids[3]))
        << inOrder.describe().toStdString();

    // Naming ids[3] once takes out one of its two copies, which is why the count goes from 3 to 2
    // and not to 1.
    const CliResult removed =
        tool({QStringLiteral("collection"), QStringLiteral("remove"), QStringLiteral("Gig"), ids[3]});
    ASSERT_EQ(removed.exitCode, 0) << removed.describe().toStdString();
    EXPECT_EQ(linesOf(removed.out), QStringList{QStringLiteral("Removed 1 patch from Gig (2 now)")});
}

TEST_F(LibraryCollections, RefusalsChangeNothing)
{
    // One member is enough to give the refusals an existing collection to aim at. No default patch
    // is set, which the bank cases below depend on.
    const CliResult made =
        tool({QStringLiteral("collection"), QStringLiteral("add"), QStringLiteral("Gig"), ids[0]});
    ASSERT_EQ(made.exitCode, 0);
    const auto before = readBytes(QDir(library()).filePath(QStringLiteral("ravlolibrary.json")));
    // Exit code 1 stands for a well-formed request that the library cannot satisfy, such as an
    // unknown id or collection; 2 stands for a command line that is wrong in itself, such as "x"
    // for an id, the action "move" or "soon" for a wait.
    const struct
    {
        QStringList arguments;
        int exit;
    } cases[] = {
        {{QStringLiteral("collection"), QStringLiteral("add"), QStringLiteral("Gig"),
          QStringLiteral("12345")},
         1},
        {{QStringLiteral("collection"), QStringLiteral("remove"), QStringLiteral("Gig"), ids[2]}, 1},
        {{QStringLiteral("collection"), QStringLiteral("remove"), QStringLiteral("Nope"), ids[0]}, 1},
        {{QStringLiteral("collection"), QStringLiteral("add"), QStringLiteral("Gig"), QStringLiteral("x")},
         2},
        {{QStringLiteral("collection"), QStringLiteral("move"), QStringLiteral("Gig"), ids[0]}, 2},
        {{QStringLiteral("list"), QStringLiteral("--collection"), QStringLiteral("Nope")}, 1},
        {{QStringLiteral("bank"), QStringLiteral("--collection"), QStringLiteral("Nope"), path("o.prst")}, 1},
        {{QStringLiteral("bank"), QStringLiteral("--collection"), QStringLiteral("Gig"), path("o.prst")}, 1},
        // A filler the library does not hold, or given to another action, or no number.
        {{QStringLiteral("bank"), QStringLiteral("--collection"), QStringLiteral("Gig"),
          QStringLiteral("--default"), QStringLiteral("12345"), path("o.prst")},
         1},
        {{QStringLiteral("collections"), QStringLiteral("--default"), ids[0]}, 2},
        {{QStringLiteral("collections"), QStringLiteral("--wait"), QStringLiteral("5")}, 2},
        {{QStringLiteral("collection"), QStringLiteral("add"), QStringLiteral("Gig"), ids[1],
          QStringLiteral("--wait"), QStringLiteral("soon")},
         2},
        {{QStringLiteral("bank"), QStringLiteral("--collection"), QStringLiteral("Gig"),
          QStringLiteral("--default"), QStringLiteral("first"), path("o.prst")},
         2},
    };
    // The cases share one library and one output path, so a change let through by an earlier one
    // would still show in the checks after the loop.
    for (const auto& c : cases) {
        const CliResult run = tool(c.arguments);
        EXPECT_EQ(run.exitCode, c.exit) << c.arguments.join(' ').toStdString() << "\n"
                                        << run.describe().toStdString();
    }
    // Comparing bytes rather than parsed content also catches a refusal that saves an equal
    // document again in another form.
    EXPECT_EQ(readBytes(QDir(library()).filePath(QStringLiteral("ravlolibrary.json"))), before);
    EXPECT_FALSE(QFile::exists(path("o.prst"))) << "no default patch: no bank written";
}

TEST_F(LibraryCollections, TheBankHoldsTheCollectionFromTheFirstSlotAndTheDefaultPatchAfter)
{
    ASSERT_EQ(
        tool({QStringLiteral("collection"), QStringLiteral("add"), QStringLiteral("Set"), ids[4], ids[2]})
            .exitCode,
        0);
    // The default is set after the collection is made and before the bank is written, as the bank
    // command takes it from the document.
    setDefault(ids[0]);
    const QString out = path(QStringLiteral("set.prst"));
    const CliResult made =
        tool({QStringLiteral("bank"), QStringLiteral("--collection"), QStringLiteral("Set"), out});
    ASSERT_EQ(made.exitCode, 0) << made.describe().toStdString();
    const auto bytes = readBytes(out);
    ASSERT_TRUE(bytes);
    const auto bank = SPresetFile::fromData(*bytes);
    ASSERT_TRUE(bank);
    // A bank is written with 99 slots however short the collection is: two members here, then 97
    // slots of filler.
    ASSERT_EQ(bank->patches.size(), 99);
    // Works out a slot's id in the same way as SetUp, so the results compare directly with ids.
    const auto idOf = [&](int slot) {
        return QString::number(RavloPatch(bank->patches[slot], bank->userIRs[slot], bank->headerDesc).id);
    };
    EXPECT_EQ(idOf(0), ids[4]);
    EXPECT_EQ(idOf(1), ids[2]);
    for (int slot = 2; slot < 99; ++slot) {
        // ASSERT rather than EXPECT stops at the first wrong slot instead of reporting up to 97 of
        // them.
        ASSERT_EQ(idOf(slot), ids[0]) << slot;
    }
    EXPECT_EQ(runCli({QStringLiteral("verify"), out}).exitCode, 0);

    // Another patch named for the other slots fills them instead of the default patch.
    const CliResult filled = tool({QStringLiteral("bank"), QStringLiteral("--collection"),
                                   QStringLiteral("Set"), QStringLiteral("--default"), ids[3], out});
    // The output path is the one used before, so an existing bank is replaced. The document still
    // names ids[0] as its default, which shows that --default takes precedence over it.
    ASSERT_EQ(filled.exitCode, 0) << filled.describe().toStdString();
    const auto refilled = SPresetFile::fromData(*readBytes(out));
    ASSERT_TRUE(refilled);
    const auto refilledId = [&](int slot) {
        return QString::number(
            RavloPatch(refilled->patches[slot], refilled->userIRs[slot], refilled->headerDesc).id);
    };
    EXPECT_EQ(refilledId(0), ids[4]);
    EXPECT_EQ(refilledId(1), ids[2]);
    EXPECT_EQ(refilledId(2), ids[3]);
    // Slots 2 and 98 are the two ends of the filler range, counted from 0.
    EXPECT_EQ(refilledId(98), ids[3]);
}

TEST_F(LibraryCollections, ALibraryAnotherProgramHoldsIsNotChanged)
{
    const auto before = readBytes(QDir(library()).filePath(QStringLiteral("ravlolibrary.json")));
    // The lock is held by this object until the test ends, so the three commands below all meet a
    // library in use.
    LibraryLock holder(library());
    ASSERT_EQ(holder.tryLock(), LibraryLock::State::Held);
    const CliResult refused =
        tool({QStringLiteral("collection"), QStringLiteral("add"), QStringLiteral("Gig"), ids[0]});
    EXPECT_EQ(refused.exitCode, 1) << refused.describe().toStdString();
    EXPECT_TRUE(refused.err.contains("is in use by another program")) << refused.describe().toStdString();
    // A wait of 0.2 is accepted as a number and runs out while the lock is still held, so the
    // outcome is the same refusal with exit code 1, not the usage error 2 that "soon" gets.
    const CliResult bounded =
        tool({QStringLiteral("collection"), QStringLiteral("add"), QStringLiteral("Gig"), ids[0],
              QStringLiteral("--wait"), QStringLiteral("0.2")});
    EXPECT_EQ(bounded.exitCode, 1) << bounded.describe().toStdString();
    EXPECT_TRUE(bounded.err.contains("is in use by another program")) << bounded.describe().toStdString();
    EXPECT_EQ(readBytes(QDir(library()).filePath(QStringLiteral("ravlolibrary.json"))), before);
    // The lock keeps out changes, while a listing still succeeds beside it.
    EXPECT_EQ(tool({QStringLiteral("collections")}).exitCode, 0) << "reading needs no lock";
}

// A change too large for one message to a window is made here when nobody holds the library, and
// refused whole (never sent in parts) when another program does.
TEST_F(LibraryCollections, AChangeTooLargeToHandOverIsMadeHereOrRefusedWhole)
{
    // Repeating one id is enough to make the request large, since collections keep repeats; the
    // five imported patches suffice.
    const QStringList many(30000, ids[2]);
    const CliResult added =
        tool(QStringList{QStringLiteral("collection"), QStringLiteral("add"), QStringLiteral("Long")} + many);
    ASSERT_EQ(added.exitCode, 0) << added.describe().toStdString();
    EXPECT_EQ(linesOf(added.out), QStringList{QStringLiteral("Added 30000 patches to Long (30000 now)")});

    const auto before = readBytes(QDir(library()).filePath(QStringLiteral("ravlolibrary.json")));
    // The lock is taken only now: the add above needed the library free, and the removal below
    // needs it held.
    LibraryLock holder(library());
    ASSERT_EQ(holder.tryLock(), LibraryLock::State::Held);
    const CliResult refused = tool(
        QStringList{QStringLiteral("collection"), QStringLiteral("remove"), QStringLiteral("Long")} + many);
    EXPECT_EQ(refused.exitCode, 1) << refused.describe().toStdString();
    // The message differs from the plain "in use" refusal, so the test can tell that size was the
    // reason.
    EXPECT_TRUE(refused.err.contains("too many patch ids to hand to the program that holds the library"))
        << refused.describe().toStdString();
    // Unchanged bytes show that not even a first portion of the 30000 removals was applied.
    EXPECT_EQ(readBytes(QDir(library()).filePath(QStringLiteral("ravlolibrary.json"))), before);
}

} // namespace

namespace {

// Adds raw editing of the document to the collection fixture, for states that the tool's commands
// are not expected to produce.
class CollectionsChecked : public LibraryCollections
{
protected:
    // The library's document as JSON, changed by `change` and written back as another program
    // (or a hand edit) would leave it.
    void editDocument(const std::function<void(nlohmann::json&)>& change)
    {
        // Works on plain JSON instead of LibraryDocument, so that malformed values can be written
        // as they are.
        QFile file(QDir(library()).filePath(QStringLiteral("ravlolibrary.json")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        nlohmann::json document = nlohmann::json::parse(file.readAll().toStdString());
        file.close();
        change(document);
        const QByteArray text = QByteArray::fromStdString(document.dump());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(text), text.size());
    }
};

TEST_F(CollectionsChecked, ListCheckNamesWhatIsWrongWithTheCollectionsAndTheirDeleteRecords)
{
    // One way of altering the document, with the part of the message that list --check must then
    // print.
    struct Case
    {
        const char* what;
        std::function<void(nlohmann::json&)> change;
        const char* told; // nullptr: nothing wrong
    };
    // The records are judged one by one: of the three in the unreadable case, the first lacks a
    // time and the second an id, hence "2 of". In the last case "gig " counts as the same name as
    // "Gig", so neither case nor the trailing space tells collections apart.
    const Case cases[] = {
        {"a collection and a delete record of another",
         [](nlohmann::json& d) {
             d["deletedCollections"] = nlohmann::json::array({{{"id", 77}, {"time", 5.0}}});
         },
         nullptr},
        {"a collection also recorded as deleted",
         [](nlohmann::json& d) {
             d["deletedCollections"] =
                 nlohmann::json::array({{{"id", d.at("collections").at(0).at("id")}, {"time", 5.0}}});
         },
         "collection \u201cGig\u201d is also recorded as deleted"},
        {"delete records without an id or a time",
         [](nlohmann::json& d) {
             d["deletedCollections"] =
                 nlohmann::json::array({{{"id", 77}}, {{"time", 5.0}}, {{"id", 78}, {"time", 1.0}}});
         },
         "2 of the collections' delete records cannot be read"},
        {"delete records that are no list", [](nlohmann::json& d) { d["deletedCollections"] = "gone"; },
         "are not a list"},
        {"a member that names no patch",
         [](nlohmann::json& d) { d["collections"][0]["patches"].push_back(12345); },
         "collection \u201cGig\u201d names 1 patch(es) that are not in the library"},
        {"two collections of one name",
         [](nlohmann::json& d) {
             nlohmann::json other = d["collections"][0];
             other["id"] = 99;
             other["name"] = "gig ";
             d["collections"].push_back(other);
         },
         "have one name"},
    };
    for (const Case& c : cases) {
        // Gig is added anew for each case because the clean-up below erases all collections. After
        // the first case, which skips the clean-up, this call extends the existing Gig to four
        // members; the second case replaces the delete records, so it does not depend on that.
        const CliResult added = tool(
            {QStringLiteral("collection"), QStringLiteral("add"), QStringLiteral("Gig"), ids[0], ids[2]});
        ASSERT_EQ(added.exitCode, 0) << added.describe().toStdString();
        editDocument(c.change);
        const CliResult checked = tool({QStringLiteral("list"), QStringLiteral("--check")});
        if (!c.told) {
            EXPECT_EQ(checked.exitCode, 0) << c.what << ": " << checked.describe().toStdString();
            continue;
        }
        EXPECT_EQ(checked.exitCode, 1) << c.what << ": " << checked.describe().toStdString();
        // The check's findings go to the error output, and the texts hold curly quotes, so both
        // sides are decoded as UTF-8 before comparing.
        EXPECT_TRUE(QString::fromUtf8(checked.err).contains(QString::fromUtf8(c.told)))
            << c.what << ": " << checked.err.toStdString();
        // Put right for the next case.
        editDocument([](nlohmann::json& d) {
            // Erasing a key that is absent does nothing, so one clean-up serves the cases that
            // never wrote delete records.
            d.erase("deletedCollections");
            d.erase("collections");
        });
    }
}

} // namespace
