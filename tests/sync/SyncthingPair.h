// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <array>
#include <chrono>
#include <memory>

// Two Syncthing instances that share one folder, as two machines would, on this machine only:
// each with its own home (certificate and key generated there, so fixed device ids), listening
// and serving its interface on 127.0.0.1, with global and local discovery, relays, NAT traversal,
// usage reporting, crash reports and upgrades off, and a rescan every second.
class SyncthingPair
{
public:
    // Homes and folders go below `root` (a temporary folder of the test).
    explicit SyncthingPair(const QString& root);
    ~SyncthingPair();
    SyncthingPair(const SyncthingPair&) = delete;
    SyncthingPair& operator=(const SyncthingPair&) = delete;

    static bool available();

    // Generates both homes, writes their configurations, starts both and waits (bounded) until
    // they are connected, with new ports up to three times (a port probed free may be taken by the
    // time Syncthing binds it). False with the reason otherwise.
    bool start(QString& error);
    // The shared folder as side 0 or 1 sees it.
    QString folder(int side) const;
    // Pauses or resumes the folder on one side: while paused that side neither sends nor takes.
    bool setPaused(int side, bool paused);

private:
    bool generate(int side, QString& deviceId, QString& error);
    bool writeConfig(int side, const std::array<QString, 2>& ids);
    bool connected(int side);
    bool startProcesses(const std::array<QString, 2>& ids, QString& error);
    void stopProcesses();
    QByteArray cli(int side, const QStringList& arguments, bool* ok = nullptr);

    QString m_root;
    std::array<QString, 2> m_homes;
    std::array<quint16, 2> m_listen{};
    std::array<quint16, 2> m_gui{};
    std::array<std::unique_ptr<QProcess>, 2> m_processes;
};
