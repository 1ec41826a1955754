// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/PatchId.h"

#include <QList>
#include <QString>

// Why a patch of the library document got no blocks from its file. The record itself stays in the
// library and in every document saved; the patch loads again once its file is repaired.
struct PatchFileProblem
{
    enum class Kind
    {
        missing,    // nothing at the file's name
        folder,     // a directory stands where the file should be
        unreadable, // there, but it cannot be read (permissions, an input/output error)
        empty,      // a file of no bytes
        damaged,    // bytes that are not a whole one-patch preset file
    };

    PatchId id = 0;
    QString name; // the record's name
    QString path; // the file it was read from, or expected at
    Kind kind = Kind::missing;
    // What is wrong with a damaged file, or why an unreadable one could not be read, in the
    // words of the reader or the system.
    QString detail;

    // A short phrase for the user, such as "its file is missing".
    QString reason() const;
    // One line naming the patch, its file and the reason.
    QString describe() const;

    bool operator==(const PatchFileProblem&) const = default;

    // What the user is told about the patches of a load that did not load: how many, that they
    // are kept, and one line each (the first `maxLines`, then how many more).
    static QString summary(const QList<PatchFileProblem>& problems, qsizetype maxLines = 20);
};
