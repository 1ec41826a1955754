// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/library/LibraryFileImport.h"

#include "content/FileOutcome.h"
#include "content/PatchFileHandler.h"
#include "format/Diagnostics.h"
#include "format/SPresetFile.h"
#include "library/LibraryStorage.h"
#include "library/RavloLibrary.h"
#include "library/identity/IncomingPatch.h"
#include "storage/install/CountText.h"

#include <QCoreApplication>
#include <QDir>

// Brings the patches of the given files into the library and words the outcome. importFiles()
// works in two passes: it first opens every path, setting aside those it cannot use with a reason,
// then appends the patches one by one, so the total is known before the first progress call.
// Order, save and selection follow once, after the last patch. summary() and unreadableDetails()
// then turn the Result into text.
LibraryFileImport::LibraryFileImport(RavloLibrary& library, LibraryStorage& storage)
    : m_library(library), m_storage(storage)
{}

LibraryFileImport::Result LibraryFileImport::importFiles(const QStringList& paths, const Progress& progress)
{
    Result result;
    QList<SPresetFile> files;
    int total = 0;
    for (const QString& path : paths) {
        FileOutcome outcome;
        const std::optional<SPresetFile> parsed = PatchFileHandler::open(path, &outcome);
        // The two lists must be equally long, because the second pass reads patches and userIRs
        // with the same index.
        if (!parsed || parsed->patches.isEmpty() || parsed->patches.size() != parsed->userIRs.size()) {
            result.unreadable << path;
            result.reasons << (parsed ? QCoreApplication::translate("LibraryFileImport",
                                                                    "The file holds no patch.")
                                      : outcome.reason);
            continue;
        }
        total += int(parsed->patches.size());
        files << *parsed;
    }

    int done = 0;
    for (const SPresetFile& file : std::as_const(files)) {
        // After a cancel the outer loop still visits the remaining files, but this condition keeps
        // their patches out.
        for (qsizetype i = 0; i < file.patches.size() && !result.cancelled; ++i) {
            RavloPatch patch(file.patches[i], file.userIRs[i], file.headerDesc);
            patch.date = RavloPatch::nowSeconds();
            // A patch whose fingerprint another sound holds is added under an id of its own.
            const IncomingPatch place = IncomingPatch::place(m_library, patch);
            m_library.append(patch, false, false, -1, std::nullopt);
            // The patch is appended in either case; place.same only picks which counter goes up.
            ++(place.same ? result.alreadyThere : result.added);
            if (!result.first) {
                result.first = place.id;
            }
            ++done;
            // Asked after the patch is in: a false at 4 of 10 leaves those 4 in the library, and
            // they are saved below.
            if (progress && !progress(done, total)) {
                result.cancelled = true;
            }
        }
    }
    // Past this point at least one patch was handled, so result.first is set and may be
    // dereferenced.
    if (done == 0) {
        return result;
    }
    m_library.saveOrder();
    m_storage.delayedSave(m_library);
    Diagnostics::line(QStringLiteral("Select %1").arg(*result.first));
    m_library.setSelection(result.first);
    return result;
}

// In English, 3 added, none already there, a cancel and one bad file give "Added 3 patches to the
// library, 0 already there (stopped); 1 file could not be imported."
QString LibraryFileImport::summary(const Result& result)
{
    // Two counts, each agreeing with its own words in the translations.
    QString text =
        CountText::translated(
            "LibraryFileImport",
            QT_TRANSLATE_N_NOOP("LibraryFileImport", "Added %n patch(es) to the library"), result.added,
            result.added == 1 ? QStringLiteral("Added 1 patch to the library")
                              : QStringLiteral("Added %1 patches to the library").arg(result.added)) +
        CountText::translated(
            "LibraryFileImport", QT_TRANSLATE_N_NOOP("LibraryFileImport", ", %n already there"),
            result.alreadyThere, QStringLiteral(", %1 already there").arg(result.alreadyThere));
    if (result.cancelled) {
        text += QCoreApplication::translate("LibraryFileImport", " (stopped)");
    }
    if (!result.unreadable.isEmpty()) {
        text += result.unreadable.size() == 1
                    ? QCoreApplication::translate("LibraryFileImport", "; 1 file could not be imported")
                    : QCoreApplication::translate("LibraryFileImport", "; %1 files could not be imported")
                          .arg(result.unreadable.size());
    }
    return text + QLatin1Char('.');
}

QString LibraryFileImport::unreadableDetails(const Result& result)
{
    QStringList lines;
    for (qsizetype i = 0; i < result.unreadable.size(); ++i) {
        // reasons runs parallel to unreadable; value() gives an empty reason where an entry is
        // lacking.
        lines << FileOutcome{false, result.unreadable[i], result.reasons.value(i)}.details();
    }
    return lines.join(QStringLiteral("\n\n"));
}
