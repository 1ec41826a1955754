// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

struct RavloPatch;

// A library patch in words, for what the list paints as letters and colours: the row's tooltip
// and what a screen reader says for it.
namespace PatchDescriptions {

// The set flags by their names in the detail pane ("Guitar, Rythm, Higain"), or "no flags".
QString setFlags(const RavloPatch& patch);
// Both badge rows spelled out: what each letter stands for and which are set.
QString badgeToolTip(const RavloPatch& patch);
QString versionToolTip(const QString& version);
// "Name, Guitar, Rythm, firmware version 1.2.3[, checked | , not checked]".
QString spoken(const RavloPatch& patch, bool multiSelection, bool checked);
// Name, comment, flags, user IR and import date, one per line.
QString rowToolTip(const RavloPatch& patch);

} // namespace PatchDescriptions
