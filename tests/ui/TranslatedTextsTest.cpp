// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The counted texts as the shipped translations give them: each language's own plural rule (French
// counts 0 in the singular, German and Spanish in the plural), while English keeps the rule the
// code writes out.
#include "InstalledLanguage.h"
#include "app/RecoveredBanks.h"
#include "content/FileOutcome.h"
#include "library/history/LibraryChangeKind.h"
#include "library/sync/LibraryMergeReport.h"
#include "storage/backup/BackupFiles.h"
#include "storage/install/Translations.h"
#include "storage/loading/PatchFileProblem.h"
#include "storage/recovery/KeptLibraryChanges.h"
#include "ui/duplicates/DuplicatesWindow.h"
#include "ui/history/EditMenu.h"
#include "ui/history/StackActions.h"
#include "ui/library/DeleteQuestion.h"
#include "ui/library/LibraryFileImport.h"
#include "ui/library/RavloLibraryView.h"
#include "ui/reasons/StorageReasonText.h"
#include "ui/recovery/KeptChangesQuestion.h"
#include "ui/recovery/UnsavedLibraryStatus.h"
#include "ui/window/LibraryLoadStatus.h"
#include "ui/window/SyncStatus.h"
#include "ui/window/WindowFeedback.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTranslator>
#include <QUndoStack>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

namespace {

using Language = InstalledLanguage;

// One row of the table below: a language and a count go in, and four texts from four different
// callers are expected back. The texts are UTF-8 byte strings, so each must pass through
// QString::fromUtf8 before it is compared, or the accented letters would not be read as written.
struct Counted
{
    const char* language; // "" for no translation: the English the code writes
    qsizetype count;
    const char* patches;   // WindowFeedback::patchCount
    const char* loaded;    // LibraryLoadStatus::loadedText(count, 0)
    const char* imported;  // WindowFeedback::importedText("/x/b.prst", count)
    const char* recovered; // RecoveredBanks::noticeText
};

// Count 0 tells the plural rules apart: "0 patches" in English and Spanish, "0 Patches" in German,
// but "0 patch" in French. French therefore needs its row for 2 to show a plural at all, while
// German and Spanish already show theirs at 0.
const Counted kCounted[] = {
    {"", 0, "0 patches", "Library loaded: 0 patches", "Imported 0 patches from b.prst",
     "Recovered 0 unsaved banks from the last session"},
    {"", 1, "1 patch", "Library loaded: 1 patch", "Imported 1 patch from b.prst",
     "Recovered 1 unsaved bank from the last session"},
    {"", 2, "2 patches", "Library loaded: 2 patches", "Imported 2 patches from b.prst",
     "Recovered 2 unsaved banks from the last session"},
    {"fr", 0, "0 patch", "Bibliothèque chargée : 0 patch", "0 patch importé depuis b.prst",
     "0 banque non enregistrée récupérée de la dernière session"},
    {"fr", 1, "1 patch", "Bibliothèque chargée : 1 patch", "1 patch importé depuis b.prst",
     "1 banque non enregistrée récupérée de la dernière session"},
    {"fr", 2, "2 patchs", "Bibliothèque chargée : 2 patchs", "2 patchs importés depuis b.prst",
     "2 banques non enregistrées récupérées de la dernière session"},
    {"de", 0, "0 Patches", "Bibliothek geladen: 0 Patches", "0 Patches aus b.prst importiert",
     "0 ungesicherte Bänke aus der letzten Sitzung wiederhergestellt"},
    {"de", 1, "1 Patch", "Bibliothek geladen: 1 Patch", "1 Patch aus b.prst importiert",
     "1 ungesicherte Bank aus der letzten Sitzung wiederhergestellt"},
    {"es", 0, "0 patches", "Biblioteca cargada: 0 patches", "0 patches importados de b.prst",
     "Se recuperaron 0 bancos sin guardar de la última sesión"},
    {"es", 1, "1 patch", "Biblioteca cargada: 1 patch", "1 patch importado de b.prst",
     "Se recuperó 1 banco sin guardar de la última sesión"},
};

// Runs each row under its own language and checks all four texts against it, so a translation that
// has one message right and another wrong fails only on the wrong one.
TEST(TranslatedCounts, EachLanguageCountsWithItsOwnPluralRule)
{
    for (const Counted& c : kCounted) {
        const QString language = QString::fromUtf8(c.language);
        // Declared inside the loop so that a translation lasts for one row and is gone before the
        // next row installs its own. It stays empty for the rows with no language, which must see
        // the English the code writes.
        std::optional<Language> installed;
        if (!language.isEmpty()) {
            installed.emplace(language);
            // Stops the whole test when the translation did not load. Going on would report every
            // text of that language as wrong and hide the one cause, which the message gives with
            // the file name and the folder.
            ASSERT_TRUE(installed->loaded())
                << "no ravlo_" << c.language << ".qm in " << Translations::folder().toStdString();
        }
        // Adds the row to any failure below, for example "fr 0", until this turn of the loop ends.
        // The std::string is needed because two C strings cannot be joined with +.
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.count));
        EXPECT_EQ(WindowFeedback::patchCount(c.count), QString::fromUtf8(c.patches));
        EXPECT_EQ(LibraryLoadStatus::loadedText(c.count, 0), QString::fromUtf8(c.loaded));
        // The text names the file without its folder: "/x/b.prst" is expected to appear as
        // "b.prst".
        EXPECT_EQ(WindowFeedback::importedText(QStringLiteral("/x/b.prst"), c.count),
                  QString::fromUtf8(c.imported));
        EXPECT_EQ(RecoveredBanks::noticeText(c.count), QString::fromUtf8(c.recovered));
    }
}

