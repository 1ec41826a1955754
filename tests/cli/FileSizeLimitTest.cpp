// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliTestFixture.h"

#include <QDir>
#include <QProcess>
#include <csignal>
#include <sys/resource.h>

namespace {

// The tool under a file size limit of a few kilobytes, with the signal that limit raises at its
// default (deadly) disposition, whatever this test program does with it.
CliResult runUnderFileSizeLimit(const QStringList& arguments)
{
    return runCli(arguments, 60000, [] {
        ::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{8192, 8192};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
}

// A write beyond the limit fails like any other write: the tool says so and exits 1, and leaves
// nothing half written, instead of being killed in the middle.
TEST_F(CliTest, AFileSizeLimitFailsTheWriteWithItsReason)
{
    const QString big = write(QStringLiteral("big.prst"), PresetFileBuilder().addSynthetic(60, 300).build());
    ASSERT_GT(QFileInfo(big).size(), 8192);
    const QString library = path(QStringLiteral("library"));
    struct Case
    {
        const char* what;
        QStringList arguments;
        QByteArray out;
        QByteArray err;
    };
    const Case cases[] = {
        {"merge",
         {QStringLiteral("merge"), path(QStringLiteral("out.prst")), big},
         "File write error\n",
         "ravlo-prst merge: cannot write " + path(QStringLiteral("out.prst")).toUtf8() +
             ": File too large\n"},
        {"library import",
         {QStringLiteral("library"), QStringLiteral("import"), QStringLiteral("--library"), library, big},
         "",
         "ravlo-prst library: the library could not be saved completely in " + library.toUtf8() +
             ": File too large; nothing imported\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CliResult result = runUnderFileSizeLimit(c.arguments);
        ASSERT_TRUE(result.started);
        EXPECT_FALSE(result.crashed) << result.describe().toStdString();
        EXPECT_EQ(result.exitCode, 1) << result.describe().toStdString();
        EXPECT_EQ(result.out.toStdString(), c.out.toStdString());
        EXPECT_EQ(result.err.toStdString(), c.err.toStdString());
    }
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("out.prst"))));
    EXPECT_FALSE(QFileInfo::exists(library + QStringLiteral("/ravlolibrary.json")));
}

} // namespace
