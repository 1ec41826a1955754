// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <sys/types.h>

// Another local user for tests that run as root: a user and group id that no account of the
// system has, so nothing is added to the system and nothing of a real user is touched.
namespace OtherUser {

// Nothing when the tests do not run as root (they then skip) or no free id is found.
std::optional<uid_t> unusedId();

// In a child that is about to run something as the other user: drops every group and becomes
// `id` for good. False when the kernel refused.
bool becomeInChild(uid_t id);

// The `setpriv` command line that runs `program arguments...` as `id`, with no supplementary group.
QStringList setprivArguments(uid_t id, const QString& program, const QStringList& arguments);

} // namespace OtherUser