// A single plural form cannot serve a sentence with two counts. With 1 and 3 the French needs
// "ajouté" in the singular beside "présents" in the plural, so each count has to choose its own
// words.
TEST(TranslatedCounts, TwoCountsInOneTextAgreeEachWithItsOwnWords)
{
    // Only the two counts set here may appear in the sentence, so whatever else a new result holds
    // must add nothing to the text.
    LibraryFileImport::Result result;
    result.added = 1;
    result.alreadyThere = 3;
    // The English is checked before the French object exists; from its construction to the end of
    // the test the same call answers in French.
    EXPECT_EQ(LibraryFileImport::summary(result),
              QStringLiteral("Added 1 patch to the library, 3 already there."));
    const Language french(QStringLiteral("fr"));
    ASSERT_TRUE(french.loaded());
    EXPECT_EQ(LibraryFileImport::summary(result),
              QStringLiteral("1 patch ajouté à la bibliothèque, 3 déjà présents."));
    // Turns the counts round to 0 and 1. French takes the singular for both, so "présents" must
    // fall back to "présent" although the first count is now zero.
    result.added = 0;
    result.alreadyThere = 1;
    EXPECT_EQ(LibraryFileImport::summary(result),
              QStringLiteral("0 patch ajouté à la bibliothèque, 1 déjà présent."));
}

TEST(TranslatedCounts, FrenchShowsZeroAndOnePatchInTheSingular)
{
    EXPECT_EQ(RavloLibraryView::countText(0, 5), QStringLiteral("Showing: 0 element out of 5"));
    const Language french(QStringLiteral("fr"));
    ASSERT_TRUE(french.loaded());
    // The wording follows the first number, not the total: 5 stays the same in all three calls,
    // and only the step from 1 to 2 turns "Affiché" and "élément" into their plurals.
    EXPECT_EQ(RavloLibraryView::countText(0, 5), QStringLiteral("Affiché : 0 élément sur 5"));
    EXPECT_EQ(RavloLibraryView::countText(1, 5), QStringLiteral("Affiché : 1 élément sur 5"));
    EXPECT_EQ(RavloLibraryView::countText(2, 5), QStringLiteral("Affichés : 2 éléments sur 5"));
}

TEST(TranslatedCounts, ListsOfNamesAreJoinedAndQuotedInTheLanguage)
{
    const QStringList names{QStringLiteral("Clean"), QStringLiteral("Lead")};
    // The number in the sentence is the length of the list, so two names give "2 of them are" and
    // the names are joined by "and".
    EXPECT_EQ(DeleteQuestion::hiddenText(names),
              QStringLiteral("2 of them are not shown by the filter: “Clean” and “Lead”."));
    const Language german(QStringLiteral("de"));
    ASSERT_TRUE(german.loaded());
    EXPECT_EQ(DeleteQuestion::hiddenText(names),
              QStringLiteral("2 davon werden vom Filter nicht gezeigt: „Clean“ und „Lead“."));
    // With one name there is nothing to join, and the verb changes as well: "wird" where two names
    // took "werden".
    EXPECT_EQ(DeleteQuestion::hiddenText({QStringLiteral("Clean")}),
              QStringLiteral("1 davon wird vom Filter nicht gezeigt: „Clean“."));
    EXPECT_EQ(DuplicatesWindow::title(), QStringLiteral("Duplikate finden"));
}

