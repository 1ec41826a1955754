// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/LocalFileSystem.h"
#include "storage/sync/ConflictCopyName.h"
#include "storage/sync/DocumentStamp.h"
#include "storage/sync/FolderWatcher.h"
#include "storage/sync/SyncIgnoreFile.h"
#include "support/LibraryFixture.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// Tests four small helpers for a library folder shared through a sync tool: telling conflict
// copies by their names, writing Syncthing's ignore file, stamping the document and watching the
// folder. They share no fixture or state. The name tests work on strings alone, and the others use
// a temporary folder of their own. Where a sync tool's write matters, it is played as a temporary
// file renamed to the final name.
TEST(ConflictCopyNames, TheDocumentCopiesOfEverySyncToolAreRecognisedAndNothingElse)
{
    // The false cases mark the limits: the document itself, its unreadable variant, a copy with
    // .tmp after it, a copy of another document, and a copy of a patch file, which patchOriginal()
    // deals with.
    const struct
    {
        const char* name;
        bool copy;
    } cases[] = {
        {"ravlolibrary.sync-conflict-20270103-101112-ABCDEF7.json", true},
        {"ravlolibrary (conflicted copy 2027-01-03 101112).json", true},
        {"ravlolibrary (Ann's conflicted copy 2027-01-03).json", true},
        {"ravlolibrary (Case Conflict).json", true},
        {"ravlolibrary (conflicted copy 2027-01-03 (1)).json", true},
        {"ravlolibrary.unmerged-conflict-1798000000000.json", true},
        {"ravlolibrary.json", false},
        {"ravlolibrary.unreadable.json", false},
        {"ravlolibrary.sync-conflict-20270103-101112-ABCDEF7.json.tmp", false},
        {"other.sync-conflict-20270103-101112-ABCDEF7.json", false},
        {"lib-a.12.sync-conflict-20270103-101112-ABCDEF7.prst", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ConflictCopyName::isDocumentCopy(QString::fromUtf8(c.name)), c.copy) << c.name;
    }
    // Ties the two functions together: a name this program makes for an unmerged document must be
    // recognised as a copy later.
    EXPECT_TRUE(ConflictCopyName::isDocumentCopy(ConflictCopyName::unmergedDocumentName(1798000000000)));
}

