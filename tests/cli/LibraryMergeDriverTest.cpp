// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The library kept in git: two real clones that import and edit at the same time, commit and pull
// with ravlo-prst as the merge driver of the library document.
#include "CliTestFixture.h"
#include "library/RavloLibrary.h"
#include "storage/LibraryManagerPreferences.h"
#include "storage/LibraryStorageManager.h"
#include "storage/LocalFileSystem.h"
#include "storage/SettingsPreferencesStore.h"
#include "storage/mergelog/MergeLog.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

namespace {

// Runs real git processes and the ravlo-prst tool on clones under the test's own directory, then
// reads the merged library back to see what survived. The helpers split the work: one group runs
// git and checks it, another changes a clone's library through the storage classes or the tool,
// and load() reads the result. The two clone tests follow one path: a common commit is pushed and
// cloned, both clones change and commit, B pushes, A pulls so that the driver runs, and B takes
// the merge back. The last test calls the driver directly, without git. The attributes must be
// committed and the driver configured before the pull, or git falls back to its text merge.
struct GitResult
{
    // Stays -1 unless git ended by itself, so a result that was never filled in cannot pass for
    // success.
    int exitCode = -1;
    QString output;
};

class LibraryInGit : public CliTest
{
protected:
    // git with a home of its own, no system or user configuration, a fixed author.
    GitResult git(const QString& workTree, const QStringList& arguments)
    {
        QProcess process;
        // Starts from the real environment because git is looked up on its PATH; the entries below
        // then replace what would differ from machine to machine.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), path(QStringLiteral("home")));
        environment.insert(QStringLiteral("GIT_CONFIG_NOSYSTEM"), QStringLiteral("1"));
        // With HOME moved there is no configured identity, and git refuses to commit without one.
        // The merge commit made by a pull needs it as well as commitAll().
        environment.insert(QStringLiteral("GIT_AUTHOR_NAME"), QStringLiteral("Player"));
        environment.insert(QStringLiteral("GIT_AUTHOR_EMAIL"), QStringLiteral("player@localhost"));
        environment.insert(QStringLiteral("GIT_COMMITTER_NAME"), QStringLiteral("Player"));
        environment.insert(QStringLiteral("GIT_COMMITTER_EMAIL"), QStringLiteral("player@localhost"));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(workTree);
        // Conflict notes, errors and the lines the driver prints arrive on different channels.
        // Merging them lets a test search one text, as the checks for "CONFLICT" and for the
        // deleted collection do.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral("git"), arguments);
        if (!process.waitForFinished(60000)) {
            process.kill();
            // Waits again after the kill so that the process is gone and its exit status is set
            // before it is read below, and before QProcess is destroyed.
            process.waitForFinished();
        }
        // A git that crashed or was killed has no meaningful exit code, so it is reported as -1,
        // which a check for 0 rejects.
        return GitResult{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                         QString::fromUtf8(process.readAll())};
    }

    // For commands that have to succeed. ASSERT_EQ needs a function returning void and, on
    // failure, leaves this helper and not the test that called it. Use git() directly where a
    // failure is expected or the output matters.
    void expectGit(const QString& workTree, const QStringList& arguments)
    {
        const GitResult result = git(workTree, arguments);
        ASSERT_EQ(result.exitCode, 0) << "git " << arguments.join(QLatin1Char(' ')).toStdString() << "\n"
                                      << result.output.toStdString();
    }

    // The lines a player puts into a clone: the document merged by ravlo-prst, this machine's
    // own files kept out.
    void configure(const QString& clone)
    {
        // These settings go into the clone's own .git/config, which is neither committed nor
        // cloned. That is why each clone is configured separately, while the .gitattributes line
        // that names the driver travels with the commits.
        expectGit(clone, {QStringLiteral("config"), QStringLiteral("merge.ravlolibrary.name"),
                          QStringLiteral("Ravlo library document")});
        // git fills in the placeholders: %O is the ancestor, %A our copy, %B their copy and %P the
        // path in the work tree. The driver has to leave its result in the %A file; exit code 0
        // tells git the merge is clean, and a small nonzero code marks a conflict.
        expectGit(clone,
                  {QStringLiteral("config"), QStringLiteral("merge.ravlolibrary.driver"),
                   QStringLiteral(RAVLO_PRST_PATH) + QStringLiteral(" library merge-driver %O %A %B %P")});
    }

