// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/collections/CollectionCommands.h"

#include "content/LibraryDrop.h"
#include "content/RavloContent.h"
#include "content/collections/CollectionBank.h"
#include "library/LibraryStorage.h"
#include "library/RavloLibrary.h"
#include "library/history/CollectionStep.h"
#include "ui/history/ContentUndoStack.h"
#include "ui/history/LibraryUndoStack.h"
#include "ui/window/WindowFeedback.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QWidget>

namespace {

// Carries out the user's collection commands, asking for names where needed and reporting the
// outcome through m_status. Plain collection edits go through CollectionStep::perform, and a step
// that comes back is pushed on the library history; no step means no history entry and no message.
// Commands that may also bring bank patches into the library wrap both changes in one
// m_history.record call, so one undo covers them. Filling a bank from a collection is recorded in
// that bank's own history instead.
QString quoted(const QString& name)
{
    return QCoreApplication::translate("CollectionCommands", "“%1”").arg(name);
}

QString patchCount(qsizetype n)
{
    return WindowFeedback::patchCount(n);
}

} // namespace

CollectionCommands::CollectionCommands(RavloLibrary& library, LibraryStorage& storage,
                                       LibraryUndoStack& history, QWidget* dialogParent,
                                       std::function<void(const QString&)> status, QObject* parent)
    : QObject(parent), m_library(library), m_storage(storage), m_history(history),
      m_dialogParent(dialogParent), m_status(std::move(status))
{
    // The default question is a dialog. Cancel gives nothing, while OK on an empty field gives an
    // empty text, which askName() refuses with a message.
    m_ask = [this](const QString& title, const QString& prompt,
                   const QString& suggested) -> std::optional<QString> {
        bool ok = false;
        const QString text =
            QInputDialog::getText(m_dialogParent, title, prompt, QLineEdit::Normal, suggested, &ok);
        return ok ? std::optional<QString>(text) : std::nullopt;
    };
    m_refuse = [this](const QString& why) {
        QMessageBox::warning(m_dialogParent, QCoreApplication::translate("CollectionCommands", "Collection"),
                             why);
    };
}

// Empty patches are skipped in both modes. In multi-selection mode the result can be an empty
// list; it does not fall back to the single selection.
QList<PatchId> CollectionCommands::actedOn() const
{
    QList<PatchId> ids;
    if (m_library.isMultiSel()) {
        for (const RavloPatch& patch : m_library.getMultiSelection()) {
            if (!patch.empty) {
                ids.append(patch.id);
            }
        }
        return ids;
    }
    const PatchLookup selected = m_library.getPatchFromId(m_library.selection());
    if (selected.patch && !selected.patch->empty) {
        ids.append(selected.patch->id);
    }
    return ids;
}

// An unknown id gives an empty text, which rename() takes as a sign that there is nothing to
// rename.
QString CollectionCommands::nameOf(quint64 collection) const
{
    const PatchCollection* found = m_library.collections().find(collection);
    return found ? found->name : QString();
}

// Gets a usable name or nothing, asking once: a refused name ends the command and the question is
// not repeated. The answer is cleaned before the checks, so the name that is tested is the one
// that is returned and stored. `renaming` is the collection that may already hold the name:
// renaming 4 to its present name passes, but a name held by 7 is refused.
std::optional<QString> CollectionCommands::askName(const QString& title, const QString& suggested,
                                                   std::optional<quint64> renaming)
{
    const std::optional<QString> answer =
        m_ask(title, QCoreApplication::translate("CollectionCommands", "Name:"), suggested);
    if (!answer) {
        return std::nullopt;
    }
    const QString name = PatchCollections::cleanName(*answer);
    if (name.isEmpty()) {
        m_refuse(QCoreApplication::translate("CollectionCommands", "A collection needs a name."));
        return std::nullopt;
    }
    const PatchCollection* holder = m_library.collections().findByName(name);
    if (holder && (!renaming || holder->id != *renaming)) {
        m_refuse(QCoreApplication::translate("CollectionCommands", "There is already a collection named %1.")
                     .arg(quoted(holder->name)));
        return std::nullopt;
    }
    return name;
}

// The suggested name comes from freeName(), and askName() still checks whatever the user makes of
// it.
std::optional<quint64> CollectionCommands::create(const QList<PatchId>& patches)
{
    const std::optional<QString> name = askName(
        QCoreApplication::translate("CollectionCommands", "New Collection"),
        m_library.collections().freeName(QCoreApplication::translate("CollectionCommands", "New Collection")),
        std::nullopt);
    if (!name) {
        return std::nullopt;
    }
    quint64 id = 0;
    const double now = RavloPatch::nowSeconds();
    auto step = CollectionStep::perform(
        m_library, m_storage, CollectionStep::Change::create, [&](PatchCollections& all) {
            // Adding the collection and inserting its patches succeed or fail as one answer. add()
            // fills in `id`, which the insert needs, so the order matters; with no patches the
            // insert is skipped and the empty collection counts as success.
            return all.add(*name, now, &id) && (patches.isEmpty() || all.insertPatches(id, patches, -1, now));
        });
    if (!step) {
        return std::nullopt;
    }
    m_history.push(std::move(step));
    m_status(patches.isEmpty()
                 ? QCoreApplication::translate("CollectionCommands", "New collection %1").arg(quoted(*name))
                 : QCoreApplication::translate("CollectionCommands", "New collection %1 with %2")
                       .arg(quoted(*name), patchCount(patches.size())));
    return id;
}

