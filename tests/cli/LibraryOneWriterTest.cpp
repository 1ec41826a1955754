// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliTestFixture.h"
#include "format/SPresetFile.h"
#include "library/RavloPatch.h"
#include "storage/owner/LibraryLock.h"
#include "support/PresetFileBuilder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <nlohmann/json.hpp>
#include <thread>

namespace {

// The ids the library document of a directory holds, read straight from the file.
QSet<quint64> idsInDocument(const QString& directory)
{
    QSet<quint64> ids;
    // A file that is missing or cannot be parsed gives an empty set, so a caller's comparison
    // fails with a count instead of an exception.
    QFile file(directory + QStringLiteral("/ravlolibrary.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        return ids;
    }
    // The last argument turns exceptions off: broken JSON yields a discarded value, which
    // is_object() rejects below. The test for "patches" matters too, since operator[] on a const
    // object needs the key to exist.
    const nlohmann::json document = nlohmann::json::parse(file.readAll().toStdString(), nullptr, false);
    if (!document.is_object() || !document.contains("patches")) {
        return ids;
    }
    for (const auto& patch : document["patches"]) {
        ids.insert(patch["id"].get<quint64>());
    }
    return ids;
}

// Tests that imports into one library take turns through its lock. The other party is a second run
// of the tool or a LibraryLock held by the test itself, and the result is read from the document,
// not just from what the tool prints.
class LibraryOneWriter : public CliTest
{
protected:
    QString library() const { return path(QStringLiteral("library")); }

    QStringList importArguments(const QStringList& files, const QStringList& options = {}) const
    {
        return QStringList{QStringLiteral("library"), QStringLiteral("import"), QStringLiteral("--library"),
                           library()} +
               options + files;
    }
};

// Before the lock, two imports at once both said "30 added" and a third of the patches vanished.
TEST_F(LibraryOneWriter, TwoImportsAtOnceBothLandEveryPatch)
{
    // One round may miss a clash of timing, hence the repeats. Each round imports 2 x 30 x 3 = 180
    // patches.
    constexpr int kRounds = 20;
    constexpr int kBanks = 30;
    constexpr int kPatchesPerBank = 3;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Each round starts without a library. In the first there is none yet, which
        // removeRecursively() also reports as success.
        ASSERT_TRUE(QDir(library()).removeRecursively());
        QSet<quint64> expected;
        QStringList banks[2];
        for (int who = 0; who < 2; ++who) {
            for (int bank = 0; bank < kBanks; ++bank) {
                // Gives every bank its own seed, with steps of 3 between banks. Round 1, importer
                // 1, bank 2 gets 10000 + 1000 + 6 + 1 = 11007; the last bank of an importer adds
                // 87, well below the next importer's 1000.
                const unsigned seed = unsigned(round * 10000 + who * 1000 + bank * kPatchesPerBank + 1);
                banks[who] << writeDistinctBank(QStringLiteral("r%1-p%2-b%3").arg(round).arg(who).arg(bank),
                                                seed, kPatchesPerBank, expected);
            }
        }
        // Both importers add to one set, so a size of 180 proves that no two patches share an id.
        // A shared id would make the "90 added" below impossible to rely on.
        ASSERT_EQ(expected.size(), 2 * kBanks * kPatchesPerBank);
        QProcess runs[2];
        // Both processes start before either is waited for; waiting inside this loop would run
        // them one after the other.
        for (int who = 0; who < 2; ++who) {
            runs[who].start(QStringLiteral(RAVLO_PRST_PATH),
                            importArguments(banks[who], {QStringLiteral("--wait"), QStringLiteral("120")}));
        }
        for (QProcess& run : runs) {
            // The limit of 180 s is longer than the tool's own 120 s wait for the lock, so an
            // import that gives up ends by itself and shows its exit code and message here.
            ASSERT_TRUE(run.waitForFinished(180000));
            EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
            EXPECT_EQ(run.readAllStandardOutput(), QByteArray("90 added, 0 already in the library\n"));
        }
        const QSet<quint64> found = idsInDocument(library());
        EXPECT_EQ(found, expected) << found.size() << " of " << expected.size() << " patches in the document";
    }
}

TEST_F(LibraryOneWriter, AHolderThatCannotBeReachedMakesTheImportFailAfterTheWait)
{
    QSet<quint64> ids;
    const QString bank = writeDistinctBank(QStringLiteral("bank"), 7, 3, ids);
    // The folder is made by hand because the lock is taken before any import could create it.
    ASSERT_TRUE(QDir().mkpath(library()));
    LibraryLock holder(library());
    ASSERT_EQ(holder.tryLock(), LibraryLock::State::Held);

    // The test keeps the lock for the whole run, so the wait of 0.3 s, a fraction being allowed,
    // must run out.
    const CliResult refused =
        runCli(importArguments({bank}, {QStringLiteral("--wait"), QStringLiteral("0.3")}));
    EXPECT_EQ(refused.exitCode, 1) << refused.describe().toStdString();
    EXPECT_EQ(refused.err, QByteArray("ravlo-prst library: The library is in use by another program\n"));
    EXPECT_TRUE(refused.out.isEmpty());
    EXPECT_FALSE(QFile::exists(library() + QStringLiteral("/ravlolibrary.json"))) << "nothing written";

    // The same bank goes in once the lock is free, which shows that the refusal came from the lock
    // and left nothing behind that blocks a later import.
    holder.unlock();
    const CliResult done = runCli(importArguments({bank}));
    EXPECT_EQ(done.exitCode, 0) << done.describe().toStdString();
    EXPECT_EQ(idsInDocument(library()), ids);
}

TEST_F(LibraryOneWriter, AnImportWaitsForAHolderThatLetsGo)
{
    QSet<quint64> ids;
    const QString bank = writeDistinctBank(QStringLiteral("bank"), 11, 2, ids);
    ASSERT_TRUE(QDir().mkpath(library()));
    LibraryLock holder(library());
    ASSERT_EQ(holder.tryLock(), LibraryLock::State::Held);
    QProcess run;
    run.start(QStringLiteral(RAVLO_PRST_PATH),
              importArguments({bank}, {QStringLiteral("--wait"), QStringLiteral("120")}));
    ASSERT_TRUE(run.waitForStarted(10000));
    // Gives the child time to reach the lock. An import that ignored the lock would probably have
    // finished by then, and the state check would fail.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(run.state(), QProcess::Running) << "it waits while the lock is held";
    holder.unlock();
    ASSERT_TRUE(run.waitForFinished(180000));
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    EXPECT_EQ(run.readAllStandardOutput(), QByteArray("2 added, 0 already in the library\n"));
    EXPECT_EQ(idsInDocument(library()), ids);
}

TEST_F(LibraryOneWriter, WaitTakesSecondsAndGoesWithImportOnly)
{
    QSet<quint64> ids;
    const QString bank = writeDistinctBank(QStringLiteral("bank"), 3, 1, ids);
    // The third row names no library at all, yet the error must be about --wait, as the loop
    // checks for that word in each message.
    const std::pair<const char*, QStringList> cases[] = {
        {"not a number", importArguments({bank}, {QStringLiteral("--wait"), QStringLiteral("soon")})},
        {"negative", importArguments({bank}, {QStringLiteral("--wait"), QStringLiteral("-1")})},
        {"with list",
         {QStringLiteral("library"), QStringLiteral("list"), QStringLiteral("--wait"), QStringLiteral("1")}},
    };
    for (const auto& [what, arguments] : cases) {
        SCOPED_TRACE(what);
        const CliResult result = runCli(arguments);
        EXPECT_EQ(result.exitCode, 2) << result.describe().toStdString();
        EXPECT_TRUE(result.err.contains("--wait")) << result.describe().toStdString();
    }
    EXPECT_FALSE(QFile::exists(library() + QStringLiteral("/ravlolibrary.json")));
}

} // namespace
