// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BankRecovery.h"

#include "content/FileDialogs.h"
#include "content/FileOutcome.h"
#include "content/PatchFileHandler.h"
#include "content/RavloContent.h"
#include "format/Diagnostics.h"
#include "ui/window/ContentView.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Answers the save dialog with a path chosen beforehand.
class ChosenPath : public FileDialogs
{
public:
    explicit ChosenPath(QString path) : m_path(std::move(path)) {}
    std::optional<QString> openFile(const QString&) override { return std::nullopt; }
    // Ignores the suggestions and answers at once, so a save through this object never waits for a
    // user.
    std::optional<QString> saveFile(const QString&, const QString&) override { return m_path; }

private:
    QString m_path;
};

QString freePath(const QDir& dir, const QString& stem)
{
    QString path = dir.filePath(stem + QStringLiteral(".prst"));
    // exists() follows links and is false for a link whose target is gone, so isSymLink() is asked
    // too and such a name counts as taken. With "Lead.prst" and "Lead (2).prst" present, the
    // result is "Lead (3).prst".
    for (int n = 2; QFileInfo::exists(path) || QFileInfo(path).isSymLink(); ++n) {
        path = dir.filePath(QStringLiteral("%1 (%2).prst").arg(stem).arg(n));
    }
    return path;
}

} // namespace

QString BankRecovery::folder()
{
    // Qt builds this location from the organization and application names, so they must be set
    // before the call. The folder is not created here; keep() does that.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/Recovered banks");
}

// Saves the banks one after another without asking anything. One failed save does not stop the
// others, so the returned list can be shorter than windows. With no windows, the folder is not
// even created.
QStringList BankRecovery::keep(const QList<ContentView*>& windows, const QString& folder)
{
    QStringList written;
    if (windows.isEmpty()) {
        return written;
    }
    if (!QDir().mkpath(folder)) {
        Diagnostics::line(QStringLiteral("Cannot keep the changed banks: cannot make %1").arg(folder));
        return written;
    }
    const QDir dir(folder);
    // Read once, so all banks of one call carry the same time. Dots stand between the hours,
    // minutes and seconds because Windows forbids colons in file names.
    const QString when = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh.mm.ss"));
    for (ContentView* window : windows) {
        const RavloContent& content = window->ravloContent();
        // Drops the directory and the last suffix: "/sets/My.Live.prst" gives "My.Live". A bank
        // without a file name gives an empty string and is called "bank" below.
        QString name = QFileInfo(content.fileName()).completeBaseName();
        if (name.isEmpty()) {
            name = QStringLiteral("bank");
        }
        // Chosen inside the loop, after the previous bank was saved: two banks of the same name
        // share the time as well, and the second must see the first file to get " (2)".
        const QString path = freePath(dir, name + QLatin1Char(' ') + when);
        ChosenPath dialogs(path);
        FileOutcome outcome;
        if (PatchFileHandler::save(content, content.fileName(), dialogs, &outcome)) {
            written << path;
            Diagnostics::line(QStringLiteral("The changed bank was kept in %1").arg(path));
        } else {
            Diagnostics::line(
                QStringLiteral("Cannot keep the changed bank in %1: %2").arg(path, outcome.details()));
        }
    }
    return written;
}