void CollectionCommands::rename(quint64 collection)
{
    // Taken before the change, because the message names both the old and the new name.
    const QString before = nameOf(collection);
    if (before.isEmpty()) {
        return;
    }
    const std::optional<QString> name =
        askName(QCoreApplication::translate("CollectionCommands", "Rename Collection"), before, collection);
    if (!name) {
        return;
    }
    auto step = CollectionStep::perform(
        m_library, m_storage, CollectionStep::Change::rename,
        [&](PatchCollections& all) { return all.rename(collection, *name, RavloPatch::nowSeconds()); });
    if (step) {
        m_history.push(std::move(step));
        m_status(QCoreApplication::translate("CollectionCommands", "Renamed collection %1 to %2")
                     .arg(quoted(before), quoted(*name)));
    }
}

void CollectionCommands::remove(quint64 collection)
{
    const PatchCollection* found = m_library.collections().find(collection);
    if (!found) {
        return;
    }
    // Name and count are copied out first: `found` points into the library's collections, and the
    // entry is gone once the step has run.
    const QString name = found->name;
    const qsizetype count = found->patches.size();
    auto step = CollectionStep::perform(
        m_library, m_storage, CollectionStep::Change::remove,
        [&](PatchCollections& all) { return all.remove(collection, RavloPatch::nowSeconds()); });
    if (step) {
        m_history.push(std::move(step));
        m_status(QCoreApplication::translate(
                     "CollectionCommands",
                     "Deleted collection %1; its %2 stay in the library. Undo brings it back.")
                     .arg(quoted(name), patchCount(count)));
    }
}

// An empty list returns early, so it leaves no step in the history.
void CollectionCommands::add(quint64 collection, const QList<PatchId>& patches, qsizetype at)
{
    if (patches.isEmpty()) {
        return;
    }
    auto step = CollectionStep::perform(
        m_library, m_storage, CollectionStep::Change::addPatches, [&](PatchCollections& all) {
            return all.insertPatches(collection, patches, at, RavloPatch::nowSeconds());
        });
    if (step) {
        m_history.push(std::move(step));
        m_status(QCoreApplication::translate("CollectionCommands", "Added %1 to %2")
                     .arg(patchCount(patches.size()), quoted(nameOf(collection))));
    }
}

// Sorts the items by origin. `ids` takes every item in the order dropped, `fromBank` only those
// that did not come from the library. Without bank items this is a plain add(); otherwise one
// recorded step covers both the library drop and the collection. add() is not used inside that
// step, since it would push a second one.
void CollectionCommands::addDropped(quint64 collection, const QList<TransferablePatch>& items,
                                    RavloContent& content)
{
    QList<PatchId> ids;
    QList<TransferablePatch> fromBank;
    for (const TransferablePatch& item : items) {
        ids.append(item.id);
        if (item.origin != TransferablePatch::kOriginLibrary) {
            fromBank.append(item);
        }
    }
    if (fromBank.isEmpty()) {
        add(collection, ids);
        return;
    }
    // Bank slots join the library as a drop does, and the collection in the same step.
    m_history.record(
        LibraryChangeKind::collection,
        [&] {
            LibraryDrop(m_library, content, m_storage).drop(fromBank, -1);
            // The drop may not have taken every patch, so only ids the library now holds go on,
            // still in their dropped order. If A was in the library and B and C came from a bank,
            // but only B was taken in, `present` is A, B.
            QList<PatchId> present;
            for (PatchId id : ids) {
                if (m_library.indexOf(id)) {
                    present.append(id);
                }
            }
            // Edits a copy and hands it back only if the insert succeeded; otherwise the library's
            // collections stay untouched and no save is asked for.
            PatchCollections all = m_library.collections();
            if (all.insertPatches(collection, present, -1, RavloPatch::nowSeconds())) {
                m_library.setCollections(all);
                m_storage.delayedSave(m_library);
            }
            // Passes the filtered list out of the lambda: the message below counts these patches
            // and is left out when there are none.
            ids = present;
        },
        CollectionStep::title(CollectionStep::Change::addPatches));
    if (!ids.isEmpty()) {
        m_status(QCoreApplication::translate("CollectionCommands", "Added %1 to %2")
                     .arg(patchCount(ids.size()), quoted(nameOf(collection))));
    }
}

// `places` are positions within the collection, not patch ids, so they must be taken from its
// present order.
void CollectionCommands::removePlaces(quint64 collection, const QList<qsizetype>& places)
{
    auto step = CollectionStep::perform(
        m_library, m_storage, CollectionStep::Change::removePatches,
        [&](PatchCollections& all) { return all.removeAt(collection, places, RavloPatch::nowSeconds()); });
    if (step) {
        m_history.push(std::move(step));
        m_status(
            QCoreApplication::translate("CollectionCommands", "Removed %1 from %2; they stay in the library")
                .arg(patchCount(places.size()), quoted(nameOf(collection))));
    }
}

