// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/RavloLibrary.h"
#include "storage/LibraryDirectoryAccess.h"
#include "storage/LocalFileSystem.h"
#include "support/DiagnosticCapture.h"
#include "support/LibraryFixture.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QUrl>
#include <fcntl.h>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Two patches whose names differ only after a NUL (as a rename could store them) each get a file of
// their own, ending with their own id, and each loads its own sound back.
TEST(LibraryEntries, NamesThatDifferAfterANulNeverShareAFile)
{
    StorageHarness h;
    LibraryStorageManager& storage = h.start();
    LibraryDocument document;
    const QString nul(QChar(0));
    document.patches = {makePatch(QStringLiteral("a") + nul + QStringLiteral("one"), 11),
                        makePatch(QStringLiteral("a") + nul + QStringLiteral("two"), 22),
                        makePatch(QStringLiteral("tab\there"), 33)};
    document.patches[0].name = QStringLiteral("a") + nul + QStringLiteral("one");
    document.patches[1].name = QStringLiteral("a") + nul + QStringLiteral("two");
    storage.save(document);
    ASSERT_FALSE(storage.writeError());

    QSet<QString> files;
    for (const QString& name : entriesOf(h.directory)) {
        if (name.endsWith(QStringLiteral(".prst"))) {
            files.insert(name);
        }
    }
    QSet<QString> expected;
    for (const RavloPatch& patch : document.patches) {
        expected.insert(QStringLiteral("lib-%1.%2.prst")
                            .arg(QString(patch.name)
                                     .replace(QChar(0), QLatin1Char('_'))
                                     .replace(QLatin1Char('\t'), QLatin1Char('_')))
                            .arg(patch.id));
    }
    EXPECT_EQ(files, expected);

    const auto loaded = h.restart().decodeLibrary();
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->patches().size(), 3);
    for (qsizetype i = 0; i < 3; ++i) {
        const RavloPatch& patch = loaded->patches().at(i);
        EXPECT_EQ(patch.name, document.patches[i].name) << "the record keeps its name";
        ASSERT_TRUE(patch.patchData);
        EXPECT_EQ(patch.patchData->data, document.patches[i].patchData->data) << "its own sound";
    }
}

// Runs `work` and gives true if it finished within a few seconds. `unblock` runs if it did not, so
// that a regression fails instead of hanging the test.
bool finishesPromptly(const std::function<void()>& work, const std::function<void()>& unblock)
{
    auto done = std::async(std::launch::async, work);
    if (done.wait_for(std::chrono::seconds(10)) == std::future_status::ready) {
        done.get();
        return true;
    }
    unblock();
    done.wait();
    return false;
}

struct EntryCase
{
    const char* what;
    bool replacesFile; // the patch file is removed first
    // Puts something in place of the patch file at `path`; gives a descriptor to close if a reader
    // could block on it (-1 otherwise).
    std::function<int(const QString& path)> plant;
};

const EntryCase kEntryCases[] = {
    {"a FIFO without a writer", true,
     [](const QString& path) {
         ::mkfifo(QFile::encodeName(path).constData(), 0644);
         return -1;
     }},
    {"a FIFO whose writer never writes", true,
     [](const QString& path) {
         ::mkfifo(QFile::encodeName(path).constData(), 0644);
         // Held open for writing (and reading, so this open does not wait): a blocking read of
         // the FIFO would wait forever.
         return ::open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK);
     }},
    {"a symbolic link to an endless device", true,
     [](const QString& path) {
         QFile::link(QStringLiteral("/dev/zero"), path);
         return -1;
     }},
    {"a directory", true,
     [](const QString& path) {
         QDir().mkdir(path);
         return -1;
     }},
    {"a preset file with far more bytes than its layout declares", false,
     [](const QString& path) {
         QByteArray bytes = fileBytes(path);
         bytes.append(QByteArray(1 << 20, 'z'));
         writeBytes(path, bytes);
         return -1;
     }},
};

void PrintTo(const EntryCase& c, std::ostream* out)
{
    *out << c.what;
}

class LibraryEntry : public ::testing::TestWithParam<EntryCase>
{};

