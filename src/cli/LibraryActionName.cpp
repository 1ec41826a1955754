// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/LibraryActionName.h"

#include "cli/CommandArguments.h"

#include <QStringList>

namespace LibraryActionName {

QString of(const CommandArguments& arguments)
{
    // Options of the library command that take a value, so their value is not taken for the action.
    static const QStringList kValueOptions{QStringLiteral("--library"), QStringLiteral("--wait"),
                                           QStringLiteral("--near")};
    const QStringList& args = arguments.arguments();
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (arg == QLatin1String("--")) {
            return i + 1 < args.size() ? args.at(i + 1) : QString();
        }
        if (kValueOptions.contains(arg)) {
            ++i;
            continue;
        }
        if (!arg.startsWith(QLatin1Char('-'))) {
            return arg;
        }
    }
    return {};
}

} // namespace LibraryActionName
