// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/owner/LibraryOwnership.h"

#include <QString>
#include <optional>

// `--wait SECONDS` of the commands that hand their work to the program holding the library: one
// bound for everything, the holder's answer included. Nothing when the text is no number of
// seconds from 0 to a day.
namespace WaitOption {

std::optional<LibraryOwnership::Waits> parse(const QString& seconds);

} // namespace WaitOption
