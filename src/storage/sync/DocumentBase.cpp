// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/sync/DocumentBase.h"

#include <QHashFunctions>
#include <QtEndian>

QByteArray DocumentBase::fingerprintOf(const QByteArray& bytes)
{
    const quint64 first = qHashBits(bytes.constData(), size_t(bytes.size()), size_t(0x9E3779B97F4A7C15ULL));
    const quint64 second = qHashBits(bytes.constData(), size_t(bytes.size()), size_t(0xC2B2AE3D27D4EB4FULL));
    QByteArray result(16, Qt::Uninitialized);
    qToBigEndian(first, result.data());
    qToBigEndian(second, result.data() + 8);
    return result;
}
