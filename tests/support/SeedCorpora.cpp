// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/SeedCorpora.h"

#include "support/SyntheticFile.h"

#include <QFileInfo>
#include <cstdio>

// Takes the output folder from the command line and writes seeds below it, in one subfolder per
// target. A failed write sets a flag that is not cleared again, so later seeds are still tried and
// the exit status reports the failure.
std::optional<SeedCorpora> SeedCorpora::fromArguments(int argc, char** argv)
{
    if (argc != 2) {
        const QString program = argc > 0 ? QFileInfo(QString::fromLocal8Bit(argv[0])).fileName() : QString();
        std::fprintf(stderr, "usage: %s DIR\n", qPrintable(program));
        return std::nullopt;
    }
    return SeedCorpora(QString::fromLocal8Bit(argv[1]));
}

void SeedCorpora::write(const QString& target, const QString& name, const QByteArray& bytes)
{
    if (writeSyntheticFile(m_root + QLatin1Char('/') + target + QLatin1Char('/') + name, bytes)) {
        ++m_written;
    } else {
        m_failed = true;
    }
}
