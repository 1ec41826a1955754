// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/folder/FolderImport.h"

#include "content/folder/PresetFolderWalk.h"
#include "format/SPresetFile.h"
#include "library/RavloLibrary.h"
#include "support/PresetFileBuilder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Tests folder import on real temporary trees in two layers: the walk, which turns a folder into
// an ordered list of preset paths and a list of problems, and the import, which takes such a list
// into a library. Banks are built from seeds, and one seed stands for the same patch in whichever
// bank it appears, so duplicates and the expected order can be written as seed numbers. The import
// tests call find first and hand its result to importFiles, which reports progress, skips patches
// already there and names refused files.
QByteArray bankOf(std::initializer_list<unsigned> seeds)
{
    PresetFileBuilder builder;
    for (const unsigned seed : seeds) {
        // The seed also picks the third argument: odd seeds pass 0 and even ones 24, so seed 3
        // gives P3 with 0 and seed 4 gives P4 with 24. A bank with neighbouring seeds covers both.
        builder.add(PatchSpec::make(QStringLiteral("P%1").arg(seed), 40, seed % 2 ? 0 : 24, seed));
    }
    return builder.build();
}

// Gets the id by building a one-patch bank and parsing it, the way an import meets the patch, so
// expected ids need not be written down.
PatchId idOfSeed(unsigned seed)
{
    const auto file = SPresetFile::fromData(bankOf({seed}));
    // Patches and userIRs are parallel lists: the same index must be used in both.
    return RavloPatch(file->patches.at(0), file->userIRs.at(0), file->headerDesc).id;
}

// A tree of files under a temporary folder.
struct FolderTree
{
    // Must stay declared before `root`, whose initialiser uses it. Its destructor removes the
    // whole tree.
    QTemporaryDir temporary;
    QString root = temporary.filePath(QStringLiteral("banks"));

    FolderTree() { QDir().mkpath(root); }
    // Creates missing parent folders and returns the full path, which tests compare with the paths
    // in results.
    QString put(const QString& relative, const QByteArray& bytes) const
    {
        const QString path = root + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        // A short write counts as a failure. Empty content passes, since 0 bytes written equals a
        // size of 0; the empty.prst case needs that.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
            << relative.toStdString();
        return path;
    }
    QStringList relative(const QStringList& paths) const
    {
        QStringList out;
        for (const QString& p : paths) {
            // The extra 1 drops the slash: with root /t/banks, /t/banks/a/x.prst becomes a/x.prst.
            // Each path must lie below root.
            out.append(p.mid(root.size() + 1));
        }
        return out;
    }
};

TEST(PresetFolderWalkTest, FindsPresetFilesBelowWithoutLinksHiddenFoldersOrTheLibrary)
{
    FolderTree tree;
    tree.put(QStringLiteral("top.prst"), "x");
    tree.put(QStringLiteral("a/b/c/deep.prst"), "x");
    tree.put(QStringLiteral("a/UPPER.PRST"), "x");
    tree.put(QStringLiteral("a/notes.txt"), "x");
    // Nothing stands before the suffix, so this is not taken as a preset, unlike
    // a/.visible-file.prst, which is also a hidden file.
    tree.put(QStringLiteral("a/.prst"), "x");
    // A hidden folder is not entered, although a hidden file in a visible folder is listed.
    tree.put(QStringLiteral(".hidden/secret.prst"), "x");
    tree.put(QStringLiteral("a/.visible-file.prst"), "x");
    tree.put(QStringLiteral("library/lib-x.5.prst"), "x");
    tree.put(QStringLiteral("library/Backups/2026-12-18T10-22-05Z/lib-x.5.prst"), "x");
    // A folder with a preset's name must not be listed as a file.
    ASSERT_TRUE(QDir(tree.root).mkpath(QStringLiteral("a/folder.prst")));
    // A link loop, a link to a folder with presets and a link to a preset file: none followed.
    ASSERT_TRUE(QFile::link(tree.root, tree.root + QStringLiteral("/a/b/loop")));
    // If followed, this would list the files below `a` a second time under another path.
    ASSERT_TRUE(QFile::link(tree.root + QStringLiteral("/a"), tree.root + QStringLiteral("/alias")));
    ASSERT_TRUE(
        QFile::link(tree.root + QStringLiteral("/top.prst"), tree.root + QStringLiteral("/link.prst")));
    // A FIFO named as a preset: never opened, so nothing waits on it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(tree.root + QStringLiteral("/pipe.prst")).constData(), 0600), 0);

    const auto result = PresetFolderWalk::walk(tree.root, tree.root + QStringLiteral("/library"));
    // What the walk leaves out by rule is not reported as a problem.
    EXPECT_TRUE(result.problems.isEmpty());
    // Whole paths are ordered by character: within `a/`, the dot (0x2E) comes before U (0x55) and
    // b (0x62).
    EXPECT_EQ(tree.relative(result.files),
              (QStringList{QStringLiteral("a/.visible-file.prst"), QStringLiteral("a/UPPER.PRST"),
                           QStringLiteral("a/b/c/deep.prst"), QStringLiteral("top.prst")}));

    // Given the library directory itself, or a link to the tree, there is nothing to take.
    EXPECT_TRUE(
        PresetFolderWalk::walk(tree.root + QStringLiteral("/library"), tree.root + QStringLiteral("/library"))
            .files.isEmpty());
    // Without a library to skip, its files are found like any other.
    EXPECT_EQ(PresetFolderWalk::walk(tree.root + QStringLiteral("/library"), QString()).files.size(), 2);
}

