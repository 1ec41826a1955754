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

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

struct GitResult
{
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
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), path(QStringLiteral("home")));
        environment.insert(QStringLiteral("GIT_CONFIG_NOSYSTEM"), QStringLiteral("1"));
        environment.insert(QStringLiteral("GIT_AUTHOR_NAME"), QStringLiteral("Player"));
        environment.insert(QStringLiteral("GIT_AUTHOR_EMAIL"), QStringLiteral("player@localhost"));
        environment.insert(QStringLiteral("GIT_COMMITTER_NAME"), QStringLiteral("Player"));
        environment.insert(QStringLiteral("GIT_COMMITTER_EMAIL"), QStringLiteral("player@localhost"));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(workTree);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral("git"), arguments);
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
        }
        return GitResult{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                         QString::fromUtf8(process.readAll())};
    }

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
        expectGit(clone, {QStringLiteral("config"), QStringLiteral("merge.ravlolibrary.name"),
                          QStringLiteral("Ravlo library document")});
        expectGit(clone,
                  {QStringLiteral("config"), QStringLiteral("merge.ravlolibrary.driver"),
                   QStringLiteral(RAVLO_PRST_PATH) + QStringLiteral(" library merge-driver %O %A %B")});
    }

    std::unique_ptr<RavloLibrary> load(const QString& clone, LibraryStorageManager** keep = nullptr)
    {
        Q_UNUSED(keep);
        SettingsPreferencesStore store(path(QStringLiteral("prefs.ini")));
        LibraryManagerPreferences prefs(store);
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
        RavloPatch patch = library->patches().at(index);
        change(patch);
        library->setPatch(index, patch);
        storage.save(*library);
        storage.waitForPendingSaves();
        ASSERT_FALSE(storage.writeError());
    }

    void import(const QString& clone, const QString& bank)
    {
        const CliResult result = runCli(
            {QStringLiteral("library"), QStringLiteral("import"), QStringLiteral("--library"), clone, bank});
        ASSERT_EQ(result.exitCode, 0) << result.describe().toStdString();
    }

    void commitAll(const QString& clone, const QString& message)
    {
        expectGit(clone, {QStringLiteral("add"), QStringLiteral("-A")});
        expectGit(clone, {QStringLiteral("commit"), QStringLiteral("-q"), QStringLiteral("-m"), message});
    }
};

QSet<PatchId> idsOf(const RavloLibrary& library)
{
    QSet<PatchId> ids;
    for (const RavloPatch& patch : library.patches()) {
        ids.insert(patch.id);
    }
    return ids;
}

} // namespace

