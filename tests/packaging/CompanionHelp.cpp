// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CompanionHelp.h"

#include "InstalledPrefix.h"

#include <QRegularExpression>

namespace CompanionHelp {

// Runs the installed ravlo-prst with --help and turns its text into data: usages() cuts out the
// command lines, then commandOf() and wordsOf() take one usage apart. Lines after "Commands:"
// count when indented by exactly two spaces; deeper ones are skipped, and the first shallower or
// empty line ends the scan.
QStringList usages()
{
    const InstalledPrefix::ProcessResult help =
        InstalledPrefix::run(InstalledPrefix::bin(QStringLiteral("ravlo-prst")), {QStringLiteral("--help")});
    QStringList usages;
    bool inCommands = false;
    for (const QString& line : QString::fromUtf8(help.out).split(u'\n')) {
        if (line == QStringLiteral("Commands:")) {
            inCommands = true;
        } else if (inCommands && !line.startsWith(QStringLiteral("  "))) {
            break;
        } else if (inCommands && !line.startsWith(QStringLiteral("   "))) {
            // "library list ... | import ... | backup ...": the later actions without the command.
            const QStringList alternatives = line.trimmed().split(QStringLiteral(" | "));
            const QString command = alternatives.first().section(u' ', 0, 0);
            for (qsizetype i = 0; i < alternatives.size(); ++i) {
                // "library list | import FILE" becomes "library list" and "library import FILE".
                usages.append(i == 0 ? alternatives.at(i) : command + u' ' + alternatives.at(i));
            }
        }
    }
    return usages;
}

QString commandOf(const QString& usage)
{
    // The end index 1 keeps two words of a library usage; other usages keep just the first.
    return usage.section(u' ', 0, usage.startsWith(QStringLiteral("library ")) ? 1 : 0);
}

QSet<QString> wordsOf(const QString& text)
{
    // "[--library DIR]" gives "--library" and "DIR"; lower-case words without the dashes are left
    // out.
    static const QRegularExpression word(QStringLiteral("--[a-z][a-z-]*|\\b[A-Z]+\\b"));
    QSet<QString> words;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        words.insert(it.next().captured());
    }
    return words;
}

} // namespace CompanionHelp
