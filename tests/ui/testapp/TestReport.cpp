// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestReport.h"

#include "content/RavloContent.h"
#include "ui/window/ContentView.h"

#include <QSaveFile>

// Builds the whole report in memory as UTF-8, then replaces the target in one step.
bool writeTestReport(const QString& path, const QList<ContentView*>& windows)
{
    QByteArray text;
    for (qsizetype w = 0; w < windows.size(); ++w) {
        for (const RavloContentPatch& slot : windows[w]->ravloContent().ravloContentPatchList()) {
            // The name is filled in last, so a "%1" inside it is not taken for a placeholder.
            text += QStringLiteral("%1 %2.%3 %4\n")
                        .arg(w)
                        .arg(slot.bank)
                        .arg(slot.number)
                        .arg(slot.patch.name)
                        .toUtf8();
        }
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    // QSaveFile remembers a failed write: commit() then returns false and leaves any earlier file
    // untouched.
    file.write(text);
    return file.commit();
}
