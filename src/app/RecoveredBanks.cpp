// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RecoveredBanks.h"

#include "app/AfterLibraryLoad.h"
#include "storage/LibraryStorageManager.h"
#include "storage/PreferencesStore.h"
#include "storage/install/CountText.h"
#include "ui/window/ContentView.h"
#include "ui/window/WindowFeedback.h"

#include <QFileInfo>
#include <QPointer>
#include <QTimer>

// Keeps the paths of recovered bank files in one preferences list, under kPendingKey, between one
// session and the next. remember() appends to it, forget() strips paths from it, and take()
// empties it while returning the usable ones, so a path is handed out once. noticeText() and
// announce() then tell the user.
void RecoveredBanks::remember(PreferencesStore& store, const QStringList& paths)
{
    if (paths.isEmpty()) {
        return;
    }
    // Banks of an earlier session that never started again still wait too.
    store.setValue(kPendingKey, store.value(kPendingKey).toStringList() + paths);
}

void RecoveredBanks::forget(PreferencesStore& store, const QStringList& paths)
{
    if (!store.contains(kPendingKey)) {
        return;
    }
    QStringList waiting = store.value(kPendingKey).toStringList();
    // removeAll drops repeats too, which remember() can append: forgetting a in a, b, a leaves b.
    for (const QString& path : paths) {
        waiting.removeAll(path);
    }
    // An empty list is not stored: the key goes, so the contains() checks here and in take()
    // return early.
    if (waiting.isEmpty()) {
        store.remove(kPendingKey);
    } else {
        store.setValue(kPendingKey, waiting);
    }
}

QStringList RecoveredBanks::take(PreferencesStore& store)
{
    if (!store.contains(kPendingKey)) {
        return {};
    }
    QStringList paths;
    // The first occurrence sets the order: a, b, a comes back as a, b.
    for (const QString& path : store.value(kPendingKey).toStringList()) {
        // One the user moved or removed since is no longer there to bring back.
        if (QFileInfo(path).isFile() && !paths.contains(path)) {
            paths << path;
        }
    }
    // Clears the skipped paths as well, so a file missing at this start is not looked for at the
    // next.
    store.remove(kPendingKey);
    return paths;
}

QString RecoveredBanks::noticeText(qsizetype banks)
{
    return CountText::translated(
        "RecoveredBanks",
        QT_TRANSLATE_N_NOOP("RecoveredBanks", "Recovered %n unsaved bank(s) from the last session"), banks,
        banks == 1 ? QStringLiteral("Recovered 1 unsaved bank from the last session")
                   : QStringLiteral("Recovered %1 unsaved banks from the last session").arg(banks));
}

void RecoveredBanks::announce(ContentView& window, LibraryStorageManager& storage, const QString& text)
{
    const QPointer<ContentView> target(&window);
    afterLibraryLoad(window, storage, [target, text] { WindowFeedback::showStatus(target, text); });
}
