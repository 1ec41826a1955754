// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestBanks.h"

#include "support/PresetFileBuilder.h"

#include <QSaveFile>

namespace TestBanks {

// Assembles a bank in memory and puts it at the path only if open, write and commit all succeed.
bool write(const QString& path, const QStringList& names, unsigned seed)
{
    PresetFileBuilder builder;
    for (qsizetype i = 0; i < names.size(); ++i) {
        // Seed 2 gives 2000, 2001 and so on, apart from seed 3's.
        const unsigned patchSeed = seed * 1000u + static_cast<unsigned>(i);
        builder.add(PatchSpec::make(names.at(i), 96, i % 2 == 1 ? 256 : 0, patchSeed));
    }
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(builder.build()) >= 0 && file.commit();
}

} // namespace TestBanks
