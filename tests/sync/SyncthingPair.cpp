// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SyncthingPair.h"

#include "support/FolderConsistency.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>

namespace {

using namespace std::chrono_literals;

// Both configurations carry this id, which is how Syncthing knows the two folders as one shared
// folder. setPaused() names the folder by it too.
const QString kFolderId = QStringLiteral("ravlo-library");

// A port nobody listens on now, on the loopback address.
quint16 freePort()
{
    // Port 0 lets the system choose. The probe closes on return, so another program may take the
    // port before Syncthing does; start() tries again with new ports for that reason. 0 means that
    // listening failed.
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

// Used for generate, serve and cli alike, so that all three work on the same home.
QProcessEnvironment environmentFor(const QString& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Nothing of the machine's own Syncthing, if any, and no upgrade or restart of its own.
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("STNOUPGRADE"), QStringLiteral("1"));
    environment.insert(QStringLiteral("STNORESTART"), QStringLiteral("1"));
    environment.insert(QStringLiteral("STNODEFAULTFOLDER"), QStringLiteral("1"));
    // These two would take precedence over the address and key written in config.xml.
    environment.remove(QStringLiteral("STGUIADDRESS"));
    environment.remove(QStringLiteral("STGUIAPIKEY"));
    return environment;
}

} // namespace

// The homes lie beside the synced folders, so keys, database and log are not synced themselves.
SyncthingPair::SyncthingPair(const QString& root) : m_root(root)
{
    for (int side = 0; side < 2; ++side) {
        m_homes[side] = root + QStringLiteral("/syncthing-home-") + QString::number(side);
    }
}

SyncthingPair::~SyncthingPair()
{
    stopProcesses();
}

// Asks each process to end, and kills it if it has not within 5 s. Empty slots are passed over and
// the slots are emptied at the end, so it can run between attempts and again in the destructor.
void SyncthingPair::stopProcesses()
{
    for (auto& process : m_processes) {
        if (process && process->state() != QProcess::NotRunning) {
            process->terminate();
            if (!process->waitForFinished(5000)) {
                process->kill();
                process->waitForFinished(5000);
            }
        }
        process.reset();
    }
}

// The processes are started by the same bare name, so what is searched for here is what will run.
bool SyncthingPair::available()
{
    return !QStandardPaths::findExecutable(QStringLiteral("syncthing")).isEmpty();
}

QString SyncthingPair::folder(int side) const
{
    return m_root + QStringLiteral("/machine-") + QString::number(side) + QStringLiteral("/RavloLibrary");
}

// Makes the identity of one side in its home and reads the device id from the printed output. On
// failure, `error` holds that output.
bool SyncthingPair::generate(int side, QString& deviceId, QString& error)
{
    QProcess generate;
    generate.setProcessEnvironment(environmentFor(m_homes[side]));
    generate.setProcessChannelMode(QProcess::MergedChannels);
    generate.start(QStringLiteral("syncthing"),
                   {QStringLiteral("generate"), QStringLiteral("--home=") + m_homes[side],
                    QStringLiteral("--no-default-folder"), QStringLiteral("--skip-port-probing")});
    if (!generate.waitForFinished(60000) || generate.exitCode() != 0) {
        error = QStringLiteral("syncthing generate failed: ") + QString::fromUtf8(generate.readAll());
        return false;
    }
    const QString output = QString::fromUtf8(generate.readAll());
    // A device id is 8 groups of 7 characters joined by 7 dashes: 56 + 7 = 63.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Device ID: ([A-Z0-9-]{63})")).match(output);
    if (!match.hasMatch()) {
        error = QStringLiteral("no device id in: ") + output;
        return false;
    }
    deviceId = match.captured(1);
    return true;
}

// Replaces the configuration that generate left. The ports of both sides must be chosen first,
// because each side is told where its peer listens.
bool SyncthingPair::writeConfig(int side, const std::array<QString, 2>& ids)
{
    const int peer = 1 - side;
    // The first arg() fills %1 to %4 together, and each later one fills the lowest number left, so
    // their order matters. For side 0, %5 is the listening port of side 1, %6 the GUI port of side
    // 0 (in two places) and %7 its own listening port.
    const QString config =
        QStringLiteral(
            "<configuration version=\"36\">\n"
            "  <folder id=\"%1\" label=\"%1\" path=\"%2\" type=\"sendreceive\" rescanIntervalS=\"1\" "
            "fsWatcherEnabled=\"true\" fsWatcherDelayS=\"1\">\n"
            "    <device id=\"%3\"></device>\n    <device id=\"%4\"></device>\n"
            "  </folder>\n"
            "  <device id=\"%3\" name=\"self\"><address>dynamic</address></device>\n"
            "  <device id=\"%4\" name=\"peer\"><address>tcp://127.0.0.1:%5</address></device>\n"
            "  <gui enabled=\"true\" "
            "tls=\"false\"><address>127.0.0.1:%6</address><apikey>ravlo-test-%6</apikey></gui>\n"
            "  <options>\n"
            "    <listenAddress>tcp://127.0.0.1:%7</listenAddress>\n"
            "    <globalAnnounceEnabled>false</globalAnnounceEnabled>\n"
            "    <localAnnounceEnabled>false</localAnnounceEnabled>\n"
            "    <relaysEnabled>false</relaysEnabled>\n"
            "    <natEnabled>false</natEnabled>\n"
            "    <urAccepted>-1</urAccepted>\n"
            "    <crashReportingEnabled>false</crashReportingEnabled>\n"
            "    <autoUpgradeIntervalH>0</autoUpgradeIntervalH>\n"
            "    <startBrowser>false</startBrowser>\n"
            "    <reconnectionIntervalS>1</reconnectionIntervalS>\n"
            "  </options>\n"
            "</configuration>\n")
            .arg(kFolderId, folder(side).toHtmlEscaped(), ids[side], ids[peer])
            .arg(m_listen[peer])
            .arg(m_gui[side])
            .arg(m_listen[side]);
    QFile file(m_homes[side] + QStringLiteral("/config.xml"));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(config.toUtf8()) > 0;
}

