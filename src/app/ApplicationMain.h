// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class Ravlo_Library_ManagerApp;

// The whole life of the application from its command line to its last window: checks the
// arguments, answers --help and --version, claims the library or hands the files over, opens the
// windows and runs the event loop. `started` (when set) is called once the windows are open and the
// files given are being imported; programs built for tests use it to watch the application, the
// installed program passes nothing. Returns the process's exit status.
int runApplication(int argc, char* argv[],
                   const std::function<void(Ravlo_Library_ManagerApp&)>& started = {});