    // Reads through a storage that lives just for this call, so nothing held in memory from an
    // earlier edit can hide what the folder contains. The caller owns the library and has to check
    // it for null.
    std::unique_ptr<RavloLibrary> load(const QString& clone, LibraryStorageManager** keep = nullptr)
    {
        Q_UNUSED(keep);
        SettingsPreferencesStore store(path(QStringLiteral("prefs.ini")));
        LibraryManagerPreferences prefs(store);
        // Both clones share one prefs.ini, which may still name the other clone from the last
        // helper call. The directory therefore has to be set before the storage is built.
        prefs.setLibraryDirectory(clone);
        LibraryStorageManager storage(prefs, LocalFileSystem::shared());
        return storage.decodeLibrary();
    }

    // An edit as the window makes it: the library read, one patch changed, saved.
    void edit(const QString& clone, qsizetype index, const std::function<void(RavloPatch&)>& change)
    {
        SettingsPreferencesStore store(path(QStringLiteral("prefs.ini")));
        LibraryManagerPreferences prefs(store);
        prefs.setLibraryDirectory(clone);
        LibraryStorageManager storage(prefs, LocalFileSystem::shared());
        std::unique_ptr<RavloLibrary> library = storage.decodeLibrary();
        ASSERT_NE(library, nullptr);
        // This is a copy, so the change reaches the library only through setPatch(). The index
        // must exist; QList::at() does not accept one out of range.
        RavloPatch patch = library->patches().at(index);
        change(patch);
        library->setPatch(index, patch);
        storage.save(*library);
        // The commit that follows picks up whatever is on disk, so the writes have to be finished
        // first. The error flag is read after the wait for the same reason: a write still pending
        // has not failed yet.
        storage.waitForPendingSaves();
        ASSERT_FALSE(storage.writeError());
    }

    // Goes through the command line, unlike edit() and change(), which use the storage classes in
    // this process. The first import into a fresh clone also creates the library there.
    void import(const QString& clone, const QString& bank)
    {
        const CliResult result = runCli(
            {QStringLiteral("library"), QStringLiteral("import"), QStringLiteral("--library"), clone, bank});
        ASSERT_EQ(result.exitCode, 0) << result.describe().toStdString();
    }

    // A change of the library as the window makes it, with its storage (a delete moves files).
    void change(const QString& clone, const std::function<void(RavloLibrary&, LibraryStorageManager&)>& make)
    {
        // Same sequence as edit(), but the callback gets the whole library and the storage. A
        // failed ASSERT inside the callback leaves the callback alone, so the save below still
        // runs.
        SettingsPreferencesStore store(path(QStringLiteral("prefs.ini")));
        LibraryManagerPreferences prefs(store);
        prefs.setLibraryDirectory(clone);
        LibraryStorageManager storage(prefs, LocalFileSystem::shared());
        std::unique_ptr<RavloLibrary> library = storage.decodeLibrary();
        ASSERT_NE(library, nullptr);
        make(*library, storage);
        storage.save(*library);
        storage.waitForPendingSaves();
        ASSERT_FALSE(storage.writeError());
    }

    void commitAll(const QString& clone, const QString& message)
    {
        // -A also stages removals, so the file of a deleted patch leaves the commit too. What
        // .gitignore names stays out.
        expectGit(clone, {QStringLiteral("add"), QStringLiteral("-A")});
        // git commit fails when nothing is staged, so this also catches an edit that never reached
        // the disk.
        expectGit(clone, {QStringLiteral("commit"), QStringLiteral("-q"), QStringLiteral("-m"), message});
    }
};

// A set ignores order and folds duplicates together, so a test that cares about doubled records
// has to compare the count as well.
QSet<PatchId> idsOf(const RavloLibrary& library)
{
    QSet<PatchId> ids;
    for (const RavloPatch& patch : library.patches()) {
        ids.insert(patch.id);
    }
    return ids;
}

} // namespace

