// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/LibraryStorage.h"
#include "library/RavloLibrary.h"

#include <QList>
#include <QString>

// Records what the library asked of its storage, in order.
class FakeLibraryStorage : public LibraryStorage
{
public:
    QList<QString> calls;

    void remove(PatchId patchID) override { calls.append(QStringLiteral("remove %1").arg(patchID)); }
    void save(const RavloLibrary& /*library*/) override { calls.append(QStringLiteral("save")); }
    void delayedSave(const RavloLibrary& /*library*/) override
    {
        calls.append(QStringLiteral("delayedSave"));
    }
};
