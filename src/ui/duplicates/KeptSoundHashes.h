// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/duplicates/SoundHashMemo.h"

#include <QFuture>
#include <QMutex>
#include <QObject>
#include <memory>

class QTimer;
class RavloLibrary;

// The library's sound hashes, kept between duplicate searches and filled on a worker thread once
// the library has settled after a change, so that even the first search finds them ready. The
// memo sits behind a mutex in a block shared with the workers, which use it one pass at a time;
// the main thread never reads or writes it. One per library, living as its child.
class KeptSoundHashes : public QObject
{
    Q_OBJECT
public:
    struct Shared
    {
        QMutex mutex;
        SoundHashMemo memo;
    };

    // Quiet time after a change before the hashes are brought up to date.
    static constexpr int kSettleMs = 1500;

    static KeptSoundHashes& of(RavloLibrary& library);

    std::shared_ptr<Shared> shared() const { return m_shared; }
    // A pass over the library's list now, on a worker thread; the last one started.
    QFuture<void> fillNow();

private:
    explicit KeptSoundHashes(RavloLibrary& library);

    RavloLibrary& m_library;
    std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
    QTimer* m_settle = nullptr;
    QFuture<void> m_fill;
};