// Pulls the same divergence twice, first with git's text merge and then with the driver. The first
// pull proves that the changes really collide, so the clean second one is the driver's doing.
TEST_F(LibraryInGit, ConcurrentImportsAndEditsInTwoClonesPullWithoutConflictAndKeepEveryRecord)
{
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("home"))));
    const QString origin = path(QStringLiteral("origin.git"));
    const QString a = path(QStringLiteral("a"));
    const QString b = path(QStringLiteral("b"));
    // The origin is bare because git refuses a push to a branch that is checked out. The branch
    // name is given so that the later pushes and pulls of main do not depend on git's default.
    expectGit(dir.path(), {QStringLiteral("init"), QStringLiteral("-q"), QStringLiteral("--bare"),
                           QStringLiteral("-b"), QStringLiteral("main"), origin});
    expectGit(dir.path(), {QStringLiteral("clone"), QStringLiteral("-q"), origin, a});
    configure(a);

    // writeDistinctBank() adds the ids of the patches it writes to the set it is given. Kept
    // apart, the three sets can be joined later into the ids expected after the merge.
    QSet<PatchId> first;
    QSet<PatchId> fromA;
    QSet<PatchId> fromB;
    import(a, writeDistinctBank(QStringLiteral("First"), 100, 20, first));
    write(QStringLiteral("a/.gitattributes"), "ravlolibrary.json merge=ravlolibrary\n");
    write(QStringLiteral("a/.gitignore"), ".ravlolibrary.lock\nBackups/\n.ravlo-*\n");
    commitAll(a, QStringLiteral("A library of 20"));
    // Pushed before B is cloned, so both clones share the commit with 20 patches as the ancestor
    // of the merge.
    expectGit(
        a, {QStringLiteral("push"), QStringLiteral("-q"), QStringLiteral("origin"), QStringLiteral("main")});
    expectGit(dir.path(), {QStringLiteral("clone"), QStringLiteral("-q"), origin, b});
    configure(b);

    // Both at once: different banks imported, different patches edited.
    import(a, writeDistinctBank(QStringLiteral("There"), 300, 15, fromA));
    edit(a, 0, [](RavloPatch& p) { p.name = QStringLiteral("Renamed on A"); });
    import(b, writeDistinctBank(QStringLiteral("Here"), 500, 12, fromB));
    // Imports append, so positions 0 to 2 still belong to the first bank and mean the same patches
    // in both clones. A touched 0, B touches 1 and 2.
    edit(b, 1, [](RavloPatch& p) { p.comment = QStringLiteral("Commented on B"); });
    edit(b, 2, [](RavloPatch& p) { p.solo = true; });
    commitAll(a, QStringLiteral("A imports 15 and renames one"));
    commitAll(b, QStringLiteral("B imports 12, comments one, flags one"));
    // B pushes first, so A's branch and the origin have diverged and A's pull has to make a real
    // merge.
    expectGit(
        b, {QStringLiteral("push"), QStringLiteral("-q"), QStringLiteral("origin"), QStringLiteral("main")});

    // Without the driver, git's own text merge meets both appends in the document.
    write(QStringLiteral("a/.git/info/attributes"), "ravlolibrary.json merge=text\n");
    // The .git/info/attributes file just written outranks the committed .gitattributes, which
    // switches the driver off for this clone without a commit. --no-rebase asks for a merge;
    // recent git refuses to pull diverged branches when neither way is chosen.
    const GitResult plain = git(a, {QStringLiteral("pull"), QStringLiteral("--no-rebase"),
                                    QStringLiteral("-q"), QStringLiteral("origin"), QStringLiteral("main")});
    EXPECT_NE(plain.exitCode, 0) << plain.output.toStdString();
    // A nonzero exit could also mean that git crashed or could not reach the origin. The word
    // shows that it was a merge conflict.
    EXPECT_TRUE(plain.output.contains(QStringLiteral("CONFLICT"))) << plain.output.toStdString();
    // Puts A back to its own commit, so the second pull starts from the same state as the first.
    expectGit(a, {QStringLiteral("merge"), QStringLiteral("--abort")});
    // Left in place, this file would keep overruling the driver in the next pull.
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("a/.git/info/attributes"))));

    // With the driver: no conflict, every record of both, each edit kept.
    const GitResult pulled = git(a, {QStringLiteral("pull"), QStringLiteral("--no-rebase"),
                                     QStringLiteral("-q"), QStringLiteral("origin"), QStringLiteral("main")});
    ASSERT_EQ(pulled.exitCode, 0) << pulled.output.toStdString();
    EXPECT_FALSE(pulled.output.contains(QStringLiteral("CONFLICT"))) << pulled.output.toStdString();
    // Empty output means that the merge was committed and that no stray file was left outside the
    // ignore list.
    EXPECT_TRUE(git(a, {QStringLiteral("status"), QStringLiteral("--porcelain")}).output.isEmpty());

    const auto merged = load(a);
    ASSERT_NE(merged, nullptr);
    // 20 shared records, 15 from A and 12 from B make 47. The count would show a record taken
    // twice, which the comparison of sets below cannot.
    EXPECT_EQ(merged->count(), 20 + 15 + 12);
    EXPECT_EQ(idsOf(*merged), first + fromA + fromB);
    EXPECT_EQ(merged->patches().at(0).name, QStringLiteral("Renamed on A"));
    EXPECT_EQ(merged->patches().at(1).comment, QStringLiteral("Commented on B"));
    EXPECT_TRUE(merged->patches().at(2).solo);
    // Every record's patch file is there and reads.
    const CliResult check = runCli({QStringLiteral("library"), QStringLiteral("list"),
                                    QStringLiteral("--check"), QStringLiteral("--library"), a});
    EXPECT_EQ(check.exitCode, 0) << check.describe().toStdString();
    // The document is written one record per line, so the next merge of appends meets as lines.
    const std::optional<QByteArray> text = readBytes(path(QStringLiteral("a/ravlolibrary.json")));
    ASSERT_TRUE(text.has_value());
    // Each of the 47 records starts on a new line with its "bass" key, so counting that text
    // counts the record lines.
    EXPECT_EQ(text->count("\n{\"bass\""), 47);
    EXPECT_TRUE(text->endsWith("]}\n"));

    // And back: B takes A's merge as a fast-forward and holds the same library.
    expectGit(
        a, {QStringLiteral("push"), QStringLiteral("-q"), QStringLiteral("origin"), QStringLiteral("main")});
    // B has committed nothing since its push, so git just moves it to A's merge commit and the
    // driver does not run.
    expectGit(b, {QStringLiteral("pull"), QStringLiteral("--no-rebase"), QStringLiteral("-q"),
                  QStringLiteral("origin"), QStringLiteral("main")});
    const auto inB = load(b);
    ASSERT_NE(inB, nullptr);
    // Compares the whole text, so a difference in order or in one field fails here even when the
    // ids agree.
    EXPECT_EQ(inB->document().toJsonText(), merged->document().toJsonText());
}

