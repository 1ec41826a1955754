// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "format/input/RegularFileReader.h"

#include <QString>

// Reads the files of one directory through a handle opened once, so that each file costs an open
// relative to it, a status, one read of the known size and a close.
class DirectoryReader
{
public:
    virtual ~DirectoryReader() = default;

    // A preset file of the directory, whole; refused unread when it is not a regular file (a FIFO,
    // a device, a link to one) or larger than a preset file can be.
    virtual RegularFileReader::Result readPresetFile(const QString& name) = 0;

protected:
    DirectoryReader() = default;
    DirectoryReader(const DirectoryReader&) = default;
    DirectoryReader& operator=(const DirectoryReader&) = default;
};
