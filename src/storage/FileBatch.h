// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct RavloPatch;

// New patch files of one directory written together and made durable with one barrier instead of
// one sync each. The save uses it in this order: add() every file (each goes to a temporary name),
// sync() once, place() each file under its name, syncDirectory(); only then is the document
// written. A file is never given its name before its bytes are on the disk, and never over an
// entry that is already there, so a crash or a failure at any step leaves every named file whole.
class FileBatch
{
public:
    virtual ~FileBatch() = default;

    // Writes the patch's one-patch preset file under a temporary name; false (after "File write
    // error") when it could not be written whole.
    virtual bool add(const RavloPatch& patch, const QString& name) = 0;
    // The barrier: every file added so far is on the disk when it returns true.
    virtual bool sync() = 0;
    // Gives the file added as `name` that name; false when something already stands there or the
    // move failed (its temporary file is then removed with the batch).
    virtual bool place(const QString& name) = 0;
    // Makes the names place() gave durable.
    virtual bool syncDirectory() = 0;

protected:
    FileBatch() = default;
    FileBatch(const FileBatch&) = default;
    FileBatch& operator=(const FileBatch&) = default;
};