// One clone deletes a collection (and a patch), the other renames that collection (and puts the
// patch into a collection), then the first pulls with the driver. The later change wins: a rename
// made after the delete brings the collection back under its new name, one made before it goes with
// the delete and is told; the patch put into a collection after its delete comes back with its file.
TEST_F(LibraryInGit, ACollectionDeletedInOneCloneAndRenamedInTheOtherMergesByWhichCameLast)
{
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("home"))));
    // Each pass has its own folder with an origin and two clones, so no commit or merge log from
    // the first pass reaches the second.
    for (const bool renameLast : {false, true}) {
        const QString where = renameLast ? QStringLiteral("renamed-last") : QStringLiteral("deleted-last");
        const QString origin = path(where + QStringLiteral("/origin.git"));
        const QString a = path(where + QStringLiteral("/a"));
        const QString b = path(where + QStringLiteral("/b"));
        ASSERT_TRUE(QDir().mkpath(path(where)));
        expectGit(dir.path(), {QStringLiteral("init"), QStringLiteral("-q"), QStringLiteral("--bare"),
                               QStringLiteral("-b"), QStringLiteral("main"), origin});
        expectGit(dir.path(), {QStringLiteral("clone"), QStringLiteral("-q"), origin, a});
        configure(a);
        QSet<PatchId> ids;
        import(a, writeDistinctBank(where + QStringLiteral("/bank.prst"), 700, 5, ids));
        // The patch ids by position. The set from the import has no order, and the checks below
        // need to name single patches.
        QList<PatchId> order;
        change(a, [&](RavloLibrary& library, LibraryStorageManager&) {
            for (const RavloPatch& patch : library.patches()) {
                order.append(patch.id);
            }
            // The collections are changed as a copy and put back with setCollections(); without
            // that call the library would keep its old ones.
            PatchCollections collections = library.collections();
            quint64 gig = 0;
            quint64 song = 0;
            ASSERT_TRUE(collections.add(QStringLiteral("Gig"), RavloPatch::nowSeconds(), &gig));
            ASSERT_TRUE(collections.add(QStringLiteral("Song"), RavloPatch::nowSeconds(), &song));
            // Position -1 puts the patches at the end. The start is Gig with patches 0 and 1, Song
            // with patch 2, and patches 3 and 4 in no collection.
            ASSERT_TRUE(collections.insertPatches(gig, {order[0], order[1]}, -1, RavloPatch::nowSeconds()));
            ASSERT_TRUE(collections.insertPatches(song, {order[2]}, -1, RavloPatch::nowSeconds()));
            library.setCollections(collections);
        });
        write(where + QStringLiteral("/a/.gitattributes"), "ravlolibrary.json merge=ravlolibrary\n");
        write(where + QStringLiteral("/a/.gitignore"), ".ravlolibrary.lock\nBackups/\n.ravlo-*\n");
        commitAll(a, QStringLiteral("Five patches, two collections"));
        expectGit(a, {QStringLiteral("push"), QStringLiteral("-q"), QStringLiteral("origin"),
                      QStringLiteral("main")});
        expectGit(dir.path(), {QStringLiteral("clone"), QStringLiteral("-q"), origin, b});
        configure(b);

        const auto deleteOnA = [&] {
            change(a, [&](RavloLibrary& library, LibraryStorageManager& storage) {
                PatchCollections collections = library.collections();
                // Found by name because the ids handed out during the setup were local to that
                // callback.
                ASSERT_TRUE(collections.remove(collections.findByName(QStringLiteral("Gig"))->id,
                                               RavloPatch::nowSeconds()));
                library.setCollections(collections);
                // Patch 4 is in no collection on A, while B puts it into Song. This is the second
                // disagreement the merge has to settle by time.
                library.deletePatch(order[4], storage);
            });
        };
        const auto renameOnB = [&] {
            change(b, [&](RavloLibrary& library, LibraryStorageManager&) {
                PatchCollections collections = library.collections();
                ASSERT_TRUE(collections.rename(collections.findByName(QStringLiteral("Gig"))->id,
                                               QStringLiteral("Saturday"), RavloPatch::nowSeconds()));
                const quint64 song = collections.findByName(QStringLiteral("Song"))->id;
                ASSERT_TRUE(collections.insertPatches(song, {order[4]}, -1, RavloPatch::nowSeconds()));
                library.setCollections(collections);
            });
        };
        // The machines' changes a moment apart, in the order of the case.
        if (renameLast) {
            deleteOnA();
            QTest::qWait(20);
            renameOnB();
        } else {
            renameOnB();
            QTest::qWait(20);
            deleteOnA();
        }
        // The commits and the push come in the same order in both cases, so the outcome depends on
        // when the changes were made and not on when git saw them.
        commitAll(a, QStringLiteral("Gig deleted"));
        commitAll(b, QStringLiteral("Gig renamed"));
        expectGit(b, {QStringLiteral("push"), QStringLiteral("-q"), QStringLiteral("origin"),
                      QStringLiteral("main")});

        // A pulls, so in this merge "ours" is the delete and "theirs" is the rename.
        const GitResult pulled =
            git(a, {QStringLiteral("pull"), QStringLiteral("--no-rebase"), QStringLiteral("-q"),
                    QStringLiteral("origin"), QStringLiteral("main")});
        ASSERT_EQ(pulled.exitCode, 0) << where.toStdString() << ": " << pulled.output.toStdString();
        EXPECT_FALSE(pulled.output.contains(QStringLiteral("CONFLICT"))) << pulled.output.toStdString();
        const auto merged = load(a);
        ASSERT_NE(merged, nullptr);
        const PatchCollections& collections = merged->collections();
        const PatchCollection* song = collections.findByName(QStringLiteral("Song"));
        ASSERT_NE(song, nullptr) << where.toStdString();
        if (renameLast) {
            const PatchCollection* saturday = collections.findByName(QStringLiteral("Saturday"));
            ASSERT_NE(saturday, nullptr) << where.toStdString() << ": renamed after the delete, it is back";
            EXPECT_EQ(saturday->patches, (QList<PatchId>{order[0], order[1]}));
            // A collection that is back must not also be remembered as deleted, or a later merge
            // could take it away again.
            EXPECT_FALSE(collections.deleted().find(saturday->id).has_value());
            EXPECT_TRUE(merged->indexOf(order[4]).has_value()) << "put into Song after its delete: back";
            // Song keeps its own patch 2 first and gains patch 4 at the end, as B had it.
            EXPECT_EQ(song->patches, (QList<PatchId>{order[2], order[4]}));
        } else {
            // Neither name may be left: the delete applies to the collection itself, whatever it
            // was called when the delete was made.
            EXPECT_EQ(collections.findByName(QStringLiteral("Saturday")), nullptr) << where.toStdString();
            EXPECT_EQ(collections.findByName(QStringLiteral("Gig")), nullptr) << where.toStdString();
            EXPECT_EQ(collections.deleted().size(), 1) << "the delete stays remembered";
            // The driver's own line, passed on in git's output. It uses the new name because the
            // rename is the change that was lost.
            EXPECT_TRUE(pulled.output.contains(QStringLiteral("collection \"Saturday\": deleted")))
                << pulled.output.toStdString();
            EXPECT_FALSE(merged->indexOf(order[4]).has_value()) << "added before its delete: gone";
            // And kept in this clone's log of merges, as the window keeps its own.
            const QList<MergeLogEntry> logged = MergeLog(LocalFileSystem::shared(), a).entries();
            // This clone has merged once in this pass, so there is exactly one entry.
            ASSERT_EQ(logged.size(), 1);
            const QList<LibraryMergeConflict>& lost = logged.front().report.conflicts;
            // For a conflict of kind collection, patchName carries the name of the collection. The
            // loser is "theirs" because the rename came from B.
            EXPECT_TRUE(std::any_of(lost.begin(), lost.end(), [](const LibraryMergeConflict& c) {
                return c.kind == LibraryMergeConflict::Kind::collection &&
                       c.field == QLatin1String("deleted") && c.patchName == QLatin1String("Saturday") &&
                       c.loser == MergeSide::theirs;
            })) << logged.front().toLine().constData();
            EXPECT_EQ(song->patches, QList<PatchId>{order[2]});
        }
        if (renameLast) {
            // git's merge of the folder took the deleted patch's file away with A's delete; the
            // application, opening the library, takes it back from A's backup store.
            EXPECT_FALSE(QFile::exists(a + QLatin1Char('/') +
                                       LibraryStorageManager::patchFileName(
                                           order[4], merged->patches().at(*merged->indexOf(order[4])).name)));
            SettingsPreferencesStore store(path(QStringLiteral("prefs.ini")));
            LibraryManagerPreferences prefs(store);
            prefs.setLibraryDirectory(a);
            LibraryStorageManager storage(prefs, LocalFileSystem::shared());
            RavloLibrary opened;
            ASSERT_TRUE(storage.startLoading(opened));
            // The patch files are judged after loading has finished; startLoading() alone does not
            // mean that their data has been read.
            storage.finishLoading();
            EXPECT_TRUE(storage.unreadablePatches().isEmpty()) << storage.unreadablePatches().size();
            ASSERT_TRUE(opened.indexOf(order[4]).has_value());
            // The record alone would satisfy the check above. Patch data shows that the file came
            // back and could be read.
            EXPECT_TRUE(opened.patches().at(*opened.indexOf(order[4])).patchData.has_value());
        }
        // Every record's file is there and reads, and the collections check out.
        const CliResult check = runCli({QStringLiteral("library"), QStringLiteral("list"),
                                        QStringLiteral("--check"), QStringLiteral("--library"), a});
        // In the case renamed last this runs after the library was opened, once the missing file
        // has been restored.
        EXPECT_EQ(check.exitCode, 0) << where.toStdString() << ": " << check.describe().toStdString();
        // B pulls the merge back as a fast-forward and holds the same library.
        expectGit(a, {QStringLiteral("push"), QStringLiteral("-q"), QStringLiteral("origin"),
                      QStringLiteral("main")});
        expectGit(b, {QStringLiteral("pull"), QStringLiteral("--no-rebase"), QStringLiteral("-q"),
                      QStringLiteral("origin"), QStringLiteral("main")});
        const auto inB = load(b);
        ASSERT_NE(inB, nullptr);
        EXPECT_EQ(inB->document().toJsonText(), merged->document().toJsonText()) << where.toStdString();
    }
}

