// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/ExistingPatchFiles.h"

#include "storage/FileSystem.h"
#include "storage/durable/PatchFileBytes.h"

// Decides from the cheapest evidence first whether a file belongs to a patch: no data, then a
// known id, and only then its bytes. The document is held by reference and must outlive this
// object.
ExistingPatchFiles::ExistingPatchFiles(FileSystem& fileSystem, const std::optional<LibraryDocument>& onDisk)
    : m_fileSystem(fileSystem), m_onDisk(onDisk)
{}

ExistingPatchFiles::Verdict ExistingPatchFiles::of(const RavloPatch& patch, const QString& path)
{
    if (!patch.patchData) {
        // Nothing to compare with: the record's own file, whatever it holds.
        return Verdict::itsFile;
    }
    // Filled once; without a document it stays empty and the bytes decide.
    if (!m_idsOnDisk) {
        m_idsOnDisk.emplace();
        if (m_onDisk) {
            m_idsOnDisk->reserve(m_onDisk->patches.size());
            for (const RavloPatch& onDisk : m_onDisk->patches) {
                m_idsOnDisk->insert(onDisk.id);
            }
        }
    }
    if (m_idsOnDisk->contains(patch.id)) {
        return Verdict::itsFile;
    }
    const std::optional<QByteArray> bytes = PatchFileBytes::encode(patch);
    const std::optional<QByteArray> there = m_fileSystem.readFile(path);
    // A failed encode or read proves no match.
    if (!bytes || !there) {
        return Verdict::otherFile;
    }
    if (*there == *bytes) {
        return Verdict::itsFile;
    }
    // With 300 bytes expected, a file holding just the first 100, or none, gives finishIt; a
    // longer one gives otherFile.
    return there->size() < bytes->size() && bytes->startsWith(*there) ? Verdict::finishIt
                                                                      : Verdict::otherFile;
}
