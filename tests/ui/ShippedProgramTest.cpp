// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray contentsOf(const char* path)
{
    QFile file(QString::fromLocal8Bit(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The names of the environment variables the test hooks read, as the program would hold them:
// plain bytes for qEnvironmentVariable, or UTF-16 had one become a QString literal.
bool namesATestHook(const QByteArray& program)
{
    const QByteArray name("RAVLO_TEST_");
    QByteArray wide;
    for (const char c : name) {
        wide.append(c);
        wide.append('\0');
    }
    return program.contains(name) || program.contains(wide);
}

// The program that is installed reads no test hook from its environment: a user's environment
// cannot make it write a report and quit. The test tree's program, which holds the hooks, shows the
// search finds them.
TEST(ShippedProgram, HoldsNoTestHook)
{
    const QByteArray shipped = contentsOf(RAVLO_APP_BINARY);
    const QByteArray withHooks = contentsOf(RAVLO_APP_WITH_TEST_HOOKS);
    ASSERT_GT(shipped.size(), 100000);
    ASSERT_GT(withHooks.size(), 100000);
    EXPECT_FALSE(namesATestHook(shipped));
    EXPECT_TRUE(namesATestHook(withHooks));
}

} // namespace
