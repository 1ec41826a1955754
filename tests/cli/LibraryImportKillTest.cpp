// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A real import killed after it wrote the new patch files and before it wrote the document: the
// document is the one before, every file it left is whole, and the import run again keeps those
// files (the same bytes) instead of writing them again, or, where one holds other bytes, says so
// and changes nothing.
#include "CliTestFixture.h"
#include "format/SPresetFile.h"
#include "support/PresetFileBuilder.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <csignal>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kIncoming = 1500;

// Every entry of the library folder (backups aside) with its inode: a file written again gets a
// new one.
QMap<QString, ino_t> inodesOf(const QString& directory)
{
    QMap<QString, ino_t> inodes;
    for (const QString& name : QDir(directory).entryList(QDir::Files | QDir::Hidden)) {
        struct stat status;
        if (::stat(QFile::encodeName(directory + QLatin1Char('/') + name).constData(), &status) == 0) {
            inodes.insert(name, status.st_ino);
        }
    }
    return inodes;
}

QStringList patchFilesOf(const QString& directory)
{
    return QDir(directory).entryList({QStringLiteral("*.prst")}, QDir::Files);
}

// Starts the import and stops it (SIGSTOP) the moment the last new patch file has its name (a file
// gets it once its bytes are written); true when the document was then still the one before. The
// child is killed there.
bool killBetweenFilesAndDocument(const QString& library, const QString& bank,
                                 const QByteArray& documentBefore)
{
    const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    if (watch < 0 ||
        ::inotify_add_watch(watch, QFile::encodeName(library).constData(), IN_CREATE | IN_MOVED_TO) < 0) {
        ADD_FAILURE() << "no inotify watch";
        return false;
    }
    QProcess child;
    child.start(QStringLiteral(RAVLO_PRST_PATH),
                {QStringLiteral("library"), QStringLiteral("import"), QStringLiteral("--no-backup"),
                 QStringLiteral("--library"), library, bank});
    if (!child.waitForStarted(10000)) {
        ::close(watch);
        return false;
    }
    const pid_t pid = static_cast<pid_t>(child.processId());
    int named = 0;
    alignas(inotify_event) char buffer[64 * 1024];
    while (named < kIncoming) {
        pollfd ready{watch, POLLIN, 0};
        if (::poll(&ready, 1, 5000) <= 0) {
            break;
        }
        const ssize_t got = ::read(watch, buffer, sizeof buffer);
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->len > 0 && QByteArray(event->name).endsWith(".prst")) {
                ++named;
            }
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    ::kill(pid, SIGSTOP);
    ::close(watch);
    const bool between =
        named == kIncoming &&
        readBytes(QDir(library).filePath(QStringLiteral("ravlolibrary.json"))) == documentBefore;
    ::kill(pid, SIGKILL);
    child.waitForFinished(10000);
    return between;
}

TEST_F(CliTest, AnImportKilledBeforeItsDocumentLeavesWholeFilesThatTheNextImportKeeps)
{
    const QString first = write(QStringLiteral("first.prst"), PresetFileBuilder().addSynthetic(1).build());
    PresetFileBuilder builder;
    for (int i = 0; i < kIncoming; ++i) {
        builder.add(PatchSpec::make(QStringLiteral("Incoming %1").arg(i), 64, i % 4 == 0 ? 96 : 0,
                                    7000 + unsigned(i)));
    }
    const QString bank = write(QStringLiteral("bank.prst"), builder.build());

    // The moment between the files and the document is short: a few libraries are tried.
    QString library;
    QByteArray documentBefore;
    bool hit = false;
    for (int attempt = 0; attempt < 8 && !hit; ++attempt) {
        library = path(QStringLiteral("library-%1").arg(attempt));
        const CliResult made =
            runCli({QStringLiteral("library"), QStringLiteral("import"), QStringLiteral("--no-backup"),
                    QStringLiteral("--library"), library, first});
        ASSERT_EQ(made.exitCode, 0) << made.describe().toStdString();
        documentBefore =
            readBytes(QDir(library).filePath(QStringLiteral("ravlolibrary.json"))).value_or(QByteArray());
        ASSERT_FALSE(documentBefore.isEmpty());
        hit = killBetweenFilesAndDocument(library, bank, documentBefore);
    }
    ASSERT_TRUE(hit) << "no kill landed between the patch files and the document";

    // Every file it left is a whole patch file (no temporary name, nothing cut short).
    const QStringList left = patchFilesOf(library);
    ASSERT_EQ(left.size(), kIncoming + 1);
    for (const QString& name : left) {
        EXPECT_TRUE(SPresetFile::fromData(readBytes(QDir(library).filePath(name)).value_or(QByteArray())))
            << name.toStdString();
    }
    EXPECT_TRUE(QDir(library).entryList({QStringLiteral(".ravlo-*")}, QDir::Files | QDir::Hidden).isEmpty());

    // One file of the incoming bank now holds other bytes: the import says which and changes nothing.
    const QString changed = QDir(library).filePath(left.at(left.size() / 2));
    QByteArray changedBytes = readBytes(changed).value();
    changedBytes[changedBytes.size() - 1] = char(changedBytes.back() ^ 0x5A);
    ASSERT_FALSE(writeBytes(library, left.at(left.size() / 2), changedBytes).isEmpty());
    const QMap<QString, ino_t> beforeRefusal = inodesOf(library);
    const CliResult refused =
        runCli({QStringLiteral("library"), QStringLiteral("import"), QStringLiteral("--no-backup"),
                QStringLiteral("--library"), library, bank});
    EXPECT_EQ(refused.exitCode, 1) << refused.describe().toStdString();
    EXPECT_TRUE(refused.err.contains(QFileInfo(changed).fileName().toUtf8())) << refused.err.constData();
    EXPECT_TRUE(refused.err.contains("already exists with other contents")) << refused.err.constData();
    EXPECT_EQ(inodesOf(library), beforeRefusal);
    EXPECT_EQ(readBytes(changed), changedBytes);
    EXPECT_EQ(readBytes(QDir(library).filePath(QStringLiteral("ravlolibrary.json"))), documentBefore);

    // With that file taken away by the user, the import keeps the files of the killed run as they
    // are (the same inodes), writes the one missing and names them all.
    ASSERT_TRUE(QFile::remove(changed));
    const QMap<QString, ino_t> kept = inodesOf(library);
    const CliResult again =
        runCli({QStringLiteral("library"), QStringLiteral("import"), QStringLiteral("--no-backup"),
                QStringLiteral("--library"), library, bank});
    ASSERT_EQ(again.exitCode, 0) << again.describe().toStdString();
    const QMap<QString, ino_t> after = inodesOf(library);
    for (auto it = kept.cbegin(); it != kept.cend(); ++it) {
        if (it.key().endsWith(QLatin1String(".prst"))) {
            EXPECT_EQ(after.value(it.key()), it.value()) << it.key().toStdString();
        }
    }
    EXPECT_TRUE(after.contains(QFileInfo(changed).fileName()));
    const CliResult listed = runCli({QStringLiteral("library"), QStringLiteral("list"),
                                     QStringLiteral("--check"), QStringLiteral("--library"), library});
    EXPECT_EQ(listed.exitCode, 0) << listed.describe().toStdString();
    EXPECT_TRUE(listed.out.contains(QByteArray::number(kIncoming + 1) + " patches in"))
        << listed.out.right(200).constData();
}

} // namespace
