// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/ToolDiagnostics.h"

#include "cli/Console.h"

#include <QtGlobal>

// Swaps in a sink to standard error and sets the storage topic's muting, keeping both earlier
// states for the destructor to put back; nested instances must therefore end in reverse order.
ToolDiagnostics::ToolDiagnostics()
    : m_previous(Diagnostics::setSink([](std::string_view text) {
          Console::err(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())) +
                       QLatin1Char('\n'));
      }))
{
    // Only the exact value "1" shows the storage's lines; unset, "0" or "true" keeps them muted.
    const bool shown = qEnvironmentVariable(kVariable) == QLatin1String("1");
    m_storageWasMuted = Diagnostics::setMuted(Diagnostics::Topic::storage, !shown);
}

ToolDiagnostics::~ToolDiagnostics()
{
    Diagnostics::setMuted(Diagnostics::Topic::storage, m_storageWasMuted);
    Diagnostics::setSink(std::move(m_previous));
}
