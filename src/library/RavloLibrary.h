// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "format/SPresetFile.h"
#include "library/LibraryDocument.h"
#include "library/LibrarySearchIndex.h"
#include "library/MultiSelections.h"
#include "library/PatchId.h"
#include "library/PatchLookup.h"
#include "library/RavloPatch.h"
#include "library/TripleBool.h"
#include "library/collections/PatchCollections.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class LibraryStorage;

// The player's collection of patches: an ordered list plus the state the library pane works on
// (selection, multi-selection, delete confirmation, sort direction) and the default patch. When it
// holds nothing it holds one placeholder, the empty patch, which count() hides.
//
// Ids are not unique by force: every lookup gives the first patch with the id. An index of first
// positions is kept beside the list so lookups do not scan.
class RavloLibrary : public QObject
{
    Q_OBJECT

public:
    // A library holding only the empty patch, with an empty saved order.
    explicit RavloLibrary(QObject* parent = nullptr);
    // Exactly these patches and default patch (no empty patch added or removed), empty saved order.
    RavloLibrary(const QList<RavloPatch>& patches, std::optional<PatchId> defaultPatch,
                 QObject* parent = nullptr);
    explicit RavloLibrary(const LibraryDocument& document, QObject* parent = nullptr);
    ~RavloLibrary() override;

    static std::unique_ptr<RavloLibrary> fromDocument(const LibraryDocument& document);

    // The library every window and command uses. Created holding only the empty patch; a library
    // read from disk is taken over with replaceWith(), so references stay valid.
    static RavloLibrary& currentInstance();

    // Takes over every value of `loaded` (patches, order, selections, flags, default patch), then
    // emits libraryReset() followed by every property's change signal.
    void replaceWith(RavloLibrary&& loaded);
    // As if built from the document: no empty patch added, empty saved order, initial selections.
    void replaceWith(const LibraryDocument& document);
    // Whether the last replaceWith() brought the same records (ids, names, comments, flags, dates,
    // in the same order) and the same default patch: the directory read again as this program
    // left it, as when a new window opens. Since a patch's id is the fingerprint of its blocks,
    // what a history kept of those records still holds.
    bool lastReplaceKeptRecords() const { return m_lastReplaceKeptRecords; }
    // When the last replaceWith() kept the same patches in the same order, the same default patch
    // and the same collections, the ids of the records whose values it changed; nothing when it
    // changed more than values. What a history kept of the other records still holds.
    const std::optional<QSet<PatchId>>& lastReplaceChangedInPlace() const
    {
        return m_lastReplaceChangedInPlace;
    }

    // The values to write, as a snapshot copy (cheap: the list is shared until changed).
    LibraryDocument document() const;
    QByteArray toJsonText() const { return document().toJsonText(); }

    // Properties.
    const QList<RavloPatch>& patches() const { return m_patches; }
    // The deletes remembered for merging with other copies of the library, and the document's
    // members this program does not read: both are carried into every document written.
    const DeletedPatches& deleted() const { return m_deleted; }
    const UnknownMembers& unknownMembers() const { return m_extra; }
    void setPatches(const QList<RavloPatch>& patches);
    const QList<PatchId>& order() const { return m_order; }
    void setOrder(const QList<PatchId>& order);
    std::optional<PatchId> selection() const { return m_selection; }
    void setSelection(std::optional<PatchId> selection);
    bool isMultiSel() const { return m_isMultiSel; }
    void setIsMultiSel(bool isMultiSel);
    const MultiSelections& multiSelections() const { return m_multiSelections; }
    void setMultiSelections(const MultiSelections& multiSelections);
    // Writes one flag of the multi-selection map.
    void setMultiSelection(PatchId id, bool checked);
    bool deleteConfirm() const { return m_deleteConfirm; }
    void setDeleteConfirm(bool deleteConfirm);
    TripleBool inverseSort() const { return m_inverseSort; }
    std::optional<PatchId> defaultPatch() const { return m_defaultPatch; }
    std::optional<PatchId> getDefaultPatch() const { return m_defaultPatch; }
    bool isDefaultPatch(PatchId id) const { return m_defaultPatch && *m_defaultPatch == id; }
    // The player's own groups of patches. Patches that leave the library leave them too.
    const PatchCollections& collections() const { return m_collections; }
    void setCollections(const PatchCollections& collections);

