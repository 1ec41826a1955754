// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class CommandArguments;

// ravlo-prst merge OUT IN...: one bank made of the patches of several files, in order, written as
// the application's content export writes it (header from the first patch, the total count).
int runMergeCommand(CommandArguments& arguments);