// A library entry that is not a regular file, or larger than a preset file can be, is refused at
// once: nothing blocks, nothing endless is read, the patch is reported, the others load.
TEST_P(LibraryEntry, IsRefusedWithoutBlockingOrReadingPastItsSize)
{
    const EntryCase& c = GetParam();
    StorageHarness h;
    LibraryStorageManager& storage = h.start();
    const LibraryDocument document = makeDocument(3);
    storage.save(document);
    ASSERT_FALSE(storage.writeError());
    const RavloPatch& victim = document.patches[1];
    const QString path = h.pathOf(LibraryStorageManager::patchFileName(victim.id, victim.name));
    if (c.replacesFile) {
        ASSERT_TRUE(QFile::remove(path));
    }
    const int held = c.plant(path);

    LibraryStorageManager& reader = h.restart();
    DiagnosticCapture capture;
    std::unique_ptr<RavloLibrary> loaded;
    const bool prompt = finishesPromptly([&] { loaded = reader.decodeLibrary(); },
                                         [&] {
                                             if (held >= 0) {
                                                 ::close(held);
                                             }
                                         });
    if (held >= 0 && prompt) {
        ::close(held);
    }
    ASSERT_TRUE(prompt) << "loading blocked on " << c.what;
    const std::string refused = "Could not open " + QUrl::fromLocalFile(path).toString().toStdString();
    const auto lines = capture.lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), refused), lines.end());
    ASSERT_NE(loaded, nullptr);
    QList<PatchId> withBlocks;
    for (const RavloPatch& patch : loaded->patches()) {
        if (patch.patchData) {
            withBlocks.append(patch.id);
        }
    }
    EXPECT_EQ(withBlocks, (QList<PatchId>{document.patches[0].id, document.patches[2].id}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, LibraryEntry, ::testing::ValuesIn(kEntryCases),
                         [](const auto& info) { return std::to_string(info.index); });

// A FIFO in place of the document neither blocks the load nor is replaced by the next save: it is
// moved aside whole, and the new document is a regular file.
TEST(LibraryEntries, AFifoAsTheDocumentBlocksNothingAndIsNeverReplaced)
{
    StorageHarness h;
    LibraryStorageManager& storage = h.start();
    const QString document = h.pathOf(LibraryStorageManager::kDocumentName);
    ASSERT_EQ(::mkfifo(QFile::encodeName(document).constData(), 0644), 0);
    const int held = ::open(QFile::encodeName(document).constData(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(held, 0);
    DiagnosticCapture capture;
    std::unique_ptr<RavloLibrary> loaded;
    const bool prompt = finishesPromptly([&] { loaded = storage.decodeLibrary(); }, [&] { ::close(held); });
    ASSERT_TRUE(prompt) << "loading blocked on the FIFO";
    EXPECT_EQ(loaded, nullptr);
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"Loading library from directory", "New library"}));

    const LibraryDocument saved = makeDocument(2);
    EXPECT_TRUE(finishesPromptly([&] { storage.save(saved); }, [&] {}));
    ::close(held);
    EXPECT_FALSE(storage.writeError());
    struct stat status;
    ASSERT_EQ(::lstat(QFile::encodeName(document).constData(), &status), 0);
    EXPECT_TRUE(S_ISREG(status.st_mode));
    EXPECT_EQ(documentOnDisk(h.directory), saved);
    ASSERT_EQ(
        ::lstat(QFile::encodeName(h.pathOf(LibraryDirectoryAccess::kUnreadableDocumentName)).constData(),
                &status),
        0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode)) << "the FIFO is kept aside";
}

} // namespace

namespace {

// The temporary files a killed writer left are cleared by the next run's first save; those of
// running processes, and anything else, stay.
TEST(LibraryEntries, TemporaryFilesOfWritersThatAreGoneAreCleared)
{
    struct Case
    {
        QString name;
        bool removed;
    };
    const Case cases[] = {
        {QStringLiteral(".ravlo-2147483646-3.tmp"), true}, // no such process
        {QStringLiteral(".ravlo-1-7.tmp"), false},         // init runs
        {QStringLiteral(".ravlo-%1-1.tmp").arg(::getpid()), false},
        {QStringLiteral(".ravlo-x-1.tmp"), false},
        {QStringLiteral(".ravlo-2147483646.tmp"), false},
        {QStringLiteral("ravlo-2147483646-3.tmp"), false},
        {QStringLiteral(".ravlo-2147483646-3.tmp.keep"), false},
    };
    QTemporaryDir temporary;
    const QString directory = temporary.path() + QStringLiteral("/library");
    ASSERT_TRUE(QDir().mkpath(directory));
    for (const Case& c : cases) {
        ASSERT_TRUE(writeBytes(directory + QLatin1Char('/') + c.name, "left"));
    }
    MemoryPreferencesStore store({{LibraryManagerPreferences::kLibraryDirectoryKey, directory}});
    LibraryManagerPreferences prefs(store);
    LibraryStorageManager storage(prefs, LocalFileSystem::shared());
    const LibraryDocument document = makeDocument(2);
    storage.save(document);
    ASSERT_FALSE(storage.writeError());
    const QStringList left = entriesOf(directory);
    for (const Case& c : cases) {
        EXPECT_EQ(!left.contains(c.name), c.removed) << c.name.toStdString();
    }
    EXPECT_EQ(documentOnDisk(directory), document);
}

} // namespace