// A name that is not valid UTF-8 became text with U+FFFD in place of its bad byte, whose bytes name
// another file: two banks were read as one other bank, twice.
TEST(PresetFolderWalkTest, NamesThatAreNotValidUtf8AreRefusedNotReadAsAnotherFile)
{
    FolderTree tree;
    const QByteArray root = QFile::encodeName(tree.root);
    // The temporary folder is removed by name as text, which cannot reach these entries.
    struct RawEntries
    {
        // Declared after `tree`, so `made` is destroyed first and clears these entries before the
        // temporary folder is removed.
        QList<QByteArray> paths;
        ~RawEntries()
        {
            // Backwards, so a file goes before the folder that holds it, as rmdir works only on an
            // empty folder.
            for (auto it = paths.crbegin(); it != paths.crend(); ++it) {
                // unlink fails on a folder, and rmdir then takes it.
                if (::unlink(it->constData()) != 0) {
                    ::rmdir(it->constData());
                }
            }
        }
    } made;
    const auto putRaw = [&made](const QByteArray& path, const QByteArray& bytes) {
        // Noted before the file is created, so one that was opened but not fully written is still
        // removed.
        made.paths << path;
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const bool ok = fd >= 0 && ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
        if (fd >= 0) {
            ::close(fd);
        }
        return ok;
    };
    ASSERT_TRUE(putRaw(root + "/odd\xff.prst", "a bank"));
    ASSERT_TRUE(putRaw(root + "/odd\xfe.prst", "another bank"));
    // What both decode to, as text and back.
    ASSERT_TRUE(putRaw(root + "/odd\xef\xbf\xbd.prst", "the wrong bank"));
    // Must be noted before the file inside it, or the backward removal would try the folder while
    // it is still full.
    made.paths << root + "/dir\xc3";
    ASSERT_EQ(::mkdir((root + "/dir\xc3").constData(), 0755), 0);
    // The file's own name is valid, but its folder cannot be named as text; only the folder is
    // expected among the problems.
    ASSERT_TRUE(putRaw(root + "/dir\xc3/inside.prst", "a bank in the folder"));
    // Not a preset by its suffix, so its bad name is no reason to report it.
    ASSERT_TRUE(putRaw(root + "/notes\xff.txt", "not a bank: not named"));

    const auto result = PresetFolderWalk::walk(tree.root, QString());
    EXPECT_EQ(tree.relative(result.files), QStringList{QString::fromUtf8("odd\xef\xbf\xbd.prst")})
        << "only the file whose name is what it says";
    QStringList problems;
    for (const PresetFolderWalk::Problem& problem : result.problems) {
        // The bad byte is shown as an escape, so \xff and \xfe stay apart instead of both turning
        // into U+FFFD.
        problems << problem.path.mid(tree.root.size() + 1) + QLatin1Char(' ') + problem.reason;
    }
    // Sorted here so that the check does not depend on the order in which problems are found.
    problems.sort();
    EXPECT_EQ(problems,
              (QStringList{QStringLiteral("dir\\xc3 cannot be read: its name is not valid UTF-8"),
                           QStringLiteral("odd\\xfe.prst cannot be read: its name is not valid UTF-8"),
                           QStringLiteral("odd\\xff.prst cannot be read: its name is not valid UTF-8")}));
}