TEST_F(LibraryInGit, TheDriverRefusesWhatIsNoLibraryAndLeavesOursAlone)
{
    LibraryDocument document({[] {
        RavloPatch p;
        p.id = 7;
        p.name = QStringLiteral("Seven");
        return p;
    }()});
    // The same bytes serve as ancestor and as our copy, so the text also gives the exact content
    // to expect after the refusal.
    const QByteArray ours = document.toJsonText();
    const QString base = write(QStringLiteral("base.json"), ours);
    const QString oursPath = write(QStringLiteral("ours.json"), ours);
    // Valid JSON with a list of patches, but its one record has nothing except an id. The refusal
    // therefore concerns the content and not the syntax.
    const QString broken = write(QStringLiteral("theirs.json"), "{\"patches\":[{\"id\":1}]}");
    // The arguments are ancestor, ours, theirs, in the order git passes them. The path that
    // configure() adds as a fourth is left out here.
    const CliResult refused =
        runCli({QStringLiteral("library"), QStringLiteral("merge-driver"), base, oursPath, broken});
    EXPECT_EQ(refused.exitCode, 1) << refused.describe().toStdString();
    EXPECT_TRUE(refused.err.contains("theirs")) << refused.describe().toStdString();
    // git takes the content of this file as our side, so a refused merge must leave it byte for
    // byte as it was.
    EXPECT_EQ(readBytes(oursPath), ours);

    // No common ancestor (git gives an empty file): the two copies are merged without one.
    const QString empty = write(QStringLiteral("empty.json"), QByteArray());
    RavloPatch other;
    other.id = 8;
    other.name = QStringLiteral("Eight");
    const QString theirs = write(QStringLiteral("theirs2.json"), LibraryDocument({other}).toJsonText());
    const CliResult merged =
        runCli({QStringLiteral("library"), QStringLiteral("merge-driver"), empty, oursPath, theirs});
    ASSERT_EQ(merged.exitCode, 0) << merged.describe().toStdString();
    // Counted from our side: patch 7 was already there and patch 8 is new. Without an ancestor, a
    // patch found in one copy cannot be told to be a delete in the other, so both stay.
    EXPECT_EQ(linesOf(merged.out), QStringList{QStringLiteral("Took in changes made elsewhere: 1 added")});
    // The result is read from our own file, because the driver writes the merge over it.
    const std::optional<LibraryDocument> result = LibraryDocument::read(*readBytes(oursPath));
    ASSERT_TRUE(result.has_value());
    ASSERT_EQ(result->patches.size(), 2);
    EXPECT_EQ(result->patches.at(1).name, QStringLiteral("Eight"));
}
