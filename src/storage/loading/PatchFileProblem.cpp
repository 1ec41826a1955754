// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/loading/PatchFileProblem.h"

#include <QFileInfo>

QString PatchFileProblem::reason() const
{
    switch (kind) {
    case Kind::missing:
        return QStringLiteral("its file is missing");
    case Kind::folder:
        return QStringLiteral("a folder stands where its file should be");
    case Kind::unreadable:
        return detail.isEmpty() ? QStringLiteral("its file cannot be read")
                                : QStringLiteral("its file cannot be read (%1)").arg(detail);
    case Kind::empty:
        return QStringLiteral("its file is empty");
    case Kind::damaged:
        return detail.isEmpty() ? QStringLiteral("its file is damaged")
                                : QStringLiteral("its file is damaged (%1)").arg(detail);
    }
    return QString();
}

QString PatchFileProblem::describe() const
{
    return QStringLiteral("\"%1\" (%2): %3").arg(name, QFileInfo(path).fileName(), reason());
}
