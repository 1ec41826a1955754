// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliTestFixture.h"
#include "storage/LibraryStorageManager.h"
#include "storage/owner/LibraryLock.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

namespace {

class LibraryOrphanCheck : public CliTest
{
protected:
    QString library() const { return path(QStringLiteral("library")); }
    CliResult list(const QStringList& more = {}) const
    {
        return runCli(QStringList{QStringLiteral("library"), QStringLiteral("list"),
                                  QStringLiteral("--check"), QStringLiteral("--library"), library()} +
                      more);
    }
    void importDistinct(int count)
    {
        QSet<quint64> ids;
        const QString bank = writeDistinctBank(QStringLiteral("bank.prst"), 100, count, ids);
        ASSERT_EQ(runCli({QStringLiteral("library"), QStringLiteral("import"), QStringLiteral("--library"),
                          library(), bank})
                      .exitCode,
                  0);
    }
    // A patch file brought from another library, as a sync tool brings one before (or without) its
    // record.
    QString bringPatchFile()
    {
        QSet<quint64> ids;
        const QString bank = writeDistinctBank(QStringLiteral("other.prst"), 900, 1, ids);
        const QString other = path(QStringLiteral("other"));
        EXPECT_EQ(runCli({QStringLiteral("library"), QStringLiteral("import"), QStringLiteral("--library"),
                          other, bank})
                      .exitCode,
                  0);
        const QStringList files = QDir(other).entryList({QStringLiteral("lib-*.prst")}, QDir::Files);
        EXPECT_EQ(files.size(), 1);
        EXPECT_TRUE(QFile::copy(other + QLatin1Char('/') + files.value(0),
                                library() + QLatin1Char('/') + files.value(0)));
        return files.value(0);
    }
};

// Before, `list --check` exited 0 beside patch files that no record named. It now adopts each as a
// record, names it, and lists it; the next check finds nothing to adopt.
TEST_F(LibraryOrphanCheck, ACheckAdoptsPatchFilesNoRecordNamesAndNamesThem)
{
    importDistinct(3);
    const QString brought = bringPatchFile();
    const quint64 id = *LibraryStorageManager::patchIdOfFileName(brought);

    const CliResult checked = list();
    EXPECT_EQ(checked.exitCode, 0) << checked.describe().toStdString();
    EXPECT_EQ(checked.err.toStdString(),
              QStringLiteral(
                  "ravlo-prst library: adopted %1 as patch %2 \"other.prst 0\", a file no record named\n")
                  .arg(brought)
                  .arg(id)
                  .toStdString());
    const QStringList lines = linesOf(checked.out);
    EXPECT_EQ(lines.value(lines.size() - 1), QStringLiteral("4 patches in %1").arg(library()));
    EXPECT_TRUE(lines.value(3).startsWith(QString::number(id))) << checked.describe().toStdString();

    const CliResult again = list();
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(again.err, QByteArray()) << "a record now";
    EXPECT_EQ(linesOf(runCli({QStringLiteral("library"), QStringLiteral("list"), QStringLiteral("--library"),
                              library()})
                          .out)
                  .size(),
              5)
        << "the document holds it";
}

// While another program holds the library, the check only names such files (that program adopts
// them) and exits 1; the document stays as it was.
TEST_F(LibraryOrphanCheck, WhileAnotherProgramHoldsTheLibraryTheCheckOnlyNamesThem)
{
    importDistinct(2);
    const QString brought = bringPatchFile();
    const auto documentBefore = readBytes(library() + QStringLiteral("/ravlolibrary.json"));
    LibraryLock holder(library());
    ASSERT_EQ(holder.tryLock(), LibraryLock::State::Held);

    const CliResult checked = list();
    EXPECT_EQ(checked.exitCode, 1);
    EXPECT_EQ(checked.err.toStdString(),
              QStringLiteral("ravlo-prst library: %1 is named by no record; the program that holds the "
                             "library adopts it\n")
                  .arg(brought)
                  .toStdString());
    EXPECT_EQ(readBytes(library() + QStringLiteral("/ravlolibrary.json")), documentBefore);
}

} // namespace
