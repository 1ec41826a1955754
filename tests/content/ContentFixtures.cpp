// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ContentFixtures.h"

#include "support/PresetFileBuilder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace fixtures {

// Gives the content tests patches and parsed files built in memory, and plain reading and writing
// of whole files. filePatch sends a one-patch file through the builder and parsed, so its patch
// comes from real file bytes, while recordOnly makes one without a file. A failed parse or read
// marks the running test as failed without stopping it and hands back an empty value.
SPresetFile parsed(const QByteArray& bytes)
{
    std::optional<SPresetFile> file = SPresetFile::fromData(bytes);
    EXPECT_TRUE(file.has_value()) << "the test's own file did not parse";
    return file.value_or(SPresetFile{});
}

RavloPatch filePatch(const QString& name, const QByteArray& version, unsigned seed, int irBytes)
{
    const SPresetFile file =
        parsed(PresetFileBuilder().version(version).add(PatchSpec::make(name, 24, irBytes, seed)).build());
    // parsed has already reported the failure; first() on an empty list would be invalid.
    if (file.patches.isEmpty()) {
        return RavloPatch();
    }
    return RavloPatch(file.patches.first(), file.userIRs.first(), file.headerDesc);
}

RavloPatch recordOnly(const QString& name, const QString& version)
{
    RavloPatch patch(name, false);
    patch.version = version;
    return patch;
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    return file.readAll();
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    // WriteOnly truncates an existing file, and a short write counts as a failure.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace fixtures
