// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "format/SHeaderDesc.h"

#include <QtGlobal>

// The header written when patches are exported as a new file: tags, version, separator, filler and
// tail byte come from a template header (the first exported patch's), the size starts at 0 and the
// count is the number of exported patches. The writer recomputes the size and the real count.
SHeaderDesc exportHeader(const SHeaderDesc& from, quint16 patchCount);
