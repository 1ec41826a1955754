// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/RavloContent.h"

#include "content/FileOutcome.h"
#include "content/PatchFileHandler.h"
#include "format/Diagnostics.h"
#include "library/duplicates/PatchSound.h"

#include <algorithm>

namespace {

// Keeps the slots of a content together with their limit, version counts, selection and file name,
// and signals changes. Opening goes through PatchFileHandler to openOutcome, which fills the slots
// by way of populate, fillTo and putPatch; saving hands the content to the same handler. Bank and
// number are derived from a slot's position by renumber. Whatever changes the patches or their
// order must clear m_hashesValid, because containsPatch answers from cached fingerprints.
RavloContentPatch newSlot(const RavloPatch& patch)
{
    RavloContentPatch slot;
    slot.id = QUuid::createUuid();
    slot.patch = patch;
    return slot;
}

} // namespace

RavloContent::RavloContent(QObject* parent) : QObject(parent) {}

RavloPatch RavloContent::emptySlotPatch()
{
    return RavloPatch(QStringLiteral("-empty-"), false);
}

// Stores the number only; the slot list follows when fillTo runs, for example through adjust.
void RavloContent::setLimit(qint64 value)
{
    if (m_limit != value) {
        m_limit = value;
        emit limitChanged();
    }
}

void RavloContent::setOpenError(bool value)
{
    if (m_openError != value) {
        m_openError = value;
        emit openErrorChanged();
    }
}

void RavloContent::setSaveError(bool value)
{
    if (m_saveError != value) {
        m_saveError = value;
        emit saveErrorChanged();
    }
}

void RavloContent::setSelectDefault(bool value)
{
    if (m_selectDefault != value) {
        m_selectDefault = value;
        emit selectDefaultChanged();
    }
}

void RavloContent::setMixVersions(bool value)
{
    if (m_mixVersions != value) {
        m_mixVersions = value;
        emit mixVersionsChanged();
    }
}

void RavloContent::setInverseTailBit(bool value)
{
    if (m_inverseTailBit != value) {
        m_inverseTailBit = value;
        emit inverseTailBitChanged();
    }
}

void RavloContent::setSelections(const QSet<QUuid>& value)
{
    if (m_selections != value) {
        m_selections = value;
        emit selectionsChanged();
    }
}

void RavloContent::openPresetFile(FileDialogs& dialogs)
{
    FileOutcome outcome;
    const std::optional<SPresetFile> presets = PatchFileHandler::open(*this, dialogs, &outcome);
    // A cancel leaves the slots, the file name and an earlier error as they were.
    if (!presets && outcome.cancelled) {
        return;
    }
    openOutcome(presets, outcome);
}

void RavloContent::openPresetFile(const QString& filename)
{
    FileOutcome outcome;
    const std::optional<SPresetFile> presets = PatchFileHandler::open(filename, &outcome);
    openOutcome(presets, outcome);
}

void RavloContent::openOutcome(const std::optional<SPresetFile>& presets, const FileOutcome& outcome)
{
    if (presets) {
        populate(*presets);
        // For a file that announces no patch, populate keeps the old slots, so they keep their
        // file name too and no import is signalled. The open still counts as a success.
        if (presets->headerDesc.nbpatches != 0) {
            setFileName(outcome.path);
            emit imported(outcome.path, m_slots.size());
        }
        m_openErrorDetail.clear();
    } else {
        m_openErrorDetail = outcome.details();
    }
    // Set after the detail, so that a receiver of openErrorChanged already reads the matching
    // text.
    setOpenError(!presets);
}

void RavloContent::savePresetFile(FileDialogs& dialogs)
{
    FileOutcome outcome;
    const bool written = PatchFileHandler::save(*this, std::nullopt, dialogs, &outcome);
    if (!written && outcome.cancelled) {
        return;
    }
    m_saveErrorDetail = written ? QString() : outcome.details();
    setSaveError(!written);
    if (written) {
        setFileName(outcome.path);
        emit exported(outcome.path, m_slots.size());
    }
}

void RavloContent::setFileName(const QString& value)
{
    if (value == m_fileName) {
        return;
    }
    m_fileName = value;
    emit fileNameChanged();
}

