// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "format/Diagnostics.h"

// While one lives, the diagnostic lines go to standard error (standard output carries what the
// command gives), and the storage's own lines are kept back: on a full disk it prints one for
// every file, where the command says in one line what failed and why. RAVLO_DIAGNOSTICS=1 in
// the environment shows them too, for a report of a fault.
class ToolDiagnostics
{
public:
    static constexpr const char* kVariable = "RAVLO_DIAGNOSTICS";

    ToolDiagnostics();
    ~ToolDiagnostics();
    ToolDiagnostics(const ToolDiagnostics&) = delete;
    ToolDiagnostics& operator=(const ToolDiagnostics&) = delete;

private:
    Diagnostics::Sink m_previous;
    bool m_storageWasMuted = false;
};
