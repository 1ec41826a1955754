// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

// A patch identifier: the content fingerprint of the patch's blocks, or a random value below 2^63.
using PatchId = quint64;

// A fresh random identifier from 0 to 2^63 - 1, for a patch without a patch block.
PatchId randomPatchId();
