// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QUuid>

// Where a patch sits in a content. The id is fresh for each record so views can list them.
struct BankNumber
{
    QUuid id;
    qint64 bank = 0;
    qint64 number = 0;
};
