// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliTestFixture.h"
#include "format/SPresetFile.h"
#include "library/RavloPatch.h"
#include "support/PresetFileBuilder.h"

#include <QDir>
#include <nlohmann/json.hpp>

namespace {

// Runs the tool's duplicates command on a library on disk and compares its text, its JSON and its
// exit codes with what five known patches must give. SetUp builds a bank, works out the patch ids
// by parsing those same bytes, then imports the bank through the tool, so each test starts from
// its own filled library. The tests pick ids by bank position: 0, 2 and 3 are the Lead family, 1
// and 4 belong to no group. The exit code test leaves that library aside and uses an empty, a
// damaged and an absent directory instead.
class LibraryDuplicates : public CliTest
{
protected:
    QString library() const { return path(QStringLiteral("library")); }
    QList<PatchId> ids; // of the bank's patches, in order

    // A library of five: "Lead" and "Lead copy" sound the same, "Lead edit" differs from them in
    // one of 100 parameter bytes, "Clean" and "Other" stand alone.
    void SetUp() override
    {
        CliTest::SetUp();
        const PatchSpec lead = PatchSpec::make(QStringLiteral("Lead"), 100, 0, 1);
        PatchSpec copy = lead;
        // Just the name changes, so the copy must still count as an exact duplicate although it
        // has an id of its own.
        copy.nameField = QByteArrayLiteral("Lead copy");
        PatchSpec edit = lead;
        edit.nameField = QByteArrayLiteral("Lead edit");
        // XOR with a mask that is not zero changes the byte whatever value the seed gave it, so
        // the difference is one byte in 100.
        edit.params[40] = static_cast<char>(edit.params[40] ^ 0x7F);
        const QByteArray bank = PresetFileBuilder()
                                    .add(lead)
                                    .add(PatchSpec::make(QStringLiteral("Clean"), 100, 0, 2))
                                    .add(copy)
                                    .add(edit)
                                    .add(PatchSpec::make(QStringLiteral("Other"), 60, 20, 3))
                                    .build();
        const auto parsed = SPresetFile::fromData(bank);
        ASSERT_TRUE(parsed);
        // The lists run in parallel: index i must pick the patch and its user IR from the same
        // slot, or the id would not match the imported one.
        for (qsizetype i = 0; i < parsed->patches.size(); ++i) {
            ids.append(RavloPatch(parsed->patches[i], parsed->userIRs[i], parsed->headerDesc).id);
        }
        const CliResult imported =
            runCli({QStringLiteral("library"), QStringLiteral("import"), QStringLiteral("--library"),
                    library(), write(QStringLiteral("bank.prst"), bank)});
        ASSERT_EQ(imported.exitCode, 0) << imported.describe().toStdString();
    }

