// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/backup/BackupReasonText.h"

#include "storage/backup/LibraryBackups.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

namespace {

// Turns the stored English reason of a backup into the user's language. shown() first compares it
// with the fixed reasons, then tries patterns that pick out a file name or a count, and gives the
// stored text back when nothing fits. Each source string is marked with QT_TRANSLATE_NOOP where it
// is used, because the translation tools cannot see a literal through the helper's parameter.
QString translated(const char* text)
{
    return QCoreApplication::translate("BackupReasonText", text);
}

} // namespace

QString BackupReasonText::shown(const QString& stored)
{
    if (stored == LibraryBackups::kReasonAtQuit) {
        return translated(QT_TRANSLATE_NOOP("BackupReasonText", "at quit"));
    }
    if (stored == LibraryBackups::kReasonByHand) {
        return translated(QT_TRANSLATE_NOOP("BackupReasonText", "made by hand"));
    }
    if (stored == LibraryBackups::kReasonFirstChange) {
        return translated(QT_TRANSLATE_NOOP("BackupReasonText", "before the first change of the run"));
    }
    if (stored == LibraryBackups::reasonBeforeImporting({})) {
        return translated(QT_TRANSLATE_NOOP("BackupReasonText", "before an import"));
    }
    // One patch needs its own comparison: the pattern for deleting ends in "patches", so it takes
    // "before deleting 12 patches" but not a singular.
    if (stored == LibraryBackups::reasonBeforeDeleting(1)) {
        return translated(QT_TRANSLATE_NOOP("BackupReasonText", "before deleting 1 patch"));
    }
    // The file name comes last in the stored text but may itself hold " and ", so the count is
    // matched at the end.
    static const QRegularExpression importingMore(
        QStringLiteral("^before importing (.+) and ([1-9][0-9]*) more$"));
    static const QRegularExpression importing(QStringLiteral("^before importing (.+)$"));
    static const QRegularExpression deleting(QStringLiteral("^before deleting ([1-9][0-9]*) patches$"));
    static const QRegularExpression restoring(QStringLiteral("^before restoring (.+)$"));
    // Tried before the plain import pattern, which would match too: "before importing a and b.prst
    // and 3 more" gives "a and b.prst" and 3 here, but one long file name there.
    if (const auto m = importingMore.match(stored); m.hasMatch()) {
        // Both values go into one arg() call, so a "%2" within the file name is not taken for the
        // second placeholder.
        return translated(QT_TRANSLATE_NOOP("BackupReasonText", "before importing %1 and %2 more"))
            .arg(m.captured(1), QLocale().toString(m.captured(2).toLongLong()));
    }
    if (const auto m = importing.match(stored); m.hasMatch()) {
        return translated(QT_TRANSLATE_NOOP("BackupReasonText", "before importing %1")).arg(m.captured(1));
    }
    if (const auto m = deleting.match(stored); m.hasMatch()) {
        return translated(QT_TRANSLATE_NOOP("BackupReasonText", "before deleting %1 patches"))
            .arg(QLocale().toString(m.captured(1).toLongLong()));
    }
    if (const auto m = restoring.match(stored); m.hasMatch()) {
        return translated(QT_TRANSLATE_NOOP("BackupReasonText", "before restoring %1")).arg(m.captured(1));
    }
    return stored;
}
