// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppProcessEnvironment.h"
#include "ContentTestSupport.h"
#include "support/SpecialFiles.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// The real application handed, besides a good bank, a FIFO nobody writes, a FIFO whose writer
// never ends and a link to /dev/zero: it must draw its windows and get through its start at
// once instead of hanging on the FIFO or reading /dev/zero until memory runs out.
TEST(AppSpecialFiles, FilesThatAreNotRegularNeverStopTheStart)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString fifo = home.filePath(QStringLiteral("fifo.prst"));
    const QString endless = home.filePath(QStringLiteral("endless.prst"));
    const QString zero = home.filePath(QStringLiteral("zero.prst"));
    ASSERT_TRUE(SpecialFiles::makeFifo(fifo));
    const int writer = SpecialFiles::makeEndlessFifo(endless);
    ASSERT_GE(writer, 0);
    ASSERT_TRUE(SpecialFiles::makeLink(QStringLiteral("/dev/zero"), zero));
    const QString good = writeBank(home.filePath(QStringLiteral("good.prst")), 2);

    const QString report = home.filePath(QStringLiteral("report.txt"));
    QProcessEnvironment env = appProcessEnvironment(home);
    env.insert(QStringLiteral("RAVLO_TEST_REPORT"), report);
    QProcess app;
    app.setProcessEnvironment(env);
    app.start(QStringLiteral(RAVLO_APP_WITH_TEST_HOOKS), {fifo, endless, zero, good});
    const bool finished = app.waitForFinished(60000);
    if (!finished) {
        app.kill();
        app.waitForFinished();
    }
    ::close(writer);
    ASSERT_TRUE(finished) << "the application hung on its start";
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0);
    QFile file(report);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The refused files leave their windows empty; the good bank is read as always.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" 1.1 Patch 1")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(" 1.2 Patch 2")));
    // Each line starts with the window's index: the good bank's window is the last one opened.
    EXPECT_EQ(lines[0].section(QLatin1Char(' '), 0, 0), lines[1].section(QLatin1Char(' '), 0, 0));
    // The standard output names every refused file by the existing line.
    const QString out = QString::fromUtf8(app.readAllStandardOutput());
    for (const QString& refused : {fifo, endless, zero}) {
        EXPECT_TRUE(out.contains(QStringLiteral("Could not open ") + QUrl::fromLocalFile(refused).toString()))
            << refused.toStdString() << "\n"
            << out.toStdString();
    }
}

} // namespace
