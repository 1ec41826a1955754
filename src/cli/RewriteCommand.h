// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class CommandArguments;

// ravlo-prst rewrite IN OUT: reads IN and writes it back through the writer (renumbered, directory,
// size and checksum recomputed, IN's tail byte kept).
int runRewriteCommand(CommandArguments& arguments);
