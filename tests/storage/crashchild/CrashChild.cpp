// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves a library directory in a loop until it is killed. Usage: storage_crash_child DIR SEED [KILL]
// Prints "ready <count>" once the library is loaded, "deleting <id>" before a delete, and
// "saved <id>,<id>,..." after each save has returned, with the ids that save held.
// KILL is "<kind>:<n>": the child kills itself (SIGKILL) right before the n-th file-system operation
// of that kind after "ready" (kinds: add, barrier, place, syncdir, document), so a test can stop a
// save at each step of a batch.
//
// storage_crash_child DIR SEED KILL bulk: deletes the first half of the library's patches in one
// delete, as the window's bulk delete does, and exits; prints "deleting <id>,<id>,..." first and
// "saved <id>,..." once it returned. KILL may also be "moved:<n>": the child kills itself once the
// n-th file of the delete has left the library.
//
// storage_crash_child DIR SEED compete (in place of KILL): one of several writers of the directory, each
// taking the library's lock for every change (read the library, add patches, edit one, save, let go), as the
// application and the command-line tool do. Prints "ready 0" at once and, after each save,
// "saved <id>,..." with every patch this child has added so far.
#include "format/Diagnostics.h"
#include "library/RavloLibrary.h"
#include "storage/LibraryManagerPreferences.h"
#include "storage/LibraryStorageManager.h"
#include "storage/LocalFileSystem.h"
#include "storage/owner/LibraryLock.h"
#include "support/FaultyFileSystem.h"
#include "support/LibraryFixture.h"
#include "support/MemoryPreferencesStore.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>

