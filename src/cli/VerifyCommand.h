// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class CommandArguments;

// ravlo-prst verify FILE: exit 0 when the file parses and its checksum is right, else 1.
int runVerifyCommand(CommandArguments& arguments);
