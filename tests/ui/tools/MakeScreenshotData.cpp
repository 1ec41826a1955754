// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the synthetic data the screenshot script shows: a bank file "bank.prst" of 99 patches and
// a library directory of a dozen patches from two firmware versions, with flags, comments and a
// default patch. Usage: make-screenshot-data BANK_DIR LIBRARY_DIR
#include "format/SPresetFile.h"
#include "library/RavloLibrary.h"
#include "storage/LibraryManagerPreferences.h"
#include "storage/LibraryStorageManager.h"
#include "storage/LocalFileSystem.h"
#include "support/MemoryPreferencesStore.h"
#include "support/PresetFileBuilder.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QSaveFile>
#include <cstdio>

namespace {

const char* const kNames[] = {"Clean Chorus", "Crunch Rhythm", "Lead Drive",    "Hi-Gain Chug",
                              "Bass Round",   "Ambient Swell", "Blues Break",   "Funk Wah",
                              "Metal Solo",   "Jazz Warm",     "Country Twang", "Shoegaze Fuzz",
                              "Acoustic Sim", "Octave Bass",   "Tremolo Surf"};

QByteArray bank(const QByteArray& version, int count, int offset, unsigned seed)
{
    PresetFileBuilder builder;
    builder.version(version);
    for (int i = 0; i < count; ++i) {
        const QString name =
            QString::fromLatin1(kNames[(i + offset) % std::size(kNames)]) +
            (i >= int(std::size(kNames)) ? QStringLiteral(" %1").arg(i / std::size(kNames) + 1) : QString());
        builder.add(PatchSpec::make(name.left(16), 48, i % 4 == 1 ? 64 : 0, seed + unsigned(i)));
    }
    return builder.build();
}

bool write(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make-screenshot-data BANK_DIR LIBRARY_DIR\n");
        return 2;
    }
    const QString bankDir = QString::fromLocal8Bit(argv[1]);
    const QString libraryDir = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(bankDir);
    if (!write(bankDir + QStringLiteral("/bank.prst"), bank("1.2.3", 99, 0, 100))) {
        std::fprintf(stderr, "cannot write the bank\n");
        return 1;
    }

    RavloLibrary library;
    const struct
    {
        QByteArray version;
        int count;
        int offset;
        unsigned seed;
    } sources[] = {{"1.2.3", 8, 0, 100}, {"1.3.0", 4, 8, 900}};
    int n = 0;
    for (const auto& source : sources) {
        const std::optional<SPresetFile> file =
            SPresetFile::fromData(bank(source.version, source.count, source.offset, source.seed));
        if (!file) {
            return 1;
        }
        for (qsizetype i = 0; i < file->patches.size(); ++i, ++n) {
            RavloPatch patch(file->patches[i], file->userIRs[i], file->headerDesc);
            patch.guitar = n % 3 != 2;
            patch.bass = n % 3 == 2;
            patch.clean = n % 4 == 0;
            patch.crunch = n % 4 == 1;
            patch.drive = n % 4 == 2;
            patch.higain = n % 4 == 3;
            patch.rythm = n % 2 == 0;
            patch.solo = n % 2 == 1;
            patch.comment = QStringLiteral("Synthetic patch %1 for the screenshots").arg(n + 1);
            patch.date = RavloPatch::nowSeconds() - 86400.0 * n;
            library.append(patch, false, false, -1, std::nullopt);
        }
    }
    MemoryPreferencesStore store;
    LibraryManagerPreferences prefs(store);
    prefs.setLibraryDirectory(libraryDir);
    LibraryStorageManager storage(prefs, LocalFileSystem::shared());
    library.setDefaultPatch(library.patches().constFirst().id, storage);
    storage.save(library);
    storage.waitForPendingSaves();
    return storage.writeError() ? 1 : 0;
}
