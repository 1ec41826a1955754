// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <optional>

// The entries added to and removed from one directory, as the system reports them, so that a
// listing can be kept up to date without listing the directory again.
class DirectoryWatch
{
public:
    struct Change
    {
        QString name;
        bool added = false; // false: removed (or renamed away)
    };

    virtual ~DirectoryWatch() = default;

    // Every change since the watch began or since the last call, in the order they happened.
    // Nothing once some may have been missed (too many at once, the directory moved or removed):
    // the directory must then be listed again, under a new watch.
    virtual std::optional<QList<Change>> takeChanges() = 0;

protected:
    DirectoryWatch() = default;
    DirectoryWatch(const DirectoryWatch&) = default;
    DirectoryWatch& operator=(const DirectoryWatch&) = default;
};
