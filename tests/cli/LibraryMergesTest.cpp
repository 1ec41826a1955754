// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliTestFixture.h"
#include "storage/LocalFileSystem.h"
#include "storage/mergelog/MergeLog.h"

#include <QDir>
#include <nlohmann/json.hpp>

namespace {

// Writes merge reports into a library's log directly through MergeLog, then runs the tool's merges
// command and compares what it prints, as text and as JSON. Both tests share one library path that
// nothing creates for them, so a test has to make the folder itself before it can expect a
// listing.
class LibraryMerges : public CliTest
{
protected:
    QString library() const { return path(QStringLiteral("library")); }
    CliResult tool(const QStringList& arguments)
    {
        return runCli(QStringList{QStringLiteral("library")} + arguments +
                      QStringList{QStringLiteral("--library"), library()});
    }
};

// The merges the window kept, as the tool prints them: newest first, each lost value on a line of
// its own with both values, whose it was and when it was made.
TEST_F(LibraryMerges, ListsTheKeptMergesNewestFirstWithEveryValueThatLost)
{
    ASSERT_TRUE(QDir().mkpath(library()));
    // An existing folder without any log is a valid case: the tool lists zero merges and exits
    // with 0.
    const CliResult none = tool({QStringLiteral("merges")});
    ASSERT_EQ(none.exitCode, 0) << none.describe().toStdString();
    EXPECT_EQ(linesOf(none.out), QStringList{QStringLiteral("0 merges in %1").arg(library())});

    QDateTime now = QDateTime(QDate(2027, 1, 3), QTime(10, 0), Qt::UTC);
    // The clock moves on by 60 seconds before it answers. From 10:00 the first record is stamped
    // 10:01 and the second 10:02, which makes both the order and the printed times predictable.
    MergeLog log(LocalFileSystem::shared(), library(), [&now] { return now = now.addSecs(60); });
    LibraryMergeReport first;
    first.added = 15;
    ASSERT_TRUE(log.record(first));
    LibraryMergeReport second;
    second.renamed = 1;
    RavloPatch made;
    // setDateTime() turns the time into the form a patch stores, which the conflict below takes
    // over from made.date.
    made.setDateTime(QDateTime(QDate(2027, 1, 3), QTime(9, 58), Qt::UTC));
    // Our name "Lead" lost to "Lead elsewhere" from the other side, for patch 42.
    second.conflicts.append(LibraryMergeConflict{LibraryMergeConflict::Kind::field, PatchId(42),
                                                 QStringLiteral("Lead elsewhere"), QStringLiteral("name"),
                                                 QStringLiteral("Lead"), QStringLiteral("Lead elsewhere"),
                                                 MergeSide::ours, made.date, std::nullopt});
    ASSERT_TRUE(log.record(second));

    const CliResult listed = tool({QStringLiteral("merges")});
    ASSERT_EQ(listed.exitCode, 0) << listed.describe().toStdString();
    EXPECT_EQ(linesOf(listed.out),
              (QStringList{
                  QStringLiteral("2027-01-03T10:02:00Z  1 renamed, 1 lost"),
                  QStringLiteral("  patch 42 \"Lead elsewhere\": name \"Lead elsewhere\" kept, \"Lead\" of "
                                 "this machine lost (made 2027-01-03T09:58:00Z)"),
                  QStringLiteral("2027-01-03T10:01:00Z  15 added"),
                  QStringLiteral("2 merges in %1").arg(library())}));

    const CliResult json = tool({QStringLiteral("merges"), QStringLiteral("--json")});
    ASSERT_EQ(json.exitCode, 0) << json.describe().toStdString();
    const nlohmann::json object = nlohmann::json::parse(json.out.toStdString());
    const nlohmann::json& merges = object.at("merges");
    ASSERT_EQ(merges.size(), 2u);
    // Index 0 is the newest merge, so the lost value is found there and the 15 added patches at
    // index 1.
    const nlohmann::json& lost = merges.at(0).at("lost").at(0);
    EXPECT_EQ(lost.at("id").get<quint64>(), 42u);
    EXPECT_EQ(lost.at("lost").get<std::string>(), "Lead");
    EXPECT_EQ(lost.at("kept").get<std::string>(), "Lead elsewhere");
    // The side that text output calls "this machine" is "here" in JSON.
    EXPECT_EQ(lost.at("lostBy").get<std::string>(), "here");
    EXPECT_EQ(merges.at(1).at("added").get<int>(), 15);
}

TEST_F(LibraryMerges, AFolderThatIsNoLibraryIsRefused)
{
    // The library folder is never created in this test, and that is what the tool refuses.
    const CliResult refused = tool({QStringLiteral("merges")});
    EXPECT_EQ(refused.exitCode, 1) << refused.describe().toStdString();
    EXPECT_FALSE(refused.err.isEmpty());
}

} // namespace