    CliResult duplicates(const QStringList& options)
    {
        return runCli(QStringList{QStringLiteral("library"), QStringLiteral("duplicates"),
                                  QStringLiteral("--library"), library()} +
                      options);
    }
};

TEST_F(LibraryDuplicates, PrintsOneBlockPerGroup)
{
    // Each table row is the whole output. The empty QString is the blank line that ends a block
    // before the summary. At 1 % the exact pair and the edit join in one near group instead of
    // being listed twice, and the edit ends in 1 because 1 of its 100 bytes differs.
    const struct
    {
        const char* what;
        QStringList options;
        QStringList lines;
    } cases[] = {
        {"identical sounds only",
         {},
         {QStringLiteral("exact: 2 patches"), QStringLiteral("  %1  Lead  0").arg(ids[0]),
          QStringLiteral("  %1  Lead copy  0").arg(ids[2]), QString(),
          QStringLiteral("1 group in %1").arg(library())}},
        {"near at 1 %",
         {QStringLiteral("--near"), QStringLiteral("1")},
         {QStringLiteral("near: 3 patches"), QStringLiteral("  %1  Lead  0").arg(ids[0]),
          QStringLiteral("  %1  Lead copy  0").arg(ids[2]), QStringLiteral("  %1  Lead edit  1").arg(ids[3]),
          QString(), QStringLiteral("1 group in %1").arg(library())}},
    };
    for (const auto& c : cases) {
        const CliResult result = duplicates(c.options);
        ASSERT_EQ(result.exitCode, 0) << c.what << result.describe().toStdString();
        EXPECT_EQ(linesOf(result.out), c.lines) << c.what;
    }
}

TEST_F(LibraryDuplicates, JsonCarriesExactIds)
{
    const CliResult result =
        duplicates({QStringLiteral("--near"), QStringLiteral("2"), QStringLiteral("--json")});
    ASSERT_EQ(result.exitCode, 0) << result.describe().toStdString();
    const nlohmann::json document = nlohmann::json::parse(result.out.toStdString());
    // The nested braces make an object whose "groups" is an array of one object. Ids are compared
    // in array order, which is bank order here: 0, 2, 3.
    const nlohmann::json expected = {
        {"groups", {{{"kind", "near"}, {"ids", {ids[0], ids[2], ids[3]}}}}},
    };
    EXPECT_EQ(document, expected);
    // The JSON library compares a float with an integer as doubles, so a rounded id could pass the
    // check above. Read as 64 bits, it could not: 2^53 + 1 stored as a double comes back as 2^53.
    EXPECT_EQ(document["groups"][0]["ids"][0].get<std::uint64_t>(), ids[0]);

    const CliResult exact = duplicates({QStringLiteral("--json")});
    ASSERT_EQ(exact.exitCode, 0) << exact.describe().toStdString();
    // The extra parentheses keep the macro from splitting its argument at the commas, which braces
    // do not prevent. Without --near the edit drops out and the pair is of kind "exact".
    EXPECT_EQ(nlohmann::json::parse(exact.out.toStdString()),
              (nlohmann::json{{"groups", {{{"kind", "exact"}, {"ids", {ids[0], ids[2]}}}}}}));
}

TEST_F(LibraryDuplicates, ExitCodes)
{
    const QString empty = path(QStringLiteral("empty"));
    ASSERT_TRUE(QDir().mkpath(empty));
    const QString damaged = path(QStringLiteral("damaged"));
    ASSERT_TRUE(QDir().mkpath(damaged));
    write(QStringLiteral("damaged/ravlolibrary.json"), QByteArrayLiteral("{ not json"));
    // Exit 2 stands for arguments that are refused, 1 for a library that cannot be used, 0 for
    // success even when nothing is found. The rows with a bad P name the empty library, which
    // works in the first row, so P alone can be the cause.
    const struct
    {
        const char* what;
        QStringList arguments;
        int exit;
    } cases[] = {
        {"a library without groups", {QStringLiteral("--library"), empty}, 0},
        {"P of 0", {QStringLiteral("--near"), QStringLiteral("0"), QStringLiteral("--library"), empty}, 2},
        {"P of 21", {QStringLiteral("--near"), QStringLiteral("21"), QStringLiteral("--library"), empty}, 2},
        {"P not a number",
         {QStringLiteral("--near"), QStringLiteral("two"), QStringLiteral("--library"), empty},
         2},
        {"a file given", {QStringLiteral("--library"), empty, QStringLiteral("bank.prst")}, 2},
        {"no library directory", {QStringLiteral("--library"), path(QStringLiteral("missing"))}, 1},
        {"a document that cannot be read", {QStringLiteral("--library"), damaged}, 1},
    };
    for (const auto& c : cases) {
        const CliResult result =
            runCli(QStringList{QStringLiteral("library"), QStringLiteral("duplicates")} + c.arguments);
        EXPECT_EQ(result.exitCode, c.exit) << c.what << "\n" << result.describe().toStdString();
        if (c.exit != 0) {
            EXPECT_TRUE(result.out.isEmpty()) << c.what;
        }
    }
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("missing")))) << "nothing is created";
    EXPECT_EQ(linesOf(runCli({QStringLiteral("library"), QStringLiteral("duplicates"),
                              QStringLiteral("--library"), empty})
                          .out),
              QStringList{QStringLiteral("0 groups in %1").arg(empty)});
}

} // namespace
