// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct RavloPatch;

// New patch files of one directory written together and made durable with one barrier instead of
// one sync each. The save uses it in this order: add() every file, sync() once, place() each file,
// syncDirectory(); only then is the document written. No document names a file before its bytes
// are on the disk, nothing is written over an entry that is already there, and a batch that ends
// before place() removes the files it made, so a failure at any step changes no file of the
// library and a crash leaves every file the document names whole.
class FileBatch
{
public:
    virtual ~FileBatch() = default;

    // Writes the patch's one-patch preset file; false (after "File write error") when it could not
    // be written whole or something other than the same bytes already stands at the name.
    virtual bool add(const RavloPatch& patch, const QString& name) = 0;
    // The barrier: every file added so far is on the disk when it returns true.
    virtual bool sync() = 0;
    // Keeps the file added as `name` (after the barrier) beyond the batch; false when something
    // already stands there or the move failed (a file the batch made is then removed with it).
    virtual bool place(const QString& name) = 0;
    // Makes the names of the files placed durable.
    virtual bool syncDirectory() = 0;
    // Whether the batch made the file placed as `name` (false: a file of the very same bytes
    // already stood there, which is no file of this save to take back).
    virtual bool created(const QString& name) const
    {
        Q_UNUSED(name);
        return true;
    }

protected:
    FileBatch() = default;
    FileBatch(const FileBatch&) = default;
    FileBatch& operator=(const FileBatch&) = default;
};
