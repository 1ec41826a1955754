// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliTestFixture.h"
#include "format/SPresetFile.h"
#include "library/RavloPatch.h"
#include "storage/LibraryStorageManager.h"
#include "storage/owner/LibraryLock.h"
#include "support/LibraryFixture.h"
#include "support/PresetFileBuilder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QThread>
#include <csignal>
#include <signal.h>

namespace {

struct ToolSignalCase
{
    int number;
    const char* name;
    // Sent once the folder holds this many new entries: the first file, or part of the patches.
    qsizetype afterNewEntries;
};

QSet<PatchId> idsOfDocument(const LibraryDocument& document)
{
    QSet<PatchId> ids;
    for (const RavloPatch& patch : document.patches) {
        ids.insert(patch.id);
    }
    return ids;
}

class LibrarySignals : public CliTest
{
protected:
    QString library() const { return path(QStringLiteral("library")); }

    QStringList importOf(const QString& bank) const
    {
        return {QStringLiteral("library"), QStringLiteral("import"), QStringLiteral("--library"), library(),
                bank};
    }

    qsizetype entriesNow() const
    {
        return QDir(library())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
            .size();
    }
};

// The tool keeps no handler of its own: a logout, Ctrl+C or `kill` ends an import at once, and what
// is left is what every library write promises: the document as it was before the command or as
// it is after it, never one naming a patch file that is not there, and the lock goes with the
// process. The signal is sent while the import writes into the folder, early or well into it.
TEST_F(LibrarySignals, AnImportEndedBySignalLeavesTheOldOrTheNewLibraryWhole)
{
    const ToolSignalCase cases[] = {
        {SIGTERM, "SIGTERM", 1}, {SIGINT, "SIGINT", 150}, {SIGHUP, "SIGHUP", 450}};
    unsigned seed = 1;
    for (const ToolSignalCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QDir(library()).removeRecursively());
        QSet<PatchId> before;
        const QString small = writeDistinctBank(QStringLiteral("small-%1").arg(c.name), seed, 4, before);
        seed += 10000;
        ASSERT_EQ(runCli(importOf(small)).exitCode, 0);
        QSet<PatchId> all = before;
        const QString big = writeDistinctBank(QStringLiteral("big-%1").arg(c.name), seed, 600, all);
        seed += 10000;

        const qsizetype baseline = entriesNow();
        QProcess tool;
        tool.start(QStringLiteral(RAVLO_PRST_PATH), importOf(big));
        ASSERT_TRUE(tool.waitForStarted(10000));
        const QDeadlineTimer deadline(60000);
        while (entriesNow() < baseline + c.afterNewEntries && tool.state() == QProcess::Running &&
               !deadline.hasExpired()) {
            QThread::usleep(200);
        }
        if (tool.state() == QProcess::Running) {
            ::kill(static_cast<pid_t>(tool.processId()), c.number);
        }
        ASSERT_TRUE(tool.waitForFinished(30000));

        const auto onDisk = documentOnDisk(library());
        ASSERT_TRUE(onDisk) << "a document is always there and readable";
        const QSet<PatchId> held = idsOfDocument(*onDisk);
        EXPECT_TRUE(held == before || held == all)
            << held.size() << " patches of " << before.size() << " or " << all.size();
        for (const RavloPatch& patch : onDisk->patches) {
            ASSERT_TRUE(QFileInfo::exists(library() + QLatin1Char('/') +
                                          LibraryStorageManager::patchFileName(patch.id, patch.name)))
                << patch.name.toStdString();
        }
        {
            LibraryLock lock(library());
            EXPECT_EQ(lock.tryLock(), LibraryLock::State::Held) << "the lock went with the process";
        }
        // The same command again finishes the work.
        const CliResult again = runCli(importOf(big));
        EXPECT_EQ(again.exitCode, 0) << again.describe().toStdString();
        EXPECT_EQ(idsOfDocument(*documentOnDisk(library())), all);
    }
}

} // namespace