TEST(PresetFolderWalkTest, OrdersPathsByCodePoint)
{
    FolderTree tree;
    // In UTF-16 the emoji's surrogates (U+D83D...) come before U+FF5E; by code point after it.
    const QStringList names{QStringLiteral("B.prst"),
                            QStringLiteral("a.prst"),
                            QString::fromUtf8("\xef\xbd\x9e.prst"),
                            QString::fromUtf8("\xf0\x9f\x98\x80.prst"),
                            QString::fromUtf8("\xc3\xa9.prst"),
                            QStringLiteral("a/z.prst"),
                            QStringLiteral("a-b.prst")};
    for (const QString& name : names) {
        tree.put(name, "x");
    }
    // In `a-b.prst`, `a.prst` and `a/z.prst` the second characters are 0x2D, 0x2E and 0x2F, so a
    // folder's content sorts by its slash and not as a group before or after files. B (0x42)
    // precedes a (0x61), with no folding of case.
    const QStringList expected{QStringLiteral("B.prst"),
                               QStringLiteral("a-b.prst"),
                               QStringLiteral("a.prst"),
                               QStringLiteral("a/z.prst"),
                               QString::fromUtf8("\xc3\xa9.prst"),
                               QString::fromUtf8("\xef\xbd\x9e.prst"),
                               QString::fromUtf8("\xf0\x9f\x98\x80.prst")};
    EXPECT_EQ(tree.relative(PresetFolderWalk::walk(tree.root, QString()).files), expected);
}

TEST(FolderImportTest, ImportsEveryFileOnceAndNamesEachRefusedOne)
{
    FolderTree tree;
    tree.put(QStringLiteral("2019/live.prst"), bankOf({1, 2, 3}));
    tree.put(QStringLiteral("2020/studio/take.prst"), bankOf({3, 4}));
    const QString garbage = tree.put(QStringLiteral("2020/broken.prst"), "not a bank at all");
    const QString empty = tree.put(QStringLiteral("2021/empty.prst"), QByteArray());
    RavloLibrary library;
    // The library already holds seed 2, so the copy in live.prst must count as already there.
    library.append(RavloPatch(SPresetFile::fromData(bankOf({2}))->patches.at(0),
                              SPresetFile::fromData(bankOf({2}))->userIRs.at(0),
                              SPresetFile::fromData(bankOf({2}))->headerDesc),
                   false, false, -1, std::nullopt);

    FolderImport import(library);
    QStringList seen;
    const auto summary = import.importFiles(FolderImport::find({tree.root}, QString()),
                                            [&](int done, int total, const QString& file) {
                                                EXPECT_EQ(total, 4);
                                                // `done` counts the files finished before this call,
                                                // which equals the names seen so far. A call with an
                                                // empty name adds nothing, so after the last file 4
                                                // still matches.
                                                EXPECT_EQ(done, seen.size());
                                                if (!file.isEmpty()) {
                                                    seen.append(file);
                                                }
                                                // True lets the import go on; the next test returns
                                                // false to stop it.
                                                return true;
                                            });
    EXPECT_EQ(tree.relative(seen),
              (QStringList{QStringLiteral("2019/live.prst"), QStringLiteral("2020/broken.prst"),
                           QStringLiteral("2020/studio/take.prst"), QStringLiteral("2021/empty.prst")}));
    // Every file found is accounted for: 2 read and 2 refused.
    EXPECT_EQ(summary.filesFound, 4);
    EXPECT_EQ(summary.filesRead, 2);
    EXPECT_EQ(summary.added, 3);        // 1, 3, 4
    EXPECT_EQ(summary.alreadyThere, 2); // 2 from before, 3 again in the second file
    EXPECT_FALSE(summary.stopped);
    ASSERT_EQ(summary.refused.size(), 2);
    EXPECT_EQ(summary.refused[0].path, garbage);
    EXPECT_EQ(summary.refused[0].reason, QStringLiteral("is not a preset file"));
    EXPECT_EQ(summary.refused[1].path, empty);
    // An empty file gets the same reason as one with foreign content.
    EXPECT_EQ(summary.refused[1].reason, QStringLiteral("is not a preset file"));
    QList<PatchId> ids;
    for (const RavloPatch& p : library.patches()) {
        ids.append(p.id);
    }
    // Seed 2 was there before and keeps its place; new patches follow in file order: 1 and 3 from
    // live.prst, then 4 from take.prst.
    EXPECT_EQ(ids, (QList<PatchId>{idOfSeed(2), idOfSeed(1), idOfSeed(3), idOfSeed(4)}));
    EXPECT_EQ(FolderImport::summaryLine(summary),
              QStringLiteral("2 files read, 3 patches added, 2 already in the library, 2 files refused"));
}

