// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/WaitOption.h"

#include <QtMath>

namespace WaitOption {

// Turns the text into one bound in milliseconds, rounded to the nearest: "1.5" gives 1500.
std::optional<LibraryOwnership::Waits> parse(const QString& text)
{
    bool ok = false;
    const double seconds = text.toDouble(&ok);
    if (!ok || !(seconds >= 0) || seconds > 86400) {
        return std::nullopt;
    }
    return LibraryOwnership::Waits{std::chrono::milliseconds(qRound64(seconds * 1000)), std::nullopt};
}

} // namespace WaitOption