// The same report has two wordings that must not be mixed up: SyncStatus::summaryText follows the
// user's language, while the report's own summary stays English under any translation.
TEST(TranslatedCounts, TheWindowWordsChangesFromElsewhereAndUndoStepsInItsLanguage)
{
    LibraryMergeReport report;
    report.added = 1;
    report.renamed = 2;
    // English as the report words it for the logs and the tool.
    EXPECT_EQ(SyncStatus::summaryText(report), report.summary());
    // Pins the English itself. The comparison before it shows only that the two texts agree, and
    // would pass if both were wrong in the same way.
    EXPECT_EQ(report.summary(), QStringLiteral("Took in changes made elsewhere: 1 added, 2 renamed"));
    {
        // The braces matter: the French translation must end with this block, because the title
        // checked after it is expected in English again.
        const Language french(QStringLiteral("fr"));
        ASSERT_TRUE(french.loaded());
        EXPECT_EQ(SyncStatus::summaryText(report),
                  QStringLiteral("Modifications faites ailleurs reprises : 1 ajouté, 2 renommés"));
        // The report's own text, which the logs and the tool's output carry, stays English.
        EXPECT_EQ(report.summary(), QStringLiteral("Took in changes made elsewhere: 1 added, 2 renamed"));
    }
    EXPECT_EQ(LibraryChangeTitle::of(LibraryChangeKind::deletePatches, 3),
              QStringLiteral("Delete 3 Patches"));
    const Language german(QStringLiteral("de"));
    ASSERT_TRUE(german.loaded());
    EXPECT_EQ(LibraryChangeTitle::of(LibraryChangeKind::deletePatches, 3),
              QStringLiteral("3 Patches löschen"));
    // One patch drops the number altogether: "Patch löschen", where three give "3 Patches
    // löschen".
    EXPECT_EQ(LibraryChangeTitle::of(LibraryChangeKind::deletePatches, 1), QStringLiteral("Patch löschen"));
}

TEST(TranslatedReasons, WhyAFileCouldNotBeReadIsToldInTheLanguage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // filePath only puts the path together and creates nothing, so the file is certain not to
    // exist in the fresh folder.
    const QString missing = dir.filePath(QStringLiteral("gone.prst"));
    EXPECT_EQ(FileOutcome::readReason(missing), QStringLiteral("The file does not exist."));
    EXPECT_EQ(FileOutcome::readReason(dir.path()), QStringLiteral("It is a folder, not a preset file."));
    const Language spanish(QStringLiteral("es"));
    ASSERT_TRUE(spanish.loaded());
    EXPECT_EQ(FileOutcome::readReason(missing), QStringLiteral("El archivo no existe."));
    EXPECT_EQ(FileOutcome::readReason(dir.path()),
              QStringLiteral("Es una carpeta, no un archivo de presets."));
}

// Undo and Redo buttons outside the Edit menu (Find Duplicates) are titled by the program's own
// texts, so they speak every language it does, not only those Qt ships translations for.
TEST(TranslatedReasons, UndoAndRedoButtonsOfAHistoryAreTitledInTheLanguage)
{
    QUndoStack stack;
    // The same two actions are used to the end of the test, so their titles and enabled states
    // have to follow the stack as it changes.
    QAction* undo = StackActions::undo(stack, &stack);
    QAction* redo = StackActions::redo(stack, &stack);
    EXPECT_EQ(undo->text(), QStringLiteral("Undo"));
    EXPECT_FALSE(undo->isEnabled());
    auto* step = new QUndoCommand(QStringLiteral("Merge R&B Duplicates"));
    // The stack takes ownership of the step and runs its redo at once, which leaves the index at
    // 1. The step must not be deleted here.
    stack.push(step);
    EXPECT_TRUE(undo->isEnabled());
    // In an action's text a single & marks the next letter as its shortcut, so "R&B" would lose
    // its & and underline the B. Doubled, it is shown as a plain &.
    EXPECT_EQ(undo->text(), QStringLiteral("Undo Merge R&&B Duplicates")) << "no shortcut letter from a name";
    const Language german(QStringLiteral("de"));
    ASSERT_TRUE(german.loaded());
    // Takes the index from 1 to 0. Nothing is left to undo, so the title goes back to the bare
    // word, now in German although the action was made before the translation was installed.
    undo->trigger();
    EXPECT_EQ(stack.index(), 0);
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(undo->text(), QStringLiteral("Rückgängig"));
    EXPECT_TRUE(redo->isEnabled());
    EXPECT_EQ(redo->text(), QStringLiteral("Wiederholen: Merge R&&B Duplicates"));
    // redoTitle expects a name whose & is already doubled: it gets "R&&B" and the title still
    // holds "R&&B". A raw name would keep its single &.
    EXPECT_EQ(redo->text(), EditMenu::redoTitle(QStringLiteral("Merge R&&B Duplicates")));
    redo->trigger();
    EXPECT_EQ(stack.index(), 1);
}

