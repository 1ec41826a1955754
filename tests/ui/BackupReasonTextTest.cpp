// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The reasons kept with the backups stay English on disk and are shown in the user's language in
// the window: each form the program writes is recognised, its file name and count carried over.
#include "ui/backup/BackupReasonText.h"

#include "InstalledLanguage.h"
#include "storage/backup/LibraryBackups.h"
#include "storage/install/Translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

struct ReasonCase
{
    QString stored;
    const char* german;
};

QList<ReasonCase> reasonCases()
{
    return {
        {LibraryBackups::kReasonAtQuit, "beim Beenden"},
        {LibraryBackups::kReasonByHand, "von Hand angelegt"},
        {LibraryBackups::kReasonFirstChange, "vor der ersten Änderung dieser Sitzung"},
        {LibraryBackups::reasonBeforeImporting({}), "vor einem Import"},
        {LibraryBackups::reasonBeforeImporting({QStringLiteral("/x/bank.prst")}),
         "vor dem Import von bank.prst"},
        // A file name that itself reads like the longer form keeps all of its words.
        {LibraryBackups::reasonBeforeImporting({QStringLiteral("/x/rock and 2 more.prst")}),
         "vor dem Import von rock and 2 more.prst"},
        {LibraryBackups::reasonBeforeImporting(
             {QStringLiteral("/x/a and b.prst"), QStringLiteral("/x/c.prst"), QStringLiteral("/x/d.prst")}),
         "vor dem Import von a and b.prst und 2 weiteren"},
        {LibraryBackups::reasonBeforeDeleting(1), "vor dem Löschen von 1 Patch"},
        {LibraryBackups::reasonBeforeDeleting(12), "vor dem Löschen von 12 Patches"},
        {LibraryBackups::reasonBeforeRestoring(QStringLiteral("2026-12-18T10-22-05Z")),
         "vor dem Wiederherstellen von 2026-12-18T10-22-05Z"},
        // Not one of the program's own: shown as it was stored.
        {QStringLiteral("before the gig"), "before the gig"},
        {QStringLiteral("before deleting many patches"), "before deleting many patches"},
    };
}

} // namespace

TEST(BackupReasonTextTest, WithoutATranslationEveryReasonIsShownAsStored)
{
    for (const ReasonCase& c : reasonCases()) {
        EXPECT_EQ(BackupReasonText::shown(c.stored), c.stored);
    }
}

TEST(BackupReasonTextTest, InGermanTheProgramsOwnReasonsAreTranslated)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    InstalledLanguage german(QStringLiteral("de"));
    ASSERT_TRUE(german.loaded()) << "no ravlo_de.qm in " << Translations::folder().toStdString();
    for (const ReasonCase& c : reasonCases()) {
        SCOPED_TRACE(c.stored.toStdString());
        EXPECT_EQ(BackupReasonText::shown(c.stored), QString::fromUtf8(c.german));
    }
    QLocale::setDefault(before);
}
