// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliTestFixture.h"
#include "HandOverTestSupport.h"
#include "storage/owner/LibraryLock.h"
#include "storage/owner/OwnerChannel.h"
#include "storage/owner/OwnerServer.h"
#include "support/OtherUser.h"

#include <QDir>
#include <QProcess>
#include <sys/stat.h>
#include <unistd.h>

namespace {

uid_t ownerOf(const QString& path)
{
    struct stat status
    {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_uid : uid_t(-1);
}

// Before, with XDG_RUNTIME_DIR unset, another local user who made the folder /tmp/ravlo-UID first
// made every import exit 1 "in use": the owner found no private folder to listen in. Another
// user here is a real process of an unused uid (setpriv), never an account added to the system.
TEST_F(CliTest, AnotherUserCannotBlockTheHandOverWithoutARuntimeFolder)
{
    const std::optional<uid_t> other = OtherUser::unusedId();
    if (!other) {
        GTEST_SKIP() << "needs root, to run a program as another user";
    }
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString home = path(QStringLiteral("home"));
    const QString deepHome = path(QString(80, QLatin1Char('h')));
    const QString tmp = path(QStringLiteral("tmp"));
    for (const QString& folder : {home, deepHome, tmp}) {
        ASSERT_TRUE(QDir().mkdir(folder));
    }
    ASSERT_EQ(::chmod(QFile::encodeName(tmp).constData(), 01777), 0);
    const QString base = tmp + QStringLiteral("/ravlo-%1").arg(::geteuid());
    // The other user takes every name in the temporary directory it can guess but the last two,
    // and tries the home.
    QStringList taken{base};
    for (int n = 1; n <= 6; ++n) {
        taken << base + QStringLiteral("-%1").arg(n);
    }
    QProcess mkdir;
    mkdir.start(
        QStringLiteral("setpriv"),
        OtherUser::setprivArguments(*other, QStringLiteral("mkdir"),
                                    QStringList{QStringLiteral("-m"), QStringLiteral("0777")} + taken));
    ASSERT_TRUE(mkdir.waitForFinished(10000));
    ASSERT_EQ(mkdir.exitCode(), 0) << mkdir.readAllStandardError().toStdString();
    QProcess intoHome;
    intoHome.start(
        QStringLiteral("setpriv"),
        OtherUser::setprivArguments(*other, QStringLiteral("mkdir"), {home + QStringLiteral("/.cache")}));
    ASSERT_TRUE(intoHome.waitForFinished(10000));
    EXPECT_NE(intoHome.exitCode(), 0) << "the other user could write into the home";
    for (const QString& folder : std::as_const(taken)) {
        ASSERT_EQ(ownerOf(folder), *other) << folder.toStdString();
    }

    const QString bank = write(QStringLiteral("bank.prst"), PresetFileBuilder().addSynthetic(2).build());
    const QString library = path(QStringLiteral("library"));
    ASSERT_TRUE(QDir().mkdir(library));
    const struct
    {
        const char* what;
        QString home;
        QString folder; // where the owner listens
    } cases[] = {
        {"a home", home, home + QStringLiteral("/.cache/ravlo-run")},
        {"a home too deep for a socket name", deepHome, base + QStringLiteral("-7")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ScopedEnvironment environment{{"XDG_RUNTIME_DIR", std::nullopt},
                                            {"HOME", QFile::encodeName(c.home)},
                                            {"TMPDIR", QFile::encodeName(tmp)}};
        LibraryLock holder(library);
        ASSERT_EQ(holder.tryLock(), LibraryLock::State::Held);
        int handled = 0;
        OwnerServer server([&handled](const HandOverRequest& request, const OwnerServer::Answer& answer) {
            ++handled;
            answer({0, int(request.paths.size()) + 1, 0, {}});
        });
        const QString socket = OwnerChannel::socketPath(library, true);
        ASSERT_TRUE(server.listen(socket)) << server.errorString().toStdString();
        EXPECT_EQ(QFileInfo(socket).path(), c.folder);
        EXPECT_EQ(ownerOf(c.folder), ::geteuid());

        // The tool, a process of its own with the same environment, finds the owner.
        const CliResult result = whileServing([&] {
            return runCli({QStringLiteral("library"), QStringLiteral("import"), QStringLiteral("--library"),
                           library, QStringLiteral("--wait"), QStringLiteral("20"), bank});
        });
        EXPECT_EQ(result.exitCode, 0) << result.describe().toStdString();
        EXPECT_EQ(result.out, QByteArray("2 added, 0 already in the library\n"));
        EXPECT_EQ(handled, 1);
    }
    for (const QString& folder : std::as_const(taken)) {
        EXPECT_TRUE(QDir(folder).isEmpty()) << "nothing was put into another user's folder";
    }
}

} // namespace
