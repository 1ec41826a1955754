// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/sync/LibraryMergeReport.h"

#include <QStringList>

// Turns the counts of a merge into a yes-or-no answer and one English sentence; summary() asks
// tookIn() first, so both agree on when nothing came in. Conflicts count for neither.
bool LibraryMergeReport::tookIn() const
{
    return added > 0 || deleted > 0 || renamed > 0 || commented > 0 || changed > 0 || defaultPatchChanged ||
           orderChanged;
}

QString LibraryMergeReport::summary() const
{
    if (!tookIn()) {
        return {};
    }
    QStringList parts;
    const auto count = [&parts](qsizetype n, const char* what) {
        if (n > 0) {
            parts << QString::number(n) + QLatin1Char(' ') + QLatin1String(what);
        }
    };
    count(added, "added");
    count(deleted, "deleted");
    count(renamed, "renamed");
    count(commented, "commented");
    count(changed, "changed");
    if (defaultPatchChanged) {
        parts << QStringLiteral("new default patch");
    }
    // Past the tookIn() check, an empty list means only orderChanged was set. With 2 added and a
    // new order, the text names just "2 added".
    if (parts.isEmpty()) {
        parts << QStringLiteral("new order");
    }
    return QStringLiteral("Took in changes made elsewhere: ") + parts.join(QStringLiteral(", "));
}
