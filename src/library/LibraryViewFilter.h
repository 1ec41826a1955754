// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/RavloPatch.h"

#include <QList>
#include <QString>
#include <QStringList>

class RavloLibrary;

// Which library patches the library pane lists. The conditions are carried by a patch record
// edited like any patch: a name substring, comment words, the user-IR mark and the eight flags.
// A flag that is false imposes nothing.
class LibraryViewFilter
{
public:
    // No condition: an empty name and comment, every flag false.
    LibraryViewFilter();
    explicit LibraryViewFilter(const RavloPatch& filterPatch);

    RavloPatch filterPatch;

    bool show(const RavloPatch& patch) const;
    // The patches that pass, in the given order. The queries are prepared once for the whole list.
    QList<RavloPatch> filter(const QList<RavloPatch>& patches) const;
    // Positions (in `patches`) of the patches that pass, ascending.
    QList<qsizetype> filterIndexes(const QList<RavloPatch>& patches) const;
    // The same for the library's patches, through its search index: no text is mapped per patch,
    // so this is the one to run on every keystroke.
    QList<qsizetype> filterIndexes(const RavloLibrary& library) const;

    // True when every space-separated word of `comment` occurs in `searchin`, ignoring case.
    static bool containsComment(const QString& searchin, const QString& comment);

    // Equal when the filter patches are equal as patch records.
    bool operator==(const LibraryViewFilter& other) const { return filterPatch == other.filterPatch; }
};