// A missing block is skipped, so the two lists match slot by slot only if each slot has both
// blocks. PatchFileHandler::save checks this before it calls here.
std::pair<QList<SPatch>, QList<SUserIR>> RavloContent::getPatchesAndUserIRs() const
{
    std::pair<QList<SPatch>, QList<SUserIR>> blocks;
    blocks.first.reserve(m_slots.size());
    blocks.second.reserve(m_slots.size());
    for (const RavloContentPatch& slot : m_slots) {
        if (slot.patch.patchData) {
            blocks.first.append(*slot.patch.patchData);
        }
        if (slot.patch.userIRData) {
            blocks.second.append(*slot.patch.userIRData);
        }
    }
    return blocks;
}

// The result is a copy and stays usable after the slot list changes.
std::optional<RavloContentPatch> RavloContent::getContentPatchFromId(const QUuid& id) const
{
    for (const RavloContentPatch& slot : m_slots) {
        if (slot.id == id) {
            return slot;
        }
    }
    return std::nullopt;
}

QList<BankNumber> RavloContent::containsPatch(quint64 hash) const
{
    // The library pane asks this for every patch it shows: the slots' fingerprints are computed
    // once per change of the slots, not once per question.
    if (!m_hashesValid) {
        // One entry per slot in slot order, so the same index serves both lists in the search
        // below.
        m_hashes.clear();
        m_hashes.reserve(m_slots.size());
        for (const RavloContentPatch& slot : m_slots) {
            // Without a patch block the fingerprint is a random stand-in that must match nothing:
            // no value says so without the one-in-2^63 chance of a false match.
            m_hashes.append(slot.patch.patchData ? std::optional<quint64>(slot.patch.contentHash())
                                                 : std::nullopt);
        }
        m_hashesValid = true;
    }
    QList<BankNumber> found;
    for (qsizetype i = 0; i < m_slots.size(); ++i) {
        // An entry without a value is unequal to every hash, so a slot without a patch block is
        // never found.
        if (m_hashes[i] == hash) {
            found.append(BankNumber{QUuid::createUuid(), m_slots[i].bank, m_slots[i].number});
        }
    }
    return found;
}

// The fingerprint narrows the search, then the bytes decide, so a slot that merely collides with
// the patch is left out.
QList<BankNumber> RavloContent::containsPatch(const RavloPatch& patch) const
{
    QList<BankNumber> found;
    if (!patch.patchData) {
        return found;
    }
    const QList<BankNumber> candidates = containsPatch(patch.contentHash());
    // The candidates come in slot order, as do the slots: walk both once.
    qsizetype slot = 0;
    for (const BankNumber& where : candidates) {
        // The index is not moved on after a match, since the next candidate has another bank and
        // number. Candidates 1.2 and 2.1 stop it at index 1, then at 3.
        while (slot < m_slots.size() &&
               (m_slots[slot].bank != where.bank || m_slots[slot].number != where.number)) {
            ++slot;
        }
        if (slot < m_slots.size() && PatchSound::sameFingerprintedBytes(m_slots[slot].patch, patch)) {
            found.append(where);
        }
    }
    return found;
}

void RavloContent::createNew(const RavloPatch& fillwith)
{
    // The patch may be one of this content's own slots, which clearing the slots destroys.
    const RavloPatch patch = fillwith;
    setFileName(QString());
    setLimit(kDefaultLimit);
    // Emptied first, because fillTo keeps the slots it finds and would put the patch only into
    // added ones.
    m_slots.clear();
    m_hashesValid = false;
    fillTo(patch);
    emit ravloContentPatchListChanged();
}

void RavloContent::adjust(const std::optional<RavloPatch>& fillwith)
{
    fillTo(fillwith);
    emit ravloContentPatchListChanged();
}

// Cuts or extends the list at its end to the limit: with 5 slots, a limit of 3 drops the last two
// and a limit of 7 appends two. It emits nothing, so callers signal the list once they are done.
void RavloContent::fillTo(const std::optional<RavloPatch>& fillwith)
{
    m_hashesValid = false;
    // A negative limit counts as 0 and leaves no slot.
    const qsizetype wanted = static_cast<qsizetype>(std::max<qint64>(m_limit, 0));
    if (m_slots.size() > wanted) {
        m_slots.resize(wanted);
    }
    m_slots.reserve(wanted);
    while (m_slots.size() < wanted) {
        m_slots.append(newSlot(fillwith ? *fillwith : emptySlotPatch()));
    }
    renumber();
}