TEST(FolderImportTest, AStopKeepsWhatWasTakenAndAnotherRunAddsTheRestOnce)
{
    FolderTree tree;
    for (unsigned i = 0; i < 5; ++i) {
        // Seeds 1, 2, 11, 12 and so on up to 41, 42: ten different patches, no two files sharing
        // one.
        tree.put(QStringLiteral("f%1.prst").arg(i), bankOf({10 * i + 1, 10 * i + 2}));
    }
    RavloLibrary library;
    const auto found = FolderImport::find({tree.root}, QString());
    // Asked with `done` at 0 and 1 it answers true, and at 2 false, so f0 and f1 are taken with
    // two patches each and f2 is not started.
    const auto stopped =
        FolderImport(library).importFiles(found, [](int done, int, const QString&) { return done < 2; });
    EXPECT_TRUE(stopped.stopped);
    EXPECT_EQ(stopped.filesDone, 2);
    EXPECT_EQ(stopped.added, 4);
    EXPECT_EQ(library.count(), 4);
    // The part about refused files is left out when there are none, and a stop is added in
    // brackets.
    EXPECT_EQ(FolderImport::summaryLine(stopped),
              QStringLiteral(
                  "2 files read, 4 patches added, 0 already in the library (stopped after 2 of 5 files)"));

    // The same list from the start: f0 and f1 give the 4 already there, the other three files the
    // 6 added.
    const auto again = FolderImport(library).importFiles(found);
    EXPECT_EQ(again.added, 6);
    EXPECT_EQ(again.alreadyThere, 4);
    EXPECT_EQ(library.count(), 10);
    QSet<PatchId> ids;
    for (const RavloPatch& p : library.patches()) {
        ids.insert(p.id);
    }
    // As many different ids as patches, so nothing was added twice.
    EXPECT_EQ(ids.size(), 10);
}

// Unreadable files and folders: as root permissions do not stop reading, so the import runs in a
// child that gives up root first.
TEST(FolderImportTest, UnreadableFilesAndFoldersAreRefusedWithTheReason)
{
    FolderTree tree;
    tree.put(QStringLiteral("ok.prst"), bankOf({1}));
    const QString locked = tree.put(QStringLiteral("locked.prst"), bankOf({2}));
    const QString closed = tree.put(QStringLiteral("closed/inside.prst"), bankOf({3}));
    // Only the write bit is left, so the file is found by the walk but fails on opening for
    // reading.
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::WriteOwner));
    // With no permissions the folder cannot be listed, so the folder itself is refused and
    // inside.prst is never named.
    ASSERT_EQ(::chmod(QFile::encodeName(QFileInfo(closed).path()).constData(), 0), 0);
    // The other user must reach the tree.
    ASSERT_EQ(::chmod(QFile::encodeName(tree.temporary.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(tree.root).constData(), 0755), 0);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit in every branch, which skips destructors; otherwise its copy
    // of `tree` would delete the folder the parent still uses.
    if (child == 0) {
        // The group must change first, because after setuid the process no longer has the right to
        // change it. Exit code 3 tells this failure from a wrong result, which gives 1.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            ::_exit(3);
        }
        RavloLibrary library;
        const auto summary = FolderImport(library).importFiles(FolderImport::find({tree.root}, QString()));
        // A failed EXPECT in the child would not reach the parent's test result, so all checks
        // fold into one exit code. The size is tested before refused[0] and refused[1] are read.
        // The closed folder comes first, in path order.
        const bool ok = summary.filesRead == 1 && summary.added == 1 && summary.refused.size() == 2 &&
                        summary.refused[0].path == QFileInfo(closed).path() &&
                        summary.refused[0].reason == QStringLiteral("cannot be read: Permission denied") &&
                        summary.refused[1].path == locked &&
                        summary.refused[1].reason == QStringLiteral("cannot be opened: Permission denied");
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::chmod(QFile::encodeName(QFileInfo(closed).path()).constData(), 0755);
    // The folder's permissions are restored before this check, since a failed ASSERT returns at
    // once and the temporary tree must still be removable.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

} // namespace
