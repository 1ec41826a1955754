// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/DirectoryReader.h"
#include "storage/durable/DirectoryHandle.h"

// The local file system's reader: files are opened relative to the directory's handle.
class HandleDirectoryReader final : public DirectoryReader
{
public:
    explicit HandleDirectoryReader(const QString& directory);

    RegularFileReader::Result readPresetFile(const QString& name) override;

private:
    DirectoryHandle m_directory;
};
