// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Ravlo_Library_ManagerApp;

// Test hook for the tests that end the application with a signal: when the environment variable
// RAVLO_TEST_PENDING_EDIT names a file, the application, once its first window has read the
// library, duplicates the first patch of the library with the delayed save held back for a
// minute, then creates that file (holding the number of patches now in the library). The
// duplicate reaches the disk only if the application writes its pending saves when it ends. It is
// no user-facing option.
void armTestPendingEdit(Ravlo_Library_ManagerApp& app, const QString& readyFile);