namespace {

void say(const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

std::string idsOf(const RavloLibrary& library)
{
    std::string out;
    for (const RavloPatch& patch : library.patches()) {
        if (patch.empty) {
            continue;
        }
        if (!out.empty()) {
            out += ',';
        }
        out += std::to_string(patch.id);
    }
    return out;
}

// Never returns: writes under the lock until killed.
[[noreturn]] void compete(LibraryStorageManager& storage, const QString& directory, quint32 seed)
{
    say("ready 0");
    QRandomGenerator random(seed);
    LibraryLock lock(directory);
    std::string mine;
    unsigned made = 0;
    for (;;) {
        LibraryLock::State state = lock.tryLock();
        while (state == LibraryLock::State::Busy) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            state = lock.tryLock();
        }
        if (state != LibraryLock::State::Held) {
            std::fputs("cannot lock\n", stderr);
            std::exit(5);
        }
        // What the other writers saved is read again under the lock, then changed.
        RavloLibrary library;
        if (auto loaded = storage.decodeLibrary()) {
            library.replaceWith(std::move(*loaded));
        }
        std::string added;
        for (int i = 0, n = 1 + static_cast<int>(random.bounded(2)); i < n; ++i) {
            ++made;
            const RavloPatch patch = makePatch(QStringLiteral("Writer %1 %2").arg(seed).arg(made),
                                               seed * 100000u + made, made % 3 == 0);
            library.append(patch, false, false, -1, std::nullopt);
            added += (added.empty() ? "" : ",") + std::to_string(patch.id);
        }
        if (library.count() > 0 && random.bounded(2) == 0) {
            const qsizetype at = random.bounded(static_cast<int>(library.count()));
            RavloPatch patch = library.patches().at(at);
            patch.comment = QStringLiteral("edited by %1").arg(seed);
            library.setPatch(at, patch);
        }
        if (random.bounded(2) == 0) {
            storage.save(library);
        } else {
            storage.delayedSave(library);
            storage.waitForPendingSaves();
        }
        if (storage.writeError()) {
            std::fputs("save failed\n", stderr);
            std::exit(6);
        }
        mine += (mine.empty() ? "" : ",") + added;
        say("saved " + mine);
        lock.unlock();
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const bool competing = argc == 4 && std::string(argv[3]) == "compete";
    const bool bulk = argc == 5 && std::string(argv[4]) == "bulk";
    if (argc != 3 && argc != 4 && !bulk) {
        std::fputs("usage: storage_crash_child DIR SEED [KIND:N [bulk] | compete]\n", stderr);
        return 2;
    }
    const QString directory = QString::fromLocal8Bit(argv[1]);
    const quint32 seed = static_cast<quint32>(std::stoul(argv[2]));
    // Diagnostic lines stay out of the protocol on standard output.
    Diagnostics::setSink([](std::string_view) {});

    MemoryPreferencesStore store;
    store.setValue(LibraryManagerPreferences::kLibraryDirectoryKey, directory);
    LibraryManagerPreferences prefs(store);
    FaultyFileSystem fileSystem;
    fileSystem.followChanges(true); // as the local file system does
    LibraryStorageManager storage(prefs, fileSystem);
    storage.setSavePeriod(std::chrono::milliseconds(1));
    if (competing) {
        compete(storage, directory, seed);
    }

    RavloLibrary library;
    if (auto loaded = storage.decodeLibrary()) {
        library.replaceWith(std::move(*loaded));
    }
    say("ready " + std::to_string(library.count()));
    int killAfterMoved = 0;
    if (argc >= 4) {
        using Kind = FaultyFileSystem::Kind;
        const std::string killPoint = argv[3]; // "KIND:N": die before the N-th operation of that kind
        const auto colon = killPoint.find(':');
        const std::string kindName = killPoint.substr(0, colon);
        const int at = std::stoi(killPoint.substr(colon + 1));
        const Kind kind = kindName == "add"       ? Kind::writePatchFile
                          : kindName == "barrier" ? Kind::batchSync
                          : kindName == "place"   ? Kind::placeFile
                          : kindName == "syncdir" ? Kind::syncDirectory
                                                  : Kind::writeFile;
        static std::atomic<int> seen{0};
        if (kindName == "moved") {
            killAfterMoved = at;
        } else {
            fileSystem.setBeforeOperation([kind, at](Kind operation) {
                if (operation == kind && seen.fetch_add(1) + 1 == at) {
                    ::raise(SIGKILL);
                }
            });
        }
    }

    if (bulk) {
        QList<PatchId> doomed;
        std::string ids;
        for (qsizetype i = 0; i < library.count() / 2; ++i) {
            doomed.append(library.patches().at(i).id);
            ids += (ids.empty() ? "" : ",") + std::to_string(doomed.last());
        }
        say("deleting " + ids);
        library.deletePatches(doomed, storage, [killAfterMoved](qsizetype done, qsizetype) {
            if (done == killAfterMoved) {
                ::raise(SIGKILL);
            }
            return true;
        });
        say("saved " + idsOf(library));
        return storage.writeError() ? 6 : 0;
    }

    QRandomGenerator random(seed);
    unsigned made = 0;
    for (;;) {
        const int roll = static_cast<int>(random.bounded(100));
        const qsizetype count = library.count();
        if (count > 0 && (roll < 10 || (count > 200 && roll < 40))) {
            const PatchId id = library.patches().at(random.bounded(static_cast<int>(count))).id;
            say("deleting " + std::to_string(id));
            library.deletePatch(id, storage);
        } else {
            if (count > 0 && roll < 35) {
                const qsizetype at = random.bounded(static_cast<int>(count));
                RavloPatch patch = library.patches().at(at);
                patch.name = QStringLiteral("Renamed %1").arg(random.bounded(1000));
                if (patch.patchData) {
                    patch.patchData->name = patch.name;
                }
                library.setPatch(at, patch);
            } else if (count > 0 && roll < 50) {
                const qsizetype at = random.bounded(static_cast<int>(count));
                RavloPatch patch = library.patches().at(at);
                patch.comment = QStringLiteral("comment %1").arg(random.generate());
                library.setPatch(at, patch);
            } else {
                // One patch, or a burst that the save writes as one batch of many files.
                const int burst = random.bounded(3) == 0 ? 24 : 1;
                for (int k = 0; k < burst; ++k) {
                    ++made;
                    library.append(
                        makePatch(QStringLiteral("New %1").arg(made), seed * 100000u + made, made % 2 == 0),
                        false, false, -1, std::nullopt);
                }
            }
            if (random.bounded(2) == 0) {
                storage.save(library);
            } else {
                storage.delayedSave(library);
                storage.waitForPendingSaves();
            }
        }
        say("saved " + idsOf(library));
    }
}
