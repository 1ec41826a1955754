// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

// The [Desktop Entry] group of a .desktop file, read the way a desktop launcher reads it.
class DesktopEntry
{
public:
    static std::optional<DesktopEntry> fromFile(const QString& path);
    static std::optional<DesktopEntry> fromText(const QString& text);

    QString value(const QString& key) const; // unescaped; empty when missing
    bool contains(const QString& key) const;
    QStringList list(const QString& key) const; // a ';'-separated value

    // The command line a launcher runs for `files` (the Exec key with its field codes expanded),
    // or nothing when the Exec value is malformed.
    std::optional<QStringList> commandFor(const QStringList& files) const;

    // Splits an Exec value into arguments and expands %f/%F/%u/%U with `files`.
    static std::optional<QStringList> expandExec(const QString& exec, const QStringList& files);

private:
    QMap<QString, QString> m_values;
};