// Asks the running instance of one side, found through its home. The output is returned even after
// a failure, so `ok` is what tells whether it can be used.
QByteArray SyncthingPair::cli(int side, const QStringList& arguments, bool* ok)
{
    QProcess process;
    process.setProcessEnvironment(environmentFor(m_homes[side]));
    process.start(QStringLiteral("syncthing"),
                  QStringList{QStringLiteral("cli"), QStringLiteral("--home=") + m_homes[side]} + arguments);
    const bool finished = process.waitForFinished(20000) && process.exitCode() == 0;
    if (ok) {
        *ok = finished;
    }
    return process.readAllStandardOutput();
}

// Each side is configured with a single peer, so one match is enough. A failed command counts as
// not connected, which lets the caller poll while an instance is still starting.
bool SyncthingPair::connected(int side)
{
    bool ok = false;
    const QByteArray output = cli(side, {QStringLiteral("show"), QStringLiteral("connections")}, &ok);
    return ok && output.contains("\"connected\": true");
}

bool SyncthingPair::start(QString& error)
{
    std::array<QString, 2> ids;
    // Both ids are needed before either configuration can be written, so both sides are generated
    // first. The ids stay the same over the attempts below.
    for (int side = 0; side < 2; ++side) {
        if (!QDir().mkpath(m_homes[side]) || !QDir().mkpath(folder(side))) {
            error = QStringLiteral("cannot make the folders");
            return false;
        }
        if (!generate(side, ids[side], error)) {
            return false;
        }
    }
    // Each attempt chooses new ports, in case one was taken in between. After three failures
    // `error` holds the reason of the last.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (startProcesses(ids, error)) {
            return true;
        }
        stopProcesses();
    }
    return false;
}

bool SyncthingPair::startProcesses(const std::array<QString, 2>& ids, QString& error)
{
    // All four ports are set before the first configuration is written, since that of side 0
    // already holds the port of side 1.
    for (int side = 0; side < 2; ++side) {
        m_listen[side] = freePort();
        m_gui[side] = freePort();
    }
    for (int side = 0; side < 2; ++side) {
        if (!writeConfig(side, ids)) {
            error = QStringLiteral("cannot write the configuration");
            return false;
        }
        auto& process = m_processes[side];
        process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environmentFor(m_homes[side]));
        process->setProcessChannelMode(QProcess::MergedChannels);
        // The output goes to a file because nobody reads it while the tests run. Appending keeps
        // the log of an earlier attempt.
        process->setStandardOutputFile(m_homes[side] + QStringLiteral("/syncthing.log"), QIODevice::Append);
        process->start(QStringLiteral("syncthing"),
                       {QStringLiteral("serve"), QStringLiteral("--home=") + m_homes[side],
                        QStringLiteral("--no-browser"), QStringLiteral("--no-restart"),
                        QStringLiteral("--no-upgrade")});
        if (!process->waitForStarted(20000)) {
            error = QStringLiteral("syncthing did not start");
            return false;
        }
    }
    // Both sides must report the connection. On a timeout the processes are left running for
    // start() to stop.
    if (!waitUntil([this] { return connected(0) && connected(1); }, 60s)) {
        error = QStringLiteral("the two instances did not connect within 60 s (ports %1 and %2)")
                    .arg(m_listen[0])
                    .arg(m_listen[1]);
        return false;
    }
    return true;
}

// Pauses the folder and not the instance, which goes on running and can take the command that
// resumes it.
bool SyncthingPair::setPaused(int side, bool paused)
{
    bool ok = false;
    cli(side,
        {QStringLiteral("config"), QStringLiteral("folders"), kFolderId, QStringLiteral("paused"),
         QStringLiteral("set"), paused ? QStringLiteral("true") : QStringLiteral("false")},
        &ok);
    return ok;
}
