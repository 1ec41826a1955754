// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/RavloContentPatch.h"

#include <QList>
#include <QMap>
#include <QString>

class RavloContent;

// What a change of a window's content can alter: its slots, its length and the version tally.
// Cheap to take: the lists are shared with the content until it changes them.
struct ContentState
{
    QList<RavloContentPatch> slotList;
    qint64 limit = 0;
    QMap<QString, qint64> versions;
    bool mixVersions = false;

    static ContentState of(const RavloContent& content);
    // Puts these values back into the content through its own function.
    void restoreInto(RavloContent& content) const;

    bool sameAs(const ContentState& other) const;
    // Patch bytes held by the slots (roughly), for the history's bound.
    qint64 keptBytes() const;
};
