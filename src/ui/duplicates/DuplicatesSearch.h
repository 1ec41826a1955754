// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/PatchId.h"
#include "library/RavloPatch.h"
#include "library/duplicates/DuplicateGroup.h"
#include "ui/duplicates/KeptSoundHashes.h"

#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <memory>
#include <optional>

// Runs the duplicates search over a copy of the library's list on a worker thread, so the window
// stays responsive. A new start or a stop drops the search in flight: only the last search
// started reports, and only if it was not stopped.
class DuplicatesSearch : public QObject
{
    Q_OBJECT
public:
    // The groups by the ids of their members.
    struct Group
    {
        DuplicateGroup::Kind kind = DuplicateGroup::Kind::exact;
        QList<PatchId> ids;
        QList<qsizetype> differences;
    };

    static constexpr int kProgressRange = 1000;

    explicit DuplicatesSearch(QObject* parent = nullptr);
    ~DuplicatesSearch() override;

    // Searches take their hashes from these and keep those of the list they search in them.
    void useKeptHashes(std::shared_ptr<KeptSoundHashes::Shared> kept) { m_kept = std::move(kept); }
    void start(const QList<RavloPatch>& patches, int percent);
    void stop();
    bool isRunning() const { return m_watcher != nullptr; }

signals:
    // From 0 to kProgressRange.
    void progress(int value);
    void finished(const QList<DuplicatesSearch::Group>& groups);
    void stopped();

private:
    using Outcome = std::optional<QList<Group>>;
    void drop();

    QFutureWatcher<Outcome>* m_watcher = nullptr;
    std::shared_ptr<KeptSoundHashes::Shared> m_kept;
};
