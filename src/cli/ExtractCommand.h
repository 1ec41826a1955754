// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class CommandArguments;

// ravlo-prst extract IN INDEX OUT: writes patch INDEX (from 0) of IN as a one-patch file, with the
// header a one-patch export writes.
int runExtractCommand(CommandArguments& arguments);
