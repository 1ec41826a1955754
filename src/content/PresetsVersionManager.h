// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/VersionColor.h"

#include <QHash>
#include <QString>

// Gives each distinct firmware version string a small number (1, 2, 3, ... in order of first use)
// and a colour, the same for the whole run. The static functions use one numbering shared by the
// whole application; an instance is a numbering of its own (tests make their own).
// Main thread only.
class PresetsVersionManager
{
public:
    // Number of a version string, given on first use and never forgotten.
    qint64 versionId(const QString& version);
    // The last number given; 0 before the first.
    qint64 index() const { return m_index; }

    // The badge label of a version string: see label().
    QString labelFor(const QString& version) { return label(versionId(version)); }

    // The application-wide numbering.
    static PresetsVersionManager& shared();
    static qint64 getVersionId(const QString& version) { return shared().versionId(version); }

    // 1 is "AccentColor"; any other k is (sin(k) + 1) / 2.5, (cos(k + 1.5) + 1) / 2.5,
    // (sin(k + 1) + 1) / 2.5 in radians.
    static VersionColor getColor(qint64 versionid);
    // " k " cut to its last 3 characters: " 1 ", "12 ", "23 " for 123.
    static QString label(qint64 versionid);

private:
    QHash<QString, qint64> m_versions;
    qint64 m_index = 0;
};