// Unlike the other edits, a move gives no status message.
void CollectionCommands::move(quint64 collection, const QList<qsizetype>& places, qsizetype to)
{
    auto step = CollectionStep::perform(
        m_library, m_storage, CollectionStep::Change::move,
        [&](PatchCollections& all) { return all.move(collection, places, to, RavloPatch::nowSeconds()); });
    if (step) {
        m_history.push(std::move(step));
    }
}

void CollectionCommands::newBank(quint64 collection, RavloContent& content)
{
    const PatchCollection* found = m_library.collections().find(collection);
    if (!found) {
        return;
    }
    // A copy, so that filling the bank does not depend on a pointer into the library's
    // collections.
    const PatchCollection chosen = *found;
    CollectionBank::Result result;
    // `result` is declared outside because the lambda can only report through it; the checks that
    // follow read it once record() has returned.
    ContentUndoStack::of(content).record(ContentStep::Kind::newBank,
                                         [&] { result = CollectionBank::fill(content, m_library, chosen); });
    if (result.noDefaultPatch) {
        // The bank's own alert asks for a default patch.
        return;
    }
    // The message grows by one clause for each kind of patch left out, and both can appear. If the
    // result says 10 placed and 2 beyond the last slot in a bank of 10 slots, it gives 10 patches,
    // then the 10 slots and the last 2 patches.
    QString text = QCoreApplication::translate("CollectionCommands", "New bank from %1: %2")
                       .arg(quoted(chosen.name), patchCount(result.placed));
    if (result.beyondLastSlot > 0) {
        text += QCoreApplication::translate(
                    "CollectionCommands",
                    "; the bank holds %1 slots, so the last %2 of the collection are not in it")
                    .arg(content.ravloContentPatchList().size())
                    .arg(patchCount(result.beyondLastSlot));
    }
    if (result.withoutSound > 0) {
        text += QCoreApplication::translate("CollectionCommands",
                                            "; %1 left out because their files could not be read")
                    .arg(patchCount(result.withoutSound));
    }
    m_status(text);
}

// Returns before asking for a name when the bank has no slots. The slots are then turned into
// transferable patches and ids side by side, in slot order; two slots with the same patch id put
// that id in the list twice.
std::optional<quint64> CollectionCommands::saveBank(RavloContent& content)
{
    const QList<RavloContentPatch> bankSlots = content.ravloContentPatchList();
    if (bankSlots.isEmpty()) {
        return std::nullopt;
    }
    const std::optional<QString> name =
        askName(QCoreApplication::translate("CollectionCommands", "Save Bank as Collection"),
                m_library.collections().freeName(QCoreApplication::translate("CollectionCommands", "Bank")),
                std::nullopt);
    if (!name) {
        return std::nullopt;
    }
    QList<TransferablePatch> items;
    QList<PatchId> ids;
    for (const RavloContentPatch& slot : bankSlots) {
        items.append(TransferablePatch::fromContentSlot(slot));
        ids.append(slot.patch.id);
    }
    // Stays 0 unless add() fills it in below, which is how the code after the step knows whether a
    // collection was made.
    quint64 id = 0;
    m_history.record(
        LibraryChangeKind::collection,
        [&] {
            // Only patches the library lacks are dropped into it, and those it already holds are
            // used as they are. This comes before the collection is built, because its members are
            // picked from what the library holds afterwards.
            QList<TransferablePatch> missing;
            for (const TransferablePatch& item : items) {
                if (!m_library.indexOf(item.id)) {
                    missing.append(item);
                }
            }
            if (!missing.isEmpty()) {
                LibraryDrop(m_library, content, m_storage).drop(missing, -1);
            }
            QList<PatchId> present;
            for (PatchId patch : ids) {
                if (m_library.indexOf(patch)) {
                    present.append(patch);
                }
            }
            PatchCollections all = m_library.collections();
            const double now = RavloPatch::nowSeconds();
            // The insert's answer is not tested here, unlike in create(): once add() succeeds, the
            // collection is kept even if no patch went into it.
            if (all.add(*name, now, &id)) {
                all.insertPatches(id, present, -1, now);
                m_library.setCollections(all);
                m_storage.delayedSave(m_library);
            }
        },
        QCoreApplication::translate("CollectionCommands", "Save Bank as Collection"));
    if (id == 0) {
        return std::nullopt;
    }
    // The count is read from the stored collection, not from the bank, so slots whose patches did
    // not get in are not counted. The lookup needs no null check because an `id` other than 0
    // means the collection was handed to the library above.
    m_status(QCoreApplication::translate("CollectionCommands", "Saved the bank as collection %1 (%2)")
                 .arg(quoted(*name), patchCount(m_library.collections().find(id)->patches.size())));
    return id;
}