TEST_F(LibraryInGit, ConcurrentImportsAndEditsInTwoClonesPullWithoutConflictAndKeepEveryRecord)
{
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("home"))));
    const QString origin = path(QStringLiteral("origin.git"));
    const QString a = path(QStringLiteral("a"));
    const QString b = path(QStringLiteral("b"));
    expectGit(dir.path(), {QStringLiteral("init"), QStringLiteral("-q"), QStringLiteral("--bare"),
                           QStringLiteral("-b"), QStringLiteral("main"), origin});
    expectGit(dir.path(), {QStringLiteral("clone"), QStringLiteral("-q"), origin, a});
    configure(a);

    QSet<PatchId> first;
    QSet<PatchId> fromA;
    QSet<PatchId> fromB;
    import(a, writeDistinctBank(QStringLiteral("First"), 100, 20, first));
    write(QStringLiteral("a/.gitattributes"), "ravlolibrary.json merge=ravlolibrary\n");
    write(QStringLiteral("a/.gitignore"), ".ravlolibrary.lock\nBackups/\n.ravlo-*\n");
    commitAll(a, QStringLiteral("A library of 20"));
    expectGit(
        a, {QStringLiteral("push"), QStringLiteral("-q"), QStringLiteral("origin"), QStringLiteral("main")});
    expectGit(dir.path(), {QStringLiteral("clone"), QStringLiteral("-q"), origin, b});
    configure(b);

    // Both at once: different banks imported, different patches edited.
    import(a, writeDistinctBank(QStringLiteral("There"), 300, 15, fromA));
    edit(a, 0, [](RavloPatch& p) { p.name = QStringLiteral("Renamed on A"); });
    import(b, writeDistinctBank(QStringLiteral("Here"), 500, 12, fromB));
    edit(b, 1, [](RavloPatch& p) { p.comment = QStringLiteral("Commented on B"); });
    edit(b, 2, [](RavloPatch& p) { p.solo = true; });
    commitAll(a, QStringLiteral("A imports 15 and renames one"));
    commitAll(b, QStringLiteral("B imports 12, comments one, flags one"));
    expectGit(
        b, {QStringLiteral("push"), QStringLiteral("-q"), QStringLiteral("origin"), QStringLiteral("main")});

    // Without the driver, git's own text merge meets both appends in the document.
    write(QStringLiteral("a/.git/info/attributes"), "ravlolibrary.json merge=text\n");
    const GitResult plain = git(a, {QStringLiteral("pull"), QStringLiteral("--no-rebase"),
                                    QStringLiteral("-q"), QStringLiteral("origin"), QStringLiteral("main")});
    EXPECT_NE(plain.exitCode, 0) << plain.output.toStdString();
    EXPECT_TRUE(plain.output.contains(QStringLiteral("CONFLICT"))) << plain.output.toStdString();
    expectGit(a, {QStringLiteral("merge"), QStringLiteral("--abort")});
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("a/.git/info/attributes"))));

    // With the driver: no conflict, every record of both, each edit kept.
    const GitResult pulled = git(a, {QStringLiteral("pull"), QStringLiteral("--no-rebase"),
                                     QStringLiteral("-q"), QStringLiteral("origin"), QStringLiteral("main")});
    ASSERT_EQ(pulled.exitCode, 0) << pulled.output.toStdString();
    EXPECT_FALSE(pulled.output.contains(QStringLiteral("CONFLICT"))) << pulled.output.toStdString();
    EXPECT_TRUE(git(a, {QStringLiteral("status"), QStringLiteral("--porcelain")}).output.isEmpty());

    const auto merged = load(a);
    ASSERT_NE(merged, nullptr);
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
    EXPECT_EQ(text->count("\n{\"bass\""), 47);
    EXPECT_TRUE(text->endsWith("]}\n"));

    // And back: B takes A's merge as a fast-forward and holds the same library.
    expectGit(
        a, {QStringLiteral("push"), QStringLiteral("-q"), QStringLiteral("origin"), QStringLiteral("main")});
    expectGit(b, {QStringLiteral("pull"), QStringLiteral("--no-rebase"), QStringLiteral("-q"),
                  QStringLiteral("origin"), QStringLiteral("main")});
    const auto inB = load(b);
    ASSERT_NE(inB, nullptr);
    EXPECT_EQ(inB->document().toJsonText(), merged->document().toJsonText());
}

TEST_F(LibraryInGit, TheDriverRefusesWhatIsNoLibraryAndLeavesOursAlone)
{
    LibraryDocument document({[] {
        RavloPatch p;
        p.id = 7;
        p.name = QStringLiteral("Seven");
        return p;
    }()});
    const QByteArray ours = document.toJsonText();
    const QString base = write(QStringLiteral("base.json"), ours);
    const QString oursPath = write(QStringLiteral("ours.json"), ours);
    const QString broken = write(QStringLiteral("theirs.json"), "{\"patches\":[{\"id\":1}]}");
    const CliResult refused =
        runCli({QStringLiteral("library"), QStringLiteral("merge-driver"), base, oursPath, broken});
    EXPECT_EQ(refused.exitCode, 1) << refused.describe().toStdString();
    EXPECT_TRUE(refused.err.contains("theirs")) << refused.describe().toStdString();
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
    EXPECT_EQ(linesOf(merged.out), QStringList{QStringLiteral("Took in changes made elsewhere: 1 added")});
    const std::optional<LibraryDocument> result = LibraryDocument::read(*readBytes(oursPath));
    ASSERT_TRUE(result.has_value());
    ASSERT_EQ(result->patches.size(), 2);
    EXPECT_EQ(result->patches.at(1).name, QStringLiteral("Eight"));
}