void RavloContent::replace(const QUuid& id, const RavloPatch& with)
{
    for (qsizetype i = 0; i < m_slots.size(); ++i) {
        if (m_slots[i].id == id) {
            m_hashesValid = false;
            // The slot gets a new id, so a selection that holds the old one no longer matches it.
            m_slots[i] = newSlot(with);
            // newSlot sets neither bank nor number, so the position must be written again.
            renumber();
            emit slotChanged(i);
            return;
        }
    }
}

// Matches the patch id, not the slot id: a patch that sits in several slots is updated in each,
// with one signal per slot. If either side lacks its patch block, the id alone decides. Slot ids
// and numbers stay.
void RavloContent::propagateChangedPatch(const RavloPatch& ravloPatch)
{
    for (qsizetype i = 0; i < m_slots.size(); ++i) {
        RavloPatch& patch = m_slots[i].patch;
        // A slot whose fingerprint equals the id but whose bytes differ holds another sound that
        // collided with it: it must not take this patch's edits, let alone its blocks.
        if (patch.id != ravloPatch.id || (patch.patchData && ravloPatch.patchData &&
                                          !PatchSound::sameFingerprintedBytes(patch, ravloPatch))) {
            continue;
        }
        m_hashesValid = false;
        // A library record whose blocks could not be restored from disk still carries the edit;
        // the slot keeps its own blocks rather than losing what the next export needs.
        RavloPatch updated = ravloPatch;
        if (!updated.patchData) {
            updated.patchData = patch.patchData;
        }
        if (!updated.userIRData) {
            updated.userIRData = patch.userIRData;
        }
        if (!updated.headerData) {
            updated.headerData = patch.headerData;
        }
        if (updated.patchData) {
            // The block carries a name of its own; one kept from the slot would otherwise still
            // hold the name from before the edit.
            updated.patchData->name = ravloPatch.name;
        }
        patch = std::move(updated);
        emit slotChanged(i);
    }
}

// putPatch counts versions down but leaves entries at zero. They have to go before the entries are
// counted, or a version at 0 beside another at 30 would still pass for a mix.
void RavloContent::checkVersions()
{
    bool dropped = false;
    for (auto it = m_versions.begin(); it != m_versions.end();) {
        if (it.value() == 0) {
            // erase returns the following entry, so the loop steps forward itself only when it
            // keeps one.
            it = m_versions.erase(it);
            dropped = true;
        } else {
            ++it;
        }
    }
    if (dropped) {
        emit versionsChanged();
    }
    setMixVersions(m_versions.size() > 1);
}

// Ignores a location outside the list. It does not refresh mixVersions: a caller that sets several
// patches runs checkVersions once after the last, as ContentDrop does.
void RavloContent::setPatch(const RavloPatch& patch, qint64 location)
{
    if (!putPatch(patch, location)) {
        return;
    }
    emit slotChanged(static_cast<qsizetype>(location));
    emit versionsChanged();
}

// Changes one slot and the version counts without a signal, so populate can fill the whole list
// and signal once.
bool RavloContent::putPatch(const RavloPatch& patch, qint64 location)
{
    if (location < 0 || location >= static_cast<qint64>(m_slots.size())) {
        return false;
    }
    m_hashesValid = false;
    RavloPatch& current = m_slots[static_cast<qsizetype>(location)].patch;
    // Read before the assignment below overwrites it.
    const QString oldVersion = current.version;
    const QString newVersion = patch.version;
    current = patch;
    // Slots made by fillTo were never counted, so the old version may have no entry: the lookup
    // creates one at 0 and the clamp keeps it from going to -1. For an unchanged version counted 4
    // times, the count goes to 3 and back to 4.
    qint64& oldCount = m_versions[oldVersion];
    oldCount = std::max<qint64>(0, oldCount - 1);
    m_versions[newVersion] += 1;
    return true;
}

