// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/library/DeleteQuestion.h"

#include "library/RavloLibrary.h"
#include "storage/install/CountText.h"
#include "ui/library/LibraryListModel.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

// Finds the checked patches that the list leaves out and words the texts shown around a delete.
// hiddenCheckedNames() compares the library's checks with the list model's rows; hiddenText()
// takes such a list of names and makes one sentence of it, and deletedText() words the result
// afterwards. The functions keep no state, and an empty result means there is nothing to say.
constexpr qsizetype kNamesShown = 5;

QString quoted(const QString& name)
{
    return QCoreApplication::translate("DeleteQuestion", "“%1”").arg(name);
}

} // namespace

namespace DeleteQuestion {

QStringList hiddenCheckedNames(const RavloLibrary& library, const LibraryListModel& shown)
{
    QStringList names;
    if (!library.isMultiSel()) {
        return names;
    }
    const MultiSelections& checks = library.multiSelections();
    for (const RavloPatch& patch : library.patches()) {
        // rowOf() gives an optional, so this asks whether there is a row at all: a patch at row 0
        // counts as shown.
        if (checks.isChecked(patch.id) && !shown.rowOf(patch.id)) {
            names << patch.name;
        }
    }
    return names;
}

QString hiddenText(const QStringList& hiddenNames)
{
    const qsizetype hidden = hiddenNames.size();
    if (hidden == 0) {
        return {};
    }
    const QLocale locale;
    QStringList listed;
    for (qsizetype i = 0; i < qMin(hidden, kNamesShown); ++i) {
        listed << quoted(hiddenNames.at(i));
    }
    QString names;
    // With 7 names, five are quoted and "and 2 more" follows; with exactly 5, the last branch
    // joins four by commas and puts the fifth after "and".
    if (hidden > kNamesShown) {
        // One arg() call fills both places, since a second call would also replace a "%2" that
        // stands inside a patch name.
        names = QCoreApplication::translate("DeleteQuestion", "%1 and %2 more")
                    .arg(listed.join(QStringLiteral(", ")), locale.toString(hidden - kNamesShown));
    } else if (listed.size() == 1) {
        names = listed.constFirst();
    } else {
        names = QCoreApplication::translate("DeleteQuestion", "%1 and %2")
                    .arg(listed.mid(0, listed.size() - 1).join(QStringLiteral(", ")), listed.constLast());
    }
    const QString count = CountText::translated(
        "DeleteQuestion", QT_TRANSLATE_N_NOOP("DeleteQuestion", "%Ln of them are not shown by the filter"),
        hidden,
        hidden == 1 ? QStringLiteral("1 of them is not shown by the filter")
                    : QStringLiteral("%1 of them are not shown by the filter").arg(locale.toString(hidden)));
    return QCoreApplication::translate("DeleteQuestion", "%1: %2.").arg(count, names);
}

QString deletedText(qsizetype deleted)
{
    if (deleted <= 0) {
        return {};
    }
    return CountText::translated(
        "DeleteQuestion",
        QT_TRANSLATE_N_NOOP("DeleteQuestion", "Deleted %Ln patch(es). Undo brings them back."), deleted,
        deleted == 1
            ? QStringLiteral("Deleted 1 patch. Undo brings it back.")
            : QStringLiteral("Deleted %1 patches. Undo brings them back.").arg(QLocale().toString(deleted)));
}

} // namespace DeleteQuestion