    // Queries.
    PatchLookup getPatchFromId(std::optional<PatchId> id) const;
    // The lower-cased texts and flags of the patches, in list order, for filtering.
    const LibrarySearchIndex& searchIndex() const;
    // Position of the first patch with the id, without copying it.
    std::optional<qsizetype> indexOf(PatchId id) const;
    // 0 for a library holding only the empty patch, else the number of patches.
    qsizetype count() const;
    // The flagged patches that are in the library, in library order.
    QList<RavloPatch> getMultiSelection() const;
    // Every non-empty patch's id, flagged true when its blocks equal the id's patch's blocks
    // whatever the names; an empty map when the id is unknown or names the empty patch.
    MultiSelections findSimilarPatches(PatchId id) const;
    MultiSelections findSimilarPatches(std::optional<PatchId> id) const;

    // Changes.
    // Adds a patch, or (when its id, or `synonymId`, is present) duplicates it under a new name at
    // the end, or takes over its blocks, or does nothing. `location` -1 or past count() means the end.
    // A patch added (or a duplicate) is marked as changed now; taking over blocks changes no record.
    void append(const RavloPatch& patch, bool duplicate, bool replace, qint64 location,
                std::optional<PatchId> synonymId);
    // Appends every patch of a parsed preset file; prints "Nothing to put into library" and changes
    // nothing when it has no patch or unequal numbers of patch and IR blocks.
    void append(const SPresetFile& presets, bool replace, std::optional<PatchId> synonymId);
    // Many appends as one change (an import): between the two calls, append() adds and decides as
    // always but tells nobody and saves no order; the end tells the views once which positions
    // arrived, emits patchesChanged once and saves the order once. Calls nest.
    void beginAppends();
    void endAppends();
    void duplicateSelection(std::optional<PatchId> id, LibraryStorage& storage);
    // Removes the patch and its files, remembers it as deleted now, saves at once, unchecks it, and
    // keeps the empty patch.
    void deletePatch(PatchId id, LibraryStorage& storage);
    // The same for many patches as one change: every patch's files go, then the patches, then one
    // save, then every id is unchecked, with one signal of each kind; views are told which rows
    // went (unless every patch goes), so they keep the rest where it was. `progress` hears after
    // each patch's files how many of how many are done; when it answers false the delete stops,
    // the files already gone are written again from the patches, which all stay, and the result
    // is false.
    bool deletePatches(const QList<PatchId>& ids, LibraryStorage& storage,
                       const std::function<bool(qsizetype done, qsizetype total)>& progress = {});
    // Sets the default patch to a present, non-empty patch (marked as changed now) and schedules a
    // save.
    void setDefaultPatch(std::optional<PatchId> id, LibraryStorage& storage);
    // Records the ids of the patches as the saved order (unless the library is empty).
    void saveOrder();
    // One step of the cycle: by name A to Z, the saved order, by name Z to A. Gives where each
    // patch now in the list came from (empty when no patch moved).
    std::vector<qsizetype> sort();
    // Keeps exactly one empty patch in an empty list and none in a list of two or more.
    void manageDummy();
    // Moves the patches at `from` so they end up before the patch that stood at `to` (the number of
    // patches moves them to the end), keeping their relative order. Positions out of range are
    // ignored. Does not save the order.
    void actionMove(const QList<qsizetype>& from, qsizetype to);
    // Replaces the patch at a position (an in-place edit); nothing for a position out of range.
    // A record whose values change is marked as changed now (its `modified` time); `asGiven`
    // keeps the time the record carries, for values taken in from another copy of the library.
    void setPatch(qsizetype index, const RavloPatch& patch, bool asGiven = false);
    // Replaces the first patch with the same id; false when there is none.
    bool updatePatch(const RavloPatch& patch);