// `to` is the position before which the slots land, counted in the list as it stands before the
// move; the slot count itself means the end.
void RavloContent::actionMove(const QList<qint64>& from, qint64 to)
{
    const qint64 count = static_cast<qint64>(m_slots.size());
    QList<qint64> positions;
    for (qint64 p : from) {
        if (p >= 0 && p < count) {
            positions.append(p);
        }
    }
    // The single pass below compares each index with the next position only, so positions must
    // ascend without repeats or it would get stuck on one.
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    if (positions.isEmpty()) {
        return;
    }
    const qint64 destination = std::clamp<qint64>(to, 0, count);

    QList<RavloContentPatch> moved;
    QList<RavloContentPatch> rest;
    moved.reserve(positions.size());
    rest.reserve(m_slots.size());
    qint64 before = 0; // moved slots that stood before the destination
    qsizetype next = 0;
    for (qint64 i = 0; i < count; ++i) {
        if (next < positions.size() && positions[next] == i) {
            moved.append(m_slots[static_cast<qsizetype>(i)]);
            ++next;
            if (i < destination) {
                ++before;
            }
        } else {
            rest.append(m_slots[static_cast<qsizetype>(i)]);
        }
    }
    // Taking out slots ahead of the destination shifts it left. Moving 0 and 1 of A B C D E to 4
    // leaves C D E, and 4 - 2 = 2 gives C D A B E.
    const qsizetype insertAt = static_cast<qsizetype>(destination - before);
    for (qsizetype k = 0; k < moved.size(); ++k) {
        rest.insert(insertAt + k, moved[k]);
    }
    m_slots = std::move(rest);
    // Fingerprints are cached by position, so a new order makes them stale.
    m_hashesValid = false;
    renumber();
    emit ravloContentPatchListChanged();
}

void RavloContent::renum()
{
    // The fingerprints stay valid here, since neither patches nor order change.
    renumber();
    emit ravloContentPatchListChanged();
}

void RavloContent::renumber()
{
    for (qsizetype i = 0; i < m_slots.size(); ++i) {
        // Three slots make a bank, both numbers counting from 1: index 0 is 1.1, index 2 is 1.3
        // and index 7 is 3.2.
        m_slots[i].bank = static_cast<qint64>(i / 3 + 1);
        m_slots[i].number = static_cast<qint64>(i % 3 + 1);
    }
}

void RavloContent::populate(const SPresetFile& presets)
{
    const qint64 n = presets.headerDesc.nbpatches;
    // Returns before anything is cleared, so the present content survives.
    if (n == 0) {
        Diagnostics::line("Cannot populate RavloContent with no value");
        return;
    }
    m_slots.clear();
    m_hashesValid = false;
    m_versions.clear();
    // The limit comes first because fillTo sizes the list by it.
    setLimit(n);
    // putPatch only overwrites existing slots, so empty ones are made first; those beyond the
    // blocks supplied stay empty.
    fillTo(std::nullopt);
    // The reader gives as many blocks as the header announces; a record made by hand may not.
    const qint64 filled = std::min(
        {n, static_cast<qint64>(presets.patches.size()), static_cast<qint64>(presets.userIRs.size())});
    for (qint64 i = 0; i < filled; ++i) {
        const auto at = static_cast<qsizetype>(i);
        putPatch(RavloPatch(presets.patches[at], presets.userIRs[at], presets.headerDesc), i);
    }
    emit ravloContentPatchListChanged();
    emit versionsChanged();
}

// Takes the slots as given, with their ids, banks and numbers, and the version counts from the
// caller instead of counting again.
void RavloContent::restoreSlots(const QList<RavloContentPatch>& slotList, qint64 limit,
                                const QMap<QString, qint64>& versions, bool mixVersions)
{
    m_slots = slotList;
    m_hashesValid = false;
    setLimit(limit);
    if (m_versions != versions) {
        m_versions = versions;
        emit versionsChanged();
    }
    setMixVersions(mixVersions);
    QSet<QUuid> kept;
    for (const RavloContentPatch& slot : std::as_const(m_slots)) {
        // Selected ids without a slot in the restored list are dropped.
        if (m_selections.contains(slot.id)) {
            kept.insert(slot.id);
        }
    }
    setSelections(kept);
    // Signalled last, when limit, versions and selection already fit the restored slots.
    emit ravloContentPatchListChanged();
}
