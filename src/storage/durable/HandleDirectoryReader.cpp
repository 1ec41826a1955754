// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/durable/HandleDirectoryReader.h"

#include <QFile>

// Reads preset files by name, relative to one directory opened at construction; if that open
// failed, each read returns a result with the saved error instead of using the descriptor.
HandleDirectoryReader::HandleDirectoryReader(const QString& directory) : m_directory(directory) {}

RegularFileReader::Result HandleDirectoryReader::readPresetFile(const QString& name)
{
    if (!m_directory.isOpen()) {
        RegularFileReader::Result refused;
        refused.error = m_directory.openError();
        return refused;
    }
    return RegularFileReader::readPresetFile(m_directory.fd(), QFile::encodeName(name));
}
