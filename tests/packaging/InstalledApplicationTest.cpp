// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesktopEntry.h"
#include "InstalledPrefix.h"
#include "TestBanks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Starts the installed application the way the desktop does when a bank file is double-clicked:
// the Exec line of the installed desktop entry, with the installed program, on a real X server
// (Xvfb), a scratch HOME, and the application's test report naming what each window's content
// pane shows once the files given are imported.
namespace {

using namespace InstalledPrefix;

// Writes scratch bank files, launches the installed program on them through its desktop entry, and
// compares the report it leaves with the expected window, position and name of each patch. A
// LaunchCase lists the banks of one launch. The fixture builds the scratch folders first, and
// environment() then points the program at them and at the prefix. The test body derives the
// expected lines from the same bank data it writes to disk, so a new case needs no separate list
// of results.
struct Bank
{
    QString file;
    QStringList names;
};

struct LaunchCase
{
    // Becomes the last part of the test's name, so it may hold just letters, digits and
    // underscores and must differ between cases.
    const char* label;
    QList<Bank> banks;
};

// GoogleTest finds this overload through the namespace of LaunchCase, so it has to stay beside the
// type. Without it a failure would print the raw bytes of the parameter.
void PrintTo(const LaunchCase& c, std::ostream* os)
{
    *os << c.label;
}

class InstalledApplication : public ::testing::TestWithParam<LaunchCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_scratch.isValid());
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty())
            << "xvfb-run is missing: run scripts/install-deps";
        // A default QDir stands for the current folder, so this has to be set before the first
        // mkpath().
        m_dir = QDir(m_scratch.path());
        ASSERT_TRUE(m_dir.mkpath(QStringLiteral("home/.config")));
        ASSERT_TRUE(m_dir.mkpath(QStringLiteral("runtime")));
        // The XDG rules require a runtime folder that only its owner can access, and Qt complains
        // about other permissions.
        QFile::setPermissions(m_dir.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A real X server, not the offscreen platform the other tests use.
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        // xvfb-run sets DISPLAY for the program it starts. A Wayland display left over from the
        // session could draw the program to the user's own screen instead.
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("home/.config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("home/.local/share")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), m_dir.filePath(QStringLiteral("home/.cache")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.filePath(QStringLiteral("runtime")));
        // The prefix comes first so that its files win over installed ones of the same name. The
        // system folders stay for whatever the prefix does not contain.
        env.insert(QStringLiteral("XDG_DATA_DIRS"),
                   data(QString()) + QStringLiteral(":/usr/local/share:/usr/share"));
        // No program named x is needed: the name only serves to form a path, from which the folder
        // is taken.
        env.insert(QStringLiteral("PATH"),
                   QFileInfo(bin(QStringLiteral("x"))).path() + u':' + env.value(QStringLiteral("PATH")));
        // Under the sanitizers the toolkit's process-lifetime allocations are not leaks of ours.
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        // The test reads its result from this same path after the program has ended.
        env.insert(QStringLiteral("RAVLO_TEST_REPORT"), m_dir.filePath(QStringLiteral("report.txt")));
        return env;
    }

    QTemporaryDir m_scratch;
    QDir m_dir;
};

TEST_P(InstalledApplication, ShowsThePatchesOfEachFileInItsWindow)
{
    QStringList files;
    QStringList expected;
    unsigned seed = 11;
    for (const Bank& bank : GetParam().banks) {
        const QString path = m_dir.filePath(bank.file);
        ASSERT_TRUE(TestBanks::write(path, bank.names, seed++));
        // Taken before the path is appended, so the first file belongs to window 0 and the second
        // to window 1.
        const qsizetype window = files.size();
        files.append(path);
        for (qsizetype slot = 0; slot < bank.names.size(); ++slot) {
            // Positions count in groups of three, both parts starting at 1. Slot 2 is 1.3 and slot
            // 3 is 2.1, so the fourth patch of the first file gives "0 2.1 Fuzz Wall". The name is
            // filled in last, so a percent sign in it could not be taken for a placeholder.
            expected.append(QStringLiteral("%1 %2.%3 %4")
                                .arg(window)
                                .arg(slot / 3 + 1)
                                .arg(slot % 3 + 1)
                                .arg(bank.names.at(slot)));
        }
    }

    const std::optional<DesktopEntry> entry = DesktopEntry::fromFile(desktopFile());
    ASSERT_TRUE(entry);
    std::optional<QStringList> command = entry->commandFor(files);
    ASSERT_TRUE(command);
    // The program named by the entry must be the installed one.
    const QString program = bin(command->first());
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString();
    (*command)[0] = program;

    // -a picks a free display number, so that runs side by side do not collide. The server options
    // after -s must stay one single argument, and everything behind them is the command to start.
    const QStringList xvfbArgs = QStringList{QStringLiteral("-a"), QStringLiteral("-s"),
                                             QStringLiteral("-screen 0 1280x800x24 -nolisten tcp")} +
                                 *command;
    const ProcessResult result = run(QStringLiteral("xvfb-run"), xvfbArgs, environment(), 120000);
    ASSERT_TRUE(result.finished) << result.err.toStdString();
    EXPECT_EQ(result.exitCode, 0) << result.out.toStdString() << result.err.toStdString();

    const QByteArray report = readAll(m_dir.filePath(QStringLiteral("report.txt")));
    // Checked apart from the comparison so that a program which wrote nothing is reported with its
    // error output.
    ASSERT_FALSE(report.isEmpty()) << "no test report was written\n" << result.err.toStdString();
    // Order counts: the windows must be reported in the order the files were given. Skipping empty
    // parts removes the piece after the final newline.
    EXPECT_EQ(QString::fromUtf8(report).split(u'\n', Qt::SkipEmptyParts), expected) << report.toStdString();
}

// The first case has a space in its file name, which must survive the Exec expansion and xvfb-run.
// Both cases include a bank of four patches, enough to pass from the first group of three into the
// second.
INSTANTIATE_TEST_SUITE_P(
    DesktopLaunch, InstalledApplication,
    ::testing::Values(LaunchCase{"OneFile",
                                 {{QStringLiteral("live set.prst"),
                                   {QStringLiteral("Clean Verse"), QStringLiteral("Warm Rhythm"),
                                    QStringLiteral("Edge Lead"), QStringLiteral("Fuzz Wall")}}}},
                      LaunchCase{"TwoFilesTwoWindows",
                                 {{QStringLiteral("set-a.prst"),
                                   {QStringLiteral("Blues Drive"), QStringLiteral("Jazz Clean")}},
                                  {QStringLiteral("set-b.prst"),
                                   {QStringLiteral("Metal Chug"), QStringLiteral("Bass Grit"),
                                    QStringLiteral("Spring Verb"), QStringLiteral("Octave Up")}}}}),
    [](const ::testing::TestParamInfo<LaunchCase>& info) { return std::string(info.param.label); });

} // namespace