// Removing the conflict marker must give back the exact name of the original. The marker counts
// when it stands between the id and the extension, so the word conflict or a bracket inside a
// patch name is no sign of a copy. In the first case the (1) belongs to the patch name and stays,
// while the (2) further down is part of the marker and goes.
TEST(ConflictCopyNames, APatchFileCopyNamesTheFileItCopies)
{
    const struct
    {
        const char* name;
        // The last sync-conflict patch name gives null because its marker lacks the full date and
        // time.
        const char* original; // nullptr: not a copy
    } cases[] = {
        {"lib-Clean (1).12345.sync-conflict-20270103-101112-ABCDEF7.prst", "lib-Clean (1).12345.prst"},
        {"lib-Lead.12345 (conflicted copy 2027-01-03 101112).prst", "lib-Lead.12345.prst"},
        {"lib-Lead.12345 (Ann's conflicted copy 2027-01-03).prst", "lib-Lead.12345.prst"},
        {"lib-Lead.12345 (conflicted copy 2027-01-03 (2)).prst", "lib-Lead.12345.prst"},
        {"lib-Lead.12345 (Case Conflict).prst", "lib-Lead.12345.prst"},
        {"lib-My conflict song.12345.prst", nullptr},
        {"lib-Lead (live).12345.prst", nullptr},
        {"lib-Lead.12345.prst", nullptr},
        {"lib-Lead.12345.sync-conflict-2027-ABCDEF7.prst", nullptr},
        {"ravlolibrary.sync-conflict-20270103-101112-ABCDEF7.json", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<QString> original = ConflictCopyName::patchOriginal(QString::fromUtf8(c.name));
        if (c.original) {
            // An empty optional compares unequal to a string, so an unrecognised copy fails here
            // without being dereferenced.
            EXPECT_EQ(original, QString::fromUtf8(c.original)) << c.name;
        } else {
            EXPECT_FALSE(original.has_value())
                << c.name << " -> " << original.value_or(QString()).toStdString();
        }
    }
}

// ensure() returns true when it has just written the file, and false when there was nothing to do.
// The .stfolder entry is what marks a folder as Syncthing's. An ignore file that is already there
// stays as it is, whoever wrote it.
TEST(SyncIgnore, WrittenOnceIntoASyncthingFolderWithoutExclusionsAndNeverOverTheUsers)
{
    QTemporaryDir temporary;
    LocalFileSystem fileSystem;
    const QString directory = temporary.path();
    const QString ignore = directory + QStringLiteral("/.stignore");

    EXPECT_FALSE(SyncIgnoreFile::ensure(fileSystem, directory)) << "not a Syncthing folder";
    EXPECT_FALSE(QFile::exists(ignore));

    ASSERT_TRUE(QDir(directory).mkdir(QStringLiteral(".stfolder")));
    // Starts as true, so the check below shows that ensure() sets it on success and does not
    // merely leave it alone.
    bool failed = true;
    EXPECT_TRUE(SyncIgnoreFile::ensure(fileSystem, directory, &failed));
    EXPECT_FALSE(failed);
    const QByteArray written = fileBytes(ignore);
    // These names belong to one machine: the lock, the backup store with its merge base, and
    // temporary files. The line break in the search text makes sure the entry ends there.
    for (const char* line : {".ravlolibrary.lock\n", "Backups\n", ".ravlo-*\n"}) {
        EXPECT_TRUE(written.contains(line)) << line;
    }
    EXPECT_FALSE(SyncIgnoreFile::ensure(fileSystem, directory)) << "said once: the file is there now";

    ASSERT_TRUE(writeBytes(ignore, "mine\n"));
    EXPECT_FALSE(SyncIgnoreFile::ensure(fileSystem, directory));
    EXPECT_EQ(fileBytes(ignore), QByteArray("mine\n"));
}

// The stamp must stay equal while the file is left alone and differ once another file takes its
// place. A missing file has no stamp.
TEST(DocumentStamps, AnyReplacementOrWriteMovesTheStamp)
{
    QTemporaryDir temporary;
    const QString path = temporary.filePath(QStringLiteral("ravlolibrary.json"));
    EXPECT_FALSE(DocumentStamp::of(path).has_value());
    ASSERT_TRUE(writeBytes(path, "{\"patches\":[]}"));
    const std::optional<DocumentStamp> first = DocumentStamp::of(path);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(DocumentStamp::of(path), first) << "nothing changed";

    // The same bytes, put in place as a sync tool does: another file.
    const QString temporaryCopy = temporary.filePath(QStringLiteral(".syncthing.tmp"));
    ASSERT_TRUE(writeBytes(temporaryCopy, "{\"patches\":[]}"));
    ASSERT_EQ(std::rename(QFile::encodeName(temporaryCopy).constData(), QFile::encodeName(path).constData()),
              0);
    const std::optional<DocumentStamp> replaced = DocumentStamp::of(path);
    ASSERT_TRUE(replaced.has_value());
    // Name, size and bytes are the same as before, so a stamp made from content or length alone
    // would fail here.
    EXPECT_NE(*replaced, *first);
}

// Makes several changes in a row and expects them as one signal carrying the set of names. The
// watcher waits until the folder has been quiet for the set period, so a change during that time
// joins the same report.
TEST(FolderWatch, TellsTheNamesChangedByAnyoneOnceTheFolderIsQuiet)
{
    QTemporaryDir temporary;
    FolderWatcher watcher(temporary.path());
    // Whether a folder can be followed depends on the system, so the test is skipped there instead
    // of failing.
    if (!watcher.watching()) {
        GTEST_SKIP() << "the system cannot follow this folder's changes";
    }
    watcher.setQuietPeriod(std::chrono::milliseconds(50));
    QSignalSpy spy(&watcher, &FolderWatcher::changed);

    ASSERT_TRUE(writeBytes(temporary.filePath(QStringLiteral(".ravlo-1-1.tmp")), "own temporary"));
    ASSERT_TRUE(writeBytes(temporary.filePath(QStringLiteral(".syncthing.ravlolibrary.json.tmp")), "{}"));
    // QFile::rename() does not replace an existing file; it works here because no document is
    // there yet.
    ASSERT_TRUE(QFile::rename(temporary.filePath(QStringLiteral(".syncthing.ravlolibrary.json.tmp")),
                              temporary.filePath(QStringLiteral("ravlolibrary.json"))));
    ASSERT_TRUE(writeBytes(temporary.filePath(QStringLiteral("lib-a.1.prst")), "x"));
    // Created and removed within the burst: the name must be reported though the file no longer
    // exists.
    ASSERT_TRUE(QFile::remove(temporary.filePath(QStringLiteral("lib-a.1.prst"))));

    // Returns as soon as the signal comes; the 5 seconds are just the limit for a slow machine.
    ASSERT_TRUE(spy.wait(5000));
    ASSERT_EQ(spy.count(), 1) << "one signal for the burst";
    const auto names = spy.at(0).at(0).value<QSet<QString>>();
    EXPECT_TRUE(spy.at(0).at(1).toBool());
    EXPECT_TRUE(names.contains(QStringLiteral("ravlolibrary.json")));
    EXPECT_TRUE(names.contains(QStringLiteral("lib-a.1.prst")));
    EXPECT_FALSE(names.contains(QStringLiteral(".ravlo-1-1.tmp")))
        << "this program's temporary files are its own";

    // 200 ms is four quiet periods, time enough for a late second signal to show.
    EXPECT_FALSE(spy.wait(200)) << "nothing more happened";
}

} // namespace
