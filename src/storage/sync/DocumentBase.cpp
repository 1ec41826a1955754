// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/sync/DocumentBase.h"

#include <QHashFunctions>
#include <QtEndian>

QByteArray DocumentBase::fingerprintOf(const QByteArray& bytes)
{
    // The size, then one seeded pass of Qt's hash: two documents of different sizes differ
    // without hashing either (see sizeOf()).
    const quint64 hash = qHashBits(bytes.constData(), size_t(bytes.size()), size_t(0x9E3779B97F4A7C15ULL));
    QByteArray result(16, Qt::Uninitialized);
    qToBigEndian(quint64(bytes.size()), result.data());
    qToBigEndian(hash, result.data() + 8);
    return result;
}

qint64 DocumentBase::sizeOf(const QByteArray& fingerprint)
{
    return fingerprint.size() == 16 ? qint64(qFromBigEndian<quint64>(fingerprint.constData())) : -1;
}
