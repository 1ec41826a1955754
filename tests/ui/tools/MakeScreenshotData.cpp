// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the synthetic data the screenshot script shows: a bank file "bank.prst" of 99 patches and
// a library directory of a dozen patches from two firmware versions, with flags, comments, a
// default patch and two collections. Usage: make-screenshot-data BANK_DIR LIBRARY_DIR
#include "library/RavloPatch.h"
#include "library/collections/DocumentCollections.h"
#include "support/LibraryBuilder.h"
#include "support/PresetFileBuilder.h"
#include "support/SyntheticFile.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

const char* const kNames[] = {"Clean Chorus", "Crunch Rhythm", "Lead Drive",    "Hi-Gain Chug",
                              "Bass Round",   "Ambient Swell", "Blues Break",   "Funk Wah",
                              "Metal Solo",   "Jazz Warm",     "Country Twang", "Shoegaze Fuzz",
                              "Acoustic Sim", "Octave Bass",   "Tremolo Surf"};

// `count` patches named from the list from `offset` on, numbered " 2", " 3"... once it has been
// gone through; every fourth from the second on has a user IR.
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
    if (!writeSyntheticFile(bankDir + QStringLiteral("/bank.prst"), bank("1.2.3", 99, 0, 100))) {
        return 1;
    }

    LibraryBuilder library;
    library.addBank(bank("1.2.3", 8, 0, 100)).addBank(bank("1.3.0", 4, 8, 900));
    for (qsizetype n = 0; n < library.patches().size(); ++n) {
        RavloPatch& patch = library.patches()[n];
        patch.guitar = n % 3 != 2;
        patch.bass = n % 3 == 2;
        patch.clean = n % 4 == 0;
        patch.crunch = n % 4 == 1;
        patch.drive = n % 4 == 2;
        patch.higain = n % 4 == 3;
        patch.rythm = n % 2 == 0;
        patch.solo = n % 2 == 1;
        patch.comment = QStringLiteral("Synthetic patch %1 for the screenshots").arg(n + 1);
        patch.date = RavloPatch::nowSeconds() - 86400.0 * double(n);
    }
    LibraryDocument document = library.defaultPatch(0).document();
    const QList<RavloPatch>& patches = document.patches;
    PatchCollections collections;
    quint64 gig = 0;
    quint64 song = 0;
    const double now = RavloPatch::nowSeconds();
    collections.add(QStringLiteral("Saturday gig"), now, &gig);
    collections.insertPatches(gig, {patches[3].id, patches[0].id, patches[5].id, patches[3].id}, -1, now);
    collections.add(QStringLiteral("Song: Blue"), now, &song);
    collections.insertPatches(song, {patches[1].id, patches[2].id}, -1, now);
    DocumentCollections::put(document.extra, collections);
    return LibraryBuilder::save(document, libraryDir) ? 0 : 1;
}
