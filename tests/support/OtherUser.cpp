// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/OtherUser.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace OtherUser {

std::optional<uid_t> unusedId()
{
    if (::geteuid() != 0) {
        return std::nullopt;
    }
    // Far above the ids that Debian hands out to people and services.
    for (uid_t id = 61234; id < 61234 + 1000; ++id) {
        if (::getpwuid(id) == nullptr && ::getgrgid(gid_t(id)) == nullptr) {
            return id;
        }
    }
    return std::nullopt;
}

bool becomeInChild(uid_t id)
{
    return ::setgroups(0, nullptr) == 0 && ::setresgid(gid_t(id), gid_t(id), gid_t(id)) == 0 &&
           ::setresuid(id, id, id) == 0;
}

QStringList setprivArguments(uid_t id, const QString& program, const QStringList& arguments)
{
    return QStringList{QStringLiteral("--reuid=%1").arg(id), QStringLiteral("--regid=%1").arg(id),
                       QStringLiteral("--clear-groups"), program} +
           arguments;
}

} // namespace OtherUser
