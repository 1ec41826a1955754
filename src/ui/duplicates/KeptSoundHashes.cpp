// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/duplicates/KeptSoundHashes.h"

#include "library/RavloLibrary.h"

#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

KeptSoundHashes& KeptSoundHashes::of(RavloLibrary& library)
{
    if (auto* found = library.findChild<KeptSoundHashes*>(QString(), Qt::FindDirectChildrenOnly)) {
        return *found;
    }
    return *new KeptSoundHashes(library);
}

KeptSoundHashes::KeptSoundHashes(RavloLibrary& library) : QObject(&library), m_library(library)
{
    m_settle = new QTimer(this);
    m_settle->setSingleShot(true);
    m_settle->setInterval(kSettleMs);
    connect(m_settle, &QTimer::timeout, this, [this] {
        // One pass at a time: a change during a pass waits for the next quiet time.
        if (m_fill.isRunning()) {
            m_settle->start();
            return;
        }
        fillNow();
    });
    for (auto signal : {&RavloLibrary::patchesChanged, &RavloLibrary::libraryReset}) {
        connect(&library, signal, m_settle, qOverload<>(&QTimer::start));
    }
    connect(&library, &RavloLibrary::patchChanged, m_settle, qOverload<>(&QTimer::start));
    // What the library holds already.
    m_settle->start();
}

QFuture<void> KeptSoundHashes::fillNow()
{
    m_settle->stop();
    // The worker reads its own copy of the list (sharing the patches' bytes) and keeps the block
    // alive while it runs, whatever happens to the library meanwhile.
    m_fill = QtConcurrent::run(
        [](const std::shared_ptr<Shared>& shared, const QList<RavloPatch>& patches) {
            const QMutexLocker lock(&shared->mutex);
            shared->memo.keep(patches);
        },
        m_shared, m_library.patches());
    return m_fill;
}
