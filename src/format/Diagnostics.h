// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string_view>

class QString;

// Every diagnostic line of the program goes through here: one line, no prefix, to standard output.
// Tests install a sink to capture the lines and compare them exactly.
namespace Diagnostics {

void line(std::string_view text);
void line(const QString& text);
inline void line(const char* text)
{
    line(std::string_view(text));
}

using Sink = std::function<void(std::string_view)>;
// Replaces the destination of the lines; an empty sink restores standard output. Returns the old one.
Sink setSink(Sink sink);

} // namespace Diagnostics
