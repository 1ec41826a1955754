// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CliTestFixture.h"
#include "support/RawExec.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

RawRun runRaw(const QString& folder, const QList<QByteArray>& arguments)
{
    return runRawProgram(QByteArray(RAVLO_PRST_PATH), arguments, folder);
}

// Every entry below a folder named by bytes, as bytes (QDir cannot list what it cannot name).
QList<QByteArray> entriesOf(const QByteArray& folder)
{
    QList<QByteArray> names;
    if (DIR* dir = ::opendir(folder.constData())) {
        while (const dirent* entry = ::readdir(dir)) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..") {
                names << name;
            }
        }
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Before, the byte 0xff in --library became U+FFFD and the patches went into the folder whose
// name holds the bytes of U+FFFD, a different folder.
TEST_F(CliTest, ANameThatIsNotValidUtf8IsRefusedAndNoOtherFileIsUsed)
{
    const QByteArray root = QFile::encodeName(dir.path());
    const QByteArray odd = root + "/lib\xff";
    const QByteArray lookalike = root + "/lib\xef\xbf\xbd"; // what the odd name reads as in text
    ASSERT_EQ(::mkdir(odd.constData(), 0755), 0);
    // The temporary folder is removed by name as text, which cannot reach this one.
    const std::unique_ptr<const char, int (*)(const char*)> removeOdd(odd.constData(), ::rmdir);
    ASSERT_EQ(::mkdir(lookalike.constData(), 0755), 0);
    const QString bank = write(QStringLiteral("bank.prst"), PresetFileBuilder().addSynthetic(2).build());
    const QByteArray bankBytes = QFile::encodeName(bank);

    const struct
    {
        const char* what;
        QList<QByteArray> arguments;
        const char* shown;
    } cases[] = {
        {"import into the library", {"library", "import", "--library", odd, bankBytes}, "lib\\xff"},
        {"list the library", {"library", "list", "--library=" + odd}, "lib\\xff"},
        {"rewrite into the folder", {"rewrite", bankBytes, odd + "/b.prst"}, "lib\\xff/b.prst"},
        {"read from the folder", {"info", lookalike + "/\xc3(.prst"}, "\\xc3(.prst"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RawRun run = runRaw(dir.path(), c.arguments);
        ASSERT_TRUE(run.outcome.finished) << "signal " << run.outcome.signal;
        EXPECT_EQ(run.outcome.exitCode, 1) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        EXPECT_TRUE(run.err.startsWith("ravlo-prst: cannot use the argument '")) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.shown)) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("not valid UTF-8")) << run.err.toStdString();
        EXPECT_TRUE(run.err.endsWith("\n"));
        EXPECT_EQ(entriesOf(odd), QList<QByteArray>());
        EXPECT_EQ(entriesOf(lookalike), QList<QByteArray>()) << "written into another folder";
    }
    // The same folder given by a name of valid characters is used as usual.
    const RawRun fine = runRaw(dir.path(), {"library", "import", "--library", lookalike, bankBytes});
    EXPECT_EQ(fine.outcome.exitCode, 0) << fine.err.toStdString();
    EXPECT_TRUE(entriesOf(lookalike).contains("ravlolibrary.json"));
    EXPECT_EQ(entriesOf(odd), QList<QByteArray>());
}

} // namespace
