// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/SyntheticLibrary.h"

#include "support/LibraryBuilder.h"
#include "support/PresetFileBuilder.h"

#include <QDir>
#include <map>
#include <memory>

// Generates banks and libraries with shared parameter and IR sizes, and keeps saved libraries on
// disk for the run. The saved form builds its document with syntheticLibrary, stores it in its
// constructor, and is cached by patch count.
QByteArray realisticBank(int count)
{
    return PresetFileBuilder().addSynthetic(count, kRealisticParamBytes, kRealisticIRBytes).build();
}

LibraryDocument syntheticLibrary(int count)
{
    LibraryBuilder builder;
    builder.addSynthetic(count, kRealisticParamBytes, kRealisticIRBytes);
    for (qsizetype i = 0; i < builder.patches().size(); ++i) {
        RavloPatch& patch = builder.patches()[i];
        patch.comment = QStringLiteral("A comment of some length for patch %1").arg(i + 1);
        patch.guitar = i % 2 == 0;
    }
    return builder.document();
}

SavedSyntheticLibrary& SavedSyntheticLibrary::of(int count)
{
    // Static, so the libraries live until the program exits normally; each QTemporaryDir then
    // removes its folder.
    static std::map<int, std::unique_ptr<SavedSyntheticLibrary>> libraries;
    auto& library = libraries[count];
    if (!library) {
        library = std::make_unique<SavedSyntheticLibrary>(count);
    }
    return *library;
}

// Members are initialised in the order of their declaration, so temporary must stay declared
// before directory, which is made from its path.
SavedSyntheticLibrary::SavedSyntheticLibrary(int count)
    : directory(temporary.path() + QStringLiteral("/library")), document(syntheticLibrary(count))
{
    // An empty library is a folder without a document, as before the application's first save.
    if (count == 0) {
        QDir().mkpath(directory);
        // The path is listed although no file is there, so users of the list still find the
        // document's place first.
        files.append(directory + QStringLiteral("/ravlolibrary.json"));
        return;
    }
    std::optional<QStringList> saved = LibraryBuilder::save(document, directory);
    if (!saved) {
        qFatal("cannot save the synthetic library of %d patches", count);
    }
    files = *saved;
}
