// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/PresetsVersionManager.h"

#include <cmath>

// Numbers version strings through a hash that only grows, so a number once given stays; colour and
// label are computed from the number alone.
qint64 PresetsVersionManager::versionId(const QString& version)
{
    const auto found = m_versions.constFind(version);
    if (found != m_versions.constEnd()) {
        return found.value();
    }
    // Raised before it is stored, so the first string gets 1 and an index of 0 means none yet.
    ++m_index;
    m_versions.insert(version, m_index);
    return m_index;
}

PresetsVersionManager& PresetsVersionManager::shared()
{
    static PresetsVersionManager manager;
    return manager;
}

VersionColor PresetsVersionManager::getColor(qint64 versionid)
{
    if (versionid == 1) {
        return VersionColor{true, 0, 0, 0};
    }
    // Sine or cosine plus one lies between 0 and 2, so each channel stays between 0 and 0.8.
    const double k = static_cast<double>(versionid);
    return VersionColor{false, (std::sin(k) + 1.0) / 2.5, (std::cos(k + 1.5) + 1.0) / 2.5,
                        (std::sin(k + 1.0) + 1.0) / 2.5};
}

QString PresetsVersionManager::label(qint64 versionid)
{
    const QString text = QLatin1Char(' ') + QString::number(versionid) + QLatin1Char(' ');
    return text.right(3);
}
