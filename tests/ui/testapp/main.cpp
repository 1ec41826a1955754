// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The application as it ships, plus two hooks that tests starting it as a process read from the
// environment. They live only in this program of the test tree, never in the installed one.
//   RAVLO_TEST_REPORT=FILE: once the windows are shown and the files named on the command line are
//     imported, writes one line per content slot of each window to FILE ("<window index>
//     <bank>.<number> <name>", windows counted from 0, see TestReport.h) and quits with status 0,
//     or 1 when the file could not be written.
//   RAVLO_TEST_PENDING_EDIT=FILE: see TestPendingEdit.h.

#include "TestPendingEdit.h"
#include "TestReport.h"
#include "app/ApplicationMain.h"
#include "app/Ravlo_Library_ManagerApp.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[])
{
    return runApplication(argc, argv, [](Ravlo_Library_ManagerApp& app) {
        const QString pendingEdit = qEnvironmentVariable("RAVLO_TEST_PENDING_EDIT");
        if (!pendingEdit.isEmpty()) {
            armTestPendingEdit(app, pendingEdit);
        }
        const QString report = qEnvironmentVariable("RAVLO_TEST_REPORT");
        if (!report.isEmpty()) {
            // Queued behind the windows' first show and library load.
            QTimer::singleShot(0, &app, [&app, report] {
                const bool written = writeTestReport(report, app.windows());
                QApplication::exit(written ? 0 : 1);
            });
        }
    });
}
