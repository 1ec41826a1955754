// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/DiagnosticCapture.h"

// Puts in place a sink that appends each line to a list under a mutex, keeps the sink that setSink
// returns, and hands that one back on destruction, so nested captures must end in reverse order of
// creation.
DiagnosticCapture::DiagnosticCapture()
{
    m_previous = Diagnostics::setSink([this](std::string_view line) {
        std::lock_guard lock(m_mutex);
        m_lines.emplace_back(line);
    });
}

DiagnosticCapture::~DiagnosticCapture()
{
    Diagnostics::setSink(std::move(m_previous));
}

std::vector<std::string> DiagnosticCapture::lines() const
{
    std::lock_guard lock(m_mutex);
    return m_lines;
}

void DiagnosticCapture::clear()
{
    std::lock_guard lock(m_mutex);
    m_lines.clear();
}
