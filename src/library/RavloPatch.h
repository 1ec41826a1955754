// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "format/SHeaderDesc.h"
#include "format/SPatch.h"
#include "format/SUserIR.h"
#include "library/PatchId.h"
#include "library/sync/SyncMembers.h"
#include "library/sync/UnknownMembers.h"

#include <QDateTime>
#include <QString>
#include <nlohmann/json_fwd.hpp>
#include <optional>

// One patch as the program knows it: what the player keeps about it and the raw blocks that let
// it be written into a preset file again. A plain value.
struct RavloPatch
{
    PatchId id = 0;
    QString name;
    bool hasUserIR = false;
    QString comment;
    QString version = QStringLiteral("!NONE");
    // Seconds since 2001-01-01 00:00:00 UTC. Kept as the number itself, not as a QDateTime, so a
    // date read from a document is written back exactly (QDateTime keeps only milliseconds).
    double date = 0;
    bool guitar = false;
    bool bass = false;
    bool clean = false;
    bool crunch = false;
    bool drive = false;
    bool higain = false;
    bool rythm = false;
    bool solo = false;
    bool empty = false;
    // When the program last changed this record, in the seconds of `date`; kNever for a record
    // that no change has touched yet. Merging two copies of a library takes, of two different
    // changes of one field, the one of the record changed last.
    double modified = SyncMembers::kNever;
    // Members of the patch object that this program does not read, carried through every rewrite.
    UnknownMembers extra;
    std::optional<SPatch> patchData;
    std::optional<SUserIR> userIRData;
    std::optional<SHeaderDesc> headerData;

    RavloPatch() = default;
    // A patch without blocks (the library's placeholder, the filter's conditions): random id.
    RavloPatch(const QString& name, bool userIR);
    // A patch of a parsed preset file; its id is the fingerprint of its blocks.
    RavloPatch(const SPatch& patch, const SUserIR& userIR, const SHeaderDesc& headerData);
    // A copy under a new name. With both blocks the copy's id and block name follow the new
    // name; without them the copy keeps the old name and gets a random id.
    RavloPatch(const RavloPatch& from, const QString& name);

    RavloPatch(const RavloPatch&) = default;
    RavloPatch(RavloPatch&&) = default;
    RavloPatch& operator=(const RavloPatch&) = default;
    RavloPatch& operator=(RavloPatch&&) = default;

    // Marks the record as changed now: never older than the change it had, so a change made here
    // wins over what the record held, whatever the clocks of the machines that changed it before.
    void touch() { modified = touchedTime(modified); }
    static double touchedTime(double modified);

    // Equality of what the user sees and edits: id, empty, modified, unknown members and the raw
    // blocks take no part.
    bool operator==(const RavloPatch& other) const;

    QDateTime dateTime() const;
    void setDateTime(const QDateTime& when);
    static double nowSeconds();
    static double secondsFrom(const QDateTime& when);

    static quint64 staticSimpleHash(const std::optional<SPatch>& patch, const std::optional<SUserIR>& userIR,
                                    const std::optional<QString>& overrideName);
    static quint64 staticSimpleHash(const std::optional<RavloPatch>& patch,
                                    const std::optional<QString>& overrideName);
    // The fingerprint with the name left out: the same sound under any name.
    quint64 contentHash() const { return staticSimpleHash(patchData, userIRData, QString()); }

    // Throws nlohmann::json::exception when a member is missing or of the wrong type.
    static RavloPatch fromJson(const nlohmann::json& object);
    nlohmann::json toJson() const;
};

// Every member moves by plain memory copy (Qt's strings and byte arrays, optionals of records made
// of them), so lists of patches grow by reallocating instead of moving each patch.
Q_DECLARE_TYPEINFO(RavloPatch, Q_RELOCATABLE_TYPE);
