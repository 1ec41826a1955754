// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class CommandArguments;

// ravlo-prst info [--json] FILE: a readable summary of a preset file, or one JSON object.
int runInfoCommand(CommandArguments& arguments);
