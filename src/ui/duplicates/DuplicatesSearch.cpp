// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/duplicates/DuplicatesSearch.h"

#include "library/duplicates/DuplicateFinder.h"

#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>
#include <mutex>

DuplicatesSearch::DuplicatesSearch(QObject* parent) : QObject(parent) {}

DuplicatesSearch::~DuplicatesSearch()
{
    drop();
}

void DuplicatesSearch::drop()
{
    if (!m_watcher) {
        return;
    }
    QFutureWatcher<Outcome>* watcher = m_watcher;
    m_watcher = nullptr;
    watcher->disconnect(this);
    watcher->cancel();
    // The worker notices the cancel within a few thousand patches; the watcher goes when it ends.
    connect(watcher, &QFutureWatcherBase::finished, watcher, &QObject::deleteLater);
    if (watcher->isFinished()) {
        watcher->deleteLater();
    }
}

void DuplicatesSearch::start(const QList<RavloPatch>& patches, int percent)
{
    drop();
    auto* watcher = new QFutureWatcher<Outcome>();
    m_watcher = watcher;
    connect(watcher, &QFutureWatcherBase::progressValueChanged, this, [this, watcher](int value) {
        if (watcher == m_watcher) {
            emit progress(value);
        }
    });
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        if (watcher != m_watcher) {
            return;
        }
        m_watcher = nullptr;
        watcher->deleteLater();
        const QFuture<Outcome> future = watcher->future();
        if (future.isCanceled() || future.resultCount() == 0 || !future.result()) {
            emit stopped();
            return;
        }
        emit finished(*future.result());
    });
    // The list is a value: the worker reads its own copy (sharing the patches' bytes) while the
    // library goes on changing on this thread.
    watcher->setFuture(QtConcurrent::run(
        [](QPromise<Outcome>& promise, const QList<RavloPatch>& list, int p,
           const std::shared_ptr<KeptSoundHashes::Shared>& kept) {
            promise.setProgressRange(0, kProgressRange);
            // The kept hashes serve one pass at a time: a search dropped just before ends within a
            // few thousand patches and lets this one have them.
            std::unique_lock<QMutex> lock;
            SoundHashMemo* memo = nullptr;
            if (kept) {
                lock = std::unique_lock<QMutex>(kept->mutex);
                memo = &kept->memo;
            }
            const auto groups = DuplicateFinder::find(
                list, p,
                [&promise](qint64 done, qint64 total) {
                    promise.setProgressValue(total > 0 ? static_cast<int>(done * kProgressRange / total) : 0);
                    return !promise.isCanceled();
                },
                memo);
            if (lock.owns_lock()) {
                lock.unlock();
            }
            if (!groups) {
                promise.addResult(Outcome());
                return;
            }
            QList<Group> out;
            out.reserve(groups->size());
            for (const DuplicateGroup& g : *groups) {
                Group group{g.kind, {}, g.differences};
                for (qsizetype member : g.members) {
                    group.ids.append(list.at(member).id);
                }
                out.append(std::move(group));
            }
            promise.addResult(Outcome(std::move(out)));
        },
        patches, percent, m_kept));
}

void DuplicatesSearch::stop()
{
    if (!m_watcher) {
        return;
    }
    drop();
    emit stopped();
}
