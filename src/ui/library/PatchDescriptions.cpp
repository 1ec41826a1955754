// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/library/PatchDescriptions.h"

#include "library/RavloPatch.h"
#include "ui/detail/PatchSubdetailsInfoView.h"
#include "ui/library/SpokenRowText.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Turns the fields of a patch into readable text for tooltips and for speech. The flag texts come
// from one table that pairs a letter and a name with a pointer to a bool member of the patch, so
// the loops read a flag without naming it. The row's tooltip reuses the flag list, and the spoken
// text is left to SpokenRowText. Nothing here keeps state or changes the patch.
struct FlagName
{
    const char* letter;
    const char* name;
    bool RavloPatch::*field;
};

// In the order of the badges: first row G B R S, second row C C D H.
const FlagName kFlags[] = {
    {"G", "Guitar", &RavloPatch::guitar}, {"B", "Bass", &RavloPatch::bass},
    {"R", "Rythm", &RavloPatch::rythm},   {"S", "Solo", &RavloPatch::solo},
    {"C", "Clean", &RavloPatch::clean},   {"C", "Crunch", &RavloPatch::crunch},
    {"D", "Drive", &RavloPatch::drive},   {"H", "Higain", &RavloPatch::higain},
};

} // namespace

namespace PatchDescriptions {

QString setFlags(const RavloPatch& patch)
{
    QStringList names;
    for (const FlagName& f : kFlags) {
        if (patch.*(f.field)) {
            names << QString::fromLatin1(f.name);
        }
    }
    // A patch without flags still gets words, so the "Flags: " line of rowToolTip() does not end
    // in nothing.
    return names.isEmpty() ? QCoreApplication::translate("PatchDescriptions", "no flags")
                           : names.join(QStringLiteral(", "));
}

QString badgeToolTip(const RavloPatch& patch)
{
    QStringList lines;
    for (int row = 0; row < 2; ++row) {
        QStringList parts;
        // Row 0 reads entries 0 to 3 and row 1 entries 4 to 7, so the table must keep eight
        // entries in badge order.
        for (int i = row * 4; i < row * 4 + 4; ++i) {
            const FlagName& f = kFlags[i];
            parts << QStringLiteral("%1 %2: %3")
                         .arg(QString::fromLatin1(f.letter), QString::fromLatin1(f.name),
                              patch.*(f.field) ? QStringLiteral("yes") : QStringLiteral("no"));
        }
        lines << parts.join(QStringLiteral(", "));
    }
    return lines.join(QLatin1Char('\n'));
}

QString versionToolTip(const QString& version)
{
    return QCoreApplication::translate("PatchDescriptions", "Firmware version %1")
        .arg(version.isEmpty() ? QStringLiteral("unknown") : version);
}

QString spoken(const RavloPatch& patch, bool multiSelection, bool checked)
{
    return SpokenRowText().of(patch, multiSelection, checked);
}

QString rowToolTip(const RavloPatch& patch)
{
    if (patch.empty) {
        // An empty patch has no flags or import date worth listing, so its name stands alone.
        return patch.name;
    }
    QStringList lines{patch.name};
    // A comment of blanks alone adds no line.
    if (!patch.comment.trimmed().isEmpty()) {
        lines << patch.comment.trimmed();
    }
    lines << QCoreApplication::translate("PatchDescriptions", "Flags: ") + setFlags(patch);
    lines << (patch.hasUserIR ? QCoreApplication::translate("PatchDescriptions", "User IR")
                              : QCoreApplication::translate("PatchDescriptions", "Stock IR"));
    lines << PatchSubdetailsInfoView::importedLine(patch.dateTime());
    return lines.join(QLatin1Char('\n'));
}

} // namespace PatchDescriptions