// The storage layer's reasons stay English where they are made (the log and the record of kept
// changes carry them); the window words the ones it knows in the user's language, keeps the
// system's error text as the C library gave it, and shows any other reason as made.
TEST(TranslatedReasons, WhyTheLibraryWasNotSavedIsToldInTheLanguage)
{
    // The wording depends on the system and its locale, so it is asked for at run time instead of
    // being written out. The QString keeps its own copy, which a later strerror call cannot
    // overwrite.
    const QString noSpace = QString::fromLocal8Bit(std::strerror(ENOSPC));
    // All the reasons are built here, before the loop installs any language, just as the storage
    // layer makes them in English. Only the wording for the window happens under a translation.
    const struct
    {
        const char* language;
        QString reason;
        QString shown;
    } cases[] = {
        {"", BackupFiles::failure(QStringLiteral("cannot write"), QStringLiteral("/l/Backups/a"), ENOSPC),
         QStringLiteral("cannot write /l/Backups/a: ") + noSpace},
        {"de", BackupFiles::failure(QStringLiteral("cannot write"), QStringLiteral("/l/Backups/a"), ENOSPC),
         QStringLiteral("/l/Backups/a kann nicht geschrieben werden: ") + noSpace},
        // A path holding ": " stays whole; the error text is what follows the last one.
        {"fr",
         BackupFiles::failure(QStringLiteral("cannot read the folder"), QStringLiteral("/l/a: b"), ENOSPC),
         QStringLiteral("impossible de lire le dossier /l/a: b : ") + noSpace},
        {"es",
         BackupFiles::failure(QStringLiteral("cannot move into place"), QStringLiteral("/l/x.prst"), ENOSPC),
         QStringLiteral("no se puede poner /l/x.prst en su sitio: ") + noSpace},
        {"de",
         QStringLiteral(
             "ravlolibrary.lock was replaced and another program holds the new one: nothing is written "
             "to /l"),
         QStringLiteral(
             "ravlolibrary.lock wurde ersetzt und ein anderes Programm hält die neue Datei: Nach /l "
             "wird nichts geschrieben")},
        {"fr", QStringLiteral("the library document of /l cannot be read"),
         QStringLiteral("le document de la bibliothèque de /l ne peut pas être lu")},
        {"es", QStringLiteral("there is no backup named \"2027-01-03T10-00-00Z\" in /l/Backups"),
         QStringLiteral("no hay ninguna copia de seguridad llamada «2027-01-03T10-00-00Z» en /l/Backups")},
        // A name holding a placeholder stays that name.
        {"de", QStringLiteral("/l/%2.prst is not a regular file"),
         QStringLiteral("/l/%2.prst ist keine normale Datei")},
        // Not one of the reasons the program gives: as made.
        {"de", QStringLiteral("cannot tune the amp"), QStringLiteral("cannot tune the amp")},
        {"de", QStringLiteral("No space left on device"), QStringLiteral("No space left on device")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.reason.toStdString());
        std::optional<Language> installed;
        // Tests the first character, which is the closing zero for "", so the rows without a
        // language install nothing.
        if (*c.language) {
            installed.emplace(QString::fromUtf8(c.language));
            ASSERT_TRUE(installed->loaded());
        }
        // The path has to be lifted out of the reason, not just follow a translated beginning:
        // "cannot write /l/Backups/a: " becomes "/l/Backups/a kann nicht geschrieben werden: ",
        // with the system's text unchanged at the end.
        EXPECT_EQ(StorageReasonText::shown(c.reason), c.shown);
    }
    // The status bar's sentence carries it.
    const Language german(QStringLiteral("de"));
    ASSERT_TRUE(german.loaded());
    EXPECT_EQ(
        UnsavedLibraryStatus::text(QStringLiteral("the library files in /l could not be written")),
        QStringLiteral("Nicht gespeichert: die Bibliotheksdateien in /l konnten nicht geschrieben werden"));
    // So does the question about changes kept at the end of a run: its record keeps the English.
    KeptLibraryChanges kept;
    kept.library = QStringLiteral("/l");
    kept.reason = QStringLiteral("the library document of /l cannot be read");
    kept.written = QDateTime(QDate(2027, 1, 3), QTime(10, 0), Qt::UTC);
    // Looks only for the translated reason in its parentheses, since the details hold more than
    // that. On failure the whole text is printed.
    EXPECT_TRUE(KeptChangesQuestion::details(kept).contains(
        QStringLiteral("(das Bibliotheksdokument von /l kann nicht gelesen werden)")))
        << KeptChangesQuestion::details(kept).toStdString();
}