    // Exact list edits for changes taken back or made again: they keep no placeholder rule of
    // their own, since the list they lead to was a list the library held. Each emits
    // patchesChanged once.
    // Removes the patches at these positions (ascending, each in range), remembering them as
    // deleted now.
    void removePatchesAt(const QList<qsizetype>& positions);
    // Inserts each patch so that it ends up at its position (ascending positions), marked as
    // changed now so that it wins over a delete merged from elsewhere.
    void insertPatchesAt(const QList<std::pair<qsizetype, RavloPatch>>& patches);
    // The patch now at i is the one that was at positions[i]; nothing unless it names every
    // position once.
    void reorder(const std::vector<qsizetype>& positions);
    void setInverseSort(TripleBool inverseSort);
    // Sets or clears the default patch as given, without the checks of setDefaultPatch(). The patch
    // that becomes the default is marked as changed now, as with setDefaultPatch().
    void restoreDefaultPatch(std::optional<PatchId> id);
    // While patch files are still being read in the background the patches have no blocks yet:
    // whatever needs them calls requireBlocks() first, which waits until they are there.
    // A library read without its patch files (an import by the command-line tool) gets a patch's
    // blocks only when something needs them: `fetch` gives the patch at that position its blocks
    // (attachBlocksAt) if its file can be read. requireBlocksOf() asks for them.
    void setBlockSource(std::function<void(qsizetype index)> fetch);
    void requireBlocksOf(qsizetype index) const;
    // Gives the patch at `index`, when it has no blocks, those of the one-patch file, as
    // attachBlocks() does; true when it took them.
    bool attachBlocksAt(qsizetype index, const SPresetFile& file);
    void setBlocksPending(std::function<void()> waitForBlocks);
    bool blocksPending() const { return static_cast<bool>(m_waitForBlocks); }
    void requireBlocks() const;
    // Gives each patch that has no blocks (the placeholder aside) the blocks of the one-patch file
    // `find` returns for it, if any. Every other field stays, so the filter's texts stay valid; the
    // patch block carries the record's name. One patchesChanged when anything changed. Returns the
    // number of patches that got blocks.
    qsizetype
    attachBlocks(const std::function<const SPresetFile*(qsizetype index, const RavloPatch& patch)>& find);

signals:
    // Emitted first thing in the destructor, while every value can still be read.
    void aboutToBeDestroyed();
    void patchesChanged();
    // Sent around a removal or insertion of many patches at once, before its patchesChanged, so a
    // view can follow the rows that went or came instead of starting again. Positions ascending:
    // where the patches stood before a removal, where they landed after an insertion.
    void patchesAboutToBeRemoved(const QList<qsizetype>& positions);
    void patchesRemoved(const QList<qsizetype>& positions);
    void patchesInserted(const QList<qsizetype>& positions);
    void patchChanged(qsizetype index);
    void orderChanged();
    void selectionChanged();
    void isMultiSelChanged();
    void multiSelectionChanged();
    void deleteConfirmChanged();
    void inverseSortChanged();
    void defaultPatchChanged();
    void collectionsChanged();
    void libraryReset();

private:
    QString findNewNameForDuplicate(const QString& fromname) const;
    // What manageDummy() does, without the list signal; true when the list changed.
    bool keepPlaceholder();
    // `idAbsent`: the caller has just looked the id up and not found it.
    void insertPatch(qsizetype position, const RavloPatch& patch, bool idAbsent = false);
    // The blocks of the one-patch file for the patch at `index` when it has none; no signal.
    bool giveBlocks(qsizetype index, const SPresetFile* file);
    // One pass for many positions (ascending, distinct, in range); `announce` sends the row
    // signals around it. Every patch removed is remembered as deleted now.
    void removePositions(const QList<qsizetype>& positions, bool announce);
    // A patch removed by a change is remembered as deleted now; one put back is forgotten there.
    void rememberDeleted(const RavloPatch& patch);
    // Marks the patch at a position as changed now (the default patch chosen).
    void touchPatchAt(qsizetype position);
    void patchesReplaced();
    void rebuildIndex() const;
    void emitAll();

    QList<RavloPatch> m_patches;
    DeletedPatches m_deleted;
    UnknownMembers m_extra;
    QList<PatchId> m_order;
    std::optional<PatchId> m_selection;
    bool m_isMultiSel = false;
    MultiSelections m_multiSelections;
    bool m_deleteConfirm = false;
    TripleBool m_inverseSort = TripleBool::tripleFalse;
    std::optional<PatchId> m_defaultPatch;
    PatchCollections m_collections;

    // First position of each id; rebuilt lazily after a change that shifts positions.
    mutable QHash<PatchId, qsizetype> m_index;
    mutable bool m_indexValid = false;
    // Built on the first filtering, then kept in step with edits and appends at the end.
    mutable LibrarySearchIndex m_search;
    mutable bool m_searchValid = false;
    // Number of patches whose empty flag is set, so keeping the placeholder needs no scan.
    qsizetype m_emptyCount = 0;
    // Appends under way as one change: how deep, the positions that arrived, and whether the list
    // changed in another way meanwhile (the placeholder came or went), which views follow by
    // filtering again.
    int m_appendBatch = 0;
    QList<qsizetype> m_batchArrivals;
    bool m_batchReshaped = false;
    // When >= 0: `order` is exactly the ids of the first that many patches, so saving the order after
    // appends at the end only adds the new ids. -1 when unknown.
    qsizetype m_orderSynced = -1;
    bool m_lastReplaceKeptRecords = false;
    std::optional<QSet<PatchId>> m_lastReplaceChangedInPlace;
    // Taken by the first call that needs the blocks, from any const query.
    mutable std::function<void()> m_waitForBlocks;
    std::function<void(qsizetype index)> m_blockSource;
};
