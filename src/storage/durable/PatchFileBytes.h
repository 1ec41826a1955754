// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <optional>

struct RavloPatch;

// The bytes of a patch's own file in the library: a one-patch preset file with the patch's own
// header, unchanged. Nothing for a patch without all three blocks (or one the writer refuses,
// after its own line).
class PatchFileBytes
{
public:
    static std::optional<QByteArray> encode(const RavloPatch& patch);
};
