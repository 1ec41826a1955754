// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QtGlobal>

// The 64-bit mixing that patch identifiers are made of. Identifiers are stored in library documents
// and file names, so this must stay bit for bit as it is, odd last byte included.
struct SimpleHasher
{
    quint64 state = 0;

    // XORs the buffer into the state as little-endian 8-byte words. The loop runs while the chunk
    // start is below length - 1, so a buffer of 8m + 1 bytes leaves its last byte out.
    void combine(const char* data, qint64 length);
    void combine(const QByteArray& data) { combine(data.constData(), data.size()); }
};
