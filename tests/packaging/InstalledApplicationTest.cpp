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
// (Xvfb), a scratch HOME, and the accessibility bus on. What each window's bank shows is read over
// that bus as a screen reader reads it; then the application is asked to quit as a logout does.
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
        for (const char* tool : {"xvfb-run", "dbus-run-session", "/usr/libexec/at-spi-bus-launcher"}) {
            ASSERT_FALSE(QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                << tool << " is missing: run scripts/install-deps";
        }
        m_dir = QDir(m_scratch.path());
        ASSERT_TRUE(m_dir.mkpath(QStringLiteral("home/.config")));
        ASSERT_TRUE(m_dir.mkpath(QStringLiteral("runtime")));
        QFile::setPermissions(m_dir.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A real X server, not the offscreen platform the other tests use.
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("home/.config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("home/.local/share")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), m_dir.filePath(QStringLiteral("home/.cache")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.filePath(QStringLiteral("runtime")));
        env.insert(QStringLiteral("XDG_DATA_DIRS"),
                   data(QString()) + QStringLiteral(":/usr/local/share:/usr/share"));
        env.insert(QStringLiteral("PATH"),
                   QFileInfo(bin(QStringLiteral("x"))).path() + u':' + env.value(QStringLiteral("PATH")));
        // Under the sanitizers the toolkit's process-lifetime allocations are not leaks of ours.
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        // The accessibility bridge on, in the texts as written.
        env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        env.insert(QStringLiteral("QT_ACCESSIBILITY"), QStringLiteral("1"));
        env.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("0"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        env.remove(QStringLiteral("LANGUAGE"));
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
        files.append(path);
        // Each window is titled after its file; a slot is read as its number and the patch's name.
        for (qsizetype slot = 0; slot < bank.names.size(); ++slot) {
            expected.append(QStringLiteral("%1 — Ravlo Library Manager\t%2.%3 %4")
                                .arg(bank.file)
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

    // The bus, the application, the reader; then SIGTERM, after which the application must end by
    // itself with status 0. The reader's lines go to the standard output, the statuses after them.
    const QString session = QStringLiteral(R"(
        /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
        bus=$!
        sleep 1
        reader="$1" windows="$2"
        shift 2
        "$@" >/dev/null 2>"$HOME/app.err" &
        app=$!
        /usr/bin/python3 "$reader" ravlo-library-manager "$windows" 60
        echo "reader $?"
        kill -TERM "$app"
        wait "$app"
        echo "application $?"
        kill "$bus" 2>/dev/null
        exit 0)");
    const QStringList args = QStringList{QStringLiteral("-a"),
                                         QStringLiteral("-s"),
                                         QStringLiteral("-screen 0 1280x800x24 -nolisten tcp"),
                                         QStringLiteral("dbus-run-session"),
                                         QStringLiteral("--"),
                                         QStringLiteral("bash"),
                                         QStringLiteral("-c"),
                                         session,
                                         QStringLiteral("_"),
                                         QStringLiteral(RAVLO_BANK_SLOT_READER),
                                         QString::number(GetParam().banks.size())} +
                             *command;
    const ProcessResult result = run(QStringLiteral("xvfb-run"), args, environment(), 180000);
    ASSERT_TRUE(result.finished) << result.err.toStdString();
    const QString appErr = QString::fromUtf8(readAll(m_dir.filePath(QStringLiteral("home/app.err"))));
    QStringList lines = QString::fromUtf8(result.out).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 2) << result.err.toStdString();
    const QString exited = lines.takeLast();
    const QString read = lines.takeLast();
    EXPECT_EQ(read, QStringLiteral("reader 0")) << result.err.toStdString() << appErr.toStdString();
    EXPECT_EQ(exited, QStringLiteral("application 0")) << appErr.toStdString();
    // What a screen reader hears of each slot: its number and name, then the badges.
    for (QString& line : lines) {
        line = line.section(u',', 0, 0);
    }
    lines.sort();
    expected.sort();
    EXPECT_EQ(lines.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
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
