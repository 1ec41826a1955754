// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/BankNumber.h"
#include "content/RavloContentPatch.h"
#include "format/SPatch.h"
#include "format/SPresetFile.h"
#include "format/SUserIR.h"
#include "library/RavloPatch.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUuid>
#include <optional>
#include <utility>

class FileDialogs;
struct FileOutcome;

// The preset file being assembled: an ordered list of slots, three per bank, plus the flags the
// content pane and the menu turn into alerts. Slot i is always at bank i / 3 + 1, number i % 3 + 1.
//
// `versions` is a running tally of slot changes (setPatch counts, checkVersions drops zeros, an
// import empties it), not a recount of the slots.
class RavloContent : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 kDefaultLimit = 99;

    explicit RavloContent(QObject* parent = nullptr);

    qint64 limit() const { return m_limit; }
    const QList<RavloContentPatch>& ravloContentPatchList() const { return m_slots; }
    const QMap<QString, qint64>& versions() const { return m_versions; }
    bool openError() const { return m_openError; }
    bool saveError() const { return m_saveError; }
    bool selectDefault() const { return m_selectDefault; }
    bool mixVersions() const { return m_mixVersions; }
    bool inverseTailBit() const { return m_inverseTailBit; }
    const QSet<QUuid>& selections() const { return m_selections; }
    // The file the slots were last imported from or exported to; empty for a new bank.
    const QString& fileName() const { return m_fileName; }
    // What the alerts add to their text: the file concerned and why the last import or export
    // failed. Empty when nothing is known.
    const QString& openErrorDetail() const { return m_openErrorDetail; }
    const QString& saveErrorDetail() const { return m_saveErrorDetail; }
    void setOpenErrorDetail(const QString& value) { m_openErrorDetail = value; }

    // The number of slots adjust() brings the list to.
    void setLimit(qint64 value);
    void setOpenError(bool value);
    void setSaveError(bool value);
    void setSelectDefault(bool value);
    void setMixVersions(bool value);
    void setInverseTailBit(bool value);
    void setSelections(const QSet<QUuid>& value);

    // Import: asks for a file, reads it and fills the content; openError tells whether it failed.
    // A cancelled dialog is the user's choice, not a failure: it changes nothing and raises nothing.
    void openPresetFile(FileDialogs& dialogs);
    // The same without a dialog, for a file named on the command line or dropped from a file manager.
    void openPresetFile(const QString& filename);
    // Export: asks where to save and writes every slot; saveError tells whether it failed. A
    // cancelled dialog raises nothing.
    void savePresetFile(FileDialogs& dialogs);

    // The patch blocks and the IR records of the slots, in slot order; a slot without a record
    // contributes nothing to that list.
    std::pair<QList<SPatch>, QList<SUserIR>> getPatchesAndUserIRs() const;
    std::optional<RavloContentPatch> getContentPatchFromId(const QUuid& id) const;
    // Positions of the slots whose patch has this name-less fingerprint, in slot order.
    QList<BankNumber> containsPatch(quint64 hash) const;
    // Positions of the slots holding the sound of this patch: its name-less fingerprint, confirmed
    // by the bytes (another sound may share the fingerprint).
    QList<BankNumber> containsPatch(const RavloPatch& patch) const;

    // 99 slots holding copies of the patch. versions and mixVersions keep their values.
    void createNew(const RavloPatch& fillwith);
    // Cuts or pads the list to `limit` slots; new slots hold a copy of the patch, or each its own
    // "-empty-" patch when none is given.
    void adjust(const std::optional<RavloPatch>& fillwith);
    // Puts the patch into the slot with this id as a new slot (new id, same position).
    void replace(const QUuid& id, const RavloPatch& with);
    // Copies a patch edited in the library into every slot holding it, block name included. Blocks
    // the edited record lacks are kept from the slot.
    void propagateChangedPatch(const RavloPatch& ravloPatch);
    // Drops versions counted 0; mixVersions becomes true exactly when more than one remains.
    void checkVersions();
    // Puts the patch into the slot at a 0-based position and counts the versions; a position
    // outside the list changes nothing.
    void setPatch(const RavloPatch& patch, qint64 location);
    // Usual list move: the moved slots keep their relative order and end up before the slot that
    // stood at `to`; `to` equal to the slot count moves them to the end.
    void actionMove(const QList<qint64>& from, qint64 to);
    void renum();
    // Fills the content from a parsed file: one slot per patch, limit = the file's patch count.
    void populate(const SPresetFile& presets);

    // Puts back slots, length and version tally a change took away (a step taken back or made
    // again); selections of slots no longer there are dropped.
    void restoreSlots(const QList<RavloContentPatch>& slotList, qint64 limit,
                      const QMap<QString, qint64>& versions, bool mixVersions);

    // A slot patch made of no patch: "-empty-", its own random id, no records.
    static RavloPatch emptySlotPatch();

signals:
    // The slot list was replaced, resized or reordered: views reset.
    void ravloContentPatchListChanged();
    // One slot changed in place (its patch or its id).
    void slotChanged(qsizetype index);
    void limitChanged();
    void versionsChanged();
    void openErrorChanged();
    void saveErrorChanged();
    void selectDefaultChanged();
    void mixVersionsChanged();
    void inverseTailBitChanged();
    void selectionsChanged();
    void fileNameChanged();
    // A file was read into the slots, or the slots were written to a file.
    void imported(const QString& path, qsizetype patches);
    void exported(const QString& path, qsizetype patches);

private:
    void setFileName(const QString& value);
    void openOutcome(const std::optional<SPresetFile>& presets, const FileOutcome& outcome);
    // The same work as the public operations, without signals, so a compound operation notifies once.
    void fillTo(const std::optional<RavloPatch>& fillwith);
    bool putPatch(const RavloPatch& patch, qint64 location);
    void renumber();

    qint64 m_limit = kDefaultLimit;
    QList<RavloContentPatch> m_slots;
    QMap<QString, qint64> m_versions;
    bool m_openError = false;
    bool m_saveError = false;
    bool m_selectDefault = false;
    bool m_mixVersions = false;
    bool m_inverseTailBit = false;
    QSet<QUuid> m_selections;
    QString m_fileName;
    QString m_openErrorDetail;
    QString m_saveErrorDetail;
    // Name-less fingerprint of each slot's patch (none without a patch block), kept until the
    // slots change.
    mutable QList<std::optional<quint64>> m_hashes;
    mutable bool m_hashesValid = false;
};