// The patches a load could not read, as the window's alert and the tool's error messages tell them.
TEST(TranslatedReasons, PatchesThatDidNotLoadAreToldInTheLanguage)
{
    // The kind is left at its default, which the summary words as a missing file.
    PatchFileProblem missing;
    missing.name = QStringLiteral("Lead");
    missing.path = QStringLiteral("/l/7.prst");
    // A copy, so it keeps the path of the first problem; that is why both patches are listed with
    // "(7.prst)" below.
    PatchFileProblem damaged = missing;
    damaged.name = QStringLiteral("Clean");
    damaged.kind = PatchFileProblem::Kind::damaged;
    damaged.detail = QStringLiteral("wrong checksum");
    EXPECT_EQ(PatchFileProblem::summary({missing}),
              QStringLiteral(
                  "1 patch could not be loaded. It stays in the library with its name, comment and "
                  "flags, and loads again once its file is back:\n\"Lead\" (7.prst): its file is missing"));
    // The second argument limits how many patches are listed: three with a limit of 1 leave "and 2
    // more". Taking the text from section 2 on skips the opening sentence and the line of the one
    // listed patch.
    EXPECT_EQ(PatchFileProblem::summary({missing, damaged, missing}, 1).section(QLatin1Char('\n'), 2),
              QStringLiteral("and 2 more"));
    {
        const Language german(QStringLiteral("de"));
        ASSERT_TRUE(german.loaded());
        // Two patches put the whole opening sentence in the plural, each patch gets a line of its
        // own, and the detail "wrong checksum" is passed through untranslated.
        EXPECT_EQ(PatchFileProblem::summary({missing, damaged}),
                  QStringLiteral(
                      "2 Patches konnten nicht geladen werden. Sie bleiben mit Namen, Kommentaren und "
                      "Merkmalen in der Bibliothek und werden wieder geladen, sobald ihre Dateien zurück "
                      "sind:\n„Lead“ (7.prst): seine Datei fehlt\n„Clean“ (7.prst): seine Datei ist "
                      "beschädigt (wrong checksum)"));
        // Two patches with a limit of 1 leave one over, which needs the singular "weiterer".
        EXPECT_EQ(PatchFileProblem::summary({missing, damaged}, 1).section(QLatin1Char('\n'), 2),
                  QStringLiteral("und 1 weiterer"));
    }
    const Language french(QStringLiteral("fr"));
    ASSERT_TRUE(french.loaded());
    // Section 0 to 0 is the text before the first line break, so only the opening sentence is
    // compared here, in the singular throughout.
    EXPECT_EQ(PatchFileProblem::summary({missing}).section(QLatin1Char('\n'), 0, 0),
              QStringLiteral(
                  "1 patch n’a pas pu être chargé. Il reste dans la bibliothèque avec son nom, son "
                  "commentaire et ses étiquettes, et se charge à nouveau dès que son fichier est revenu :"));
    // Words a single problem without the opening sentence, again with the file name alone and with
    // the quotation marks of the language.
    EXPECT_EQ(missing.describe(), QStringLiteral("« Lead » (7.prst) : son fichier est absent"));
}

} // namespace
