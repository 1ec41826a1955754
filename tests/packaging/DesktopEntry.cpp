// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesktopEntry.h"

#include <QFile>
#include <QUrl>

namespace {

// Reads desktop entry text into keys and values, and turns its Exec value into the argument list
// to start. fromText keeps the keys of the main group and resolves string escapes; commandFor
// hands Exec to expandExec, which splits it into arguments and then replaces the field codes.
// Backslashes are read in two passes, so the first one leaves escapes it does not know, such as
// \", whole for the second. A line without a key, an unclosed quote or a misplaced code gives
// nullopt, not a partial result.
QString unescapeString(const QString& raw)
{
    QString out;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw.at(i) != u'\\' || i + 1 == raw.size()) {
            out.append(raw.at(i));
            continue;
        }
        // Moving past the second character keeps it from starting another escape: two backslashes
        // and an n become one backslash and an n, not a newline.
        const QChar next = raw.at(++i);
        switch (next.unicode()) {
        case 's':
            out.append(u' ');
            break;
        case 'n':
            out.append(u'\n');
            break;
        case 't':
            out.append(u'\t');
            break;
        case 'r':
            out.append(u'\r');
            break;
        case '\\':
            out.append(u'\\');
            break;
        default:
            // Not a string escape: kept for the Exec quoting rules to read.
            out.append(u'\\');
            out.append(next);
        }
    }
    return out;
}

// Splits on unquoted spaces; inside double quotes a backslash escapes ", `, $ and \.
std::optional<QStringList> splitArguments(const QString& exec, QList<bool>& quoted)
{
    QStringList args;
    QString current;
    bool inQuotes = false;
    // Kept apart from the text itself, so that "" counts as an argument although it is empty.
    bool hasCurrent = false;
    // One quoted part marks the whole argument as quoted.
    bool currentQuoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (inQuotes) {
            if (c == u'"') {
                inQuotes = false;
            } else if (c == u'\\') {
                if (i + 1 == exec.size()) {
                    return std::nullopt;
                }
                const QChar next = exec.at(++i);
                if (QStringLiteral("\"`$\\").contains(next)) {
                    current.append(next);
                } else {
                    // Inside quotes a backslash before any other character rejects the whole line.
                    return std::nullopt;
                }
            } else {
                current.append(c);
            }
        } else if (c == u' ') {
            // Several spaces in a row end one argument and add no empty ones.
            if (hasCurrent) {
                args.append(current);
                quoted.append(currentQuoted);
                current.clear();
                hasCurrent = false;
                currentQuoted = false;
            }
        } else if (c == u'"') {
            inQuotes = true;
            hasCurrent = true;
            currentQuoted = true;
        } else {
            current.append(c);
            hasCurrent = true;
        }
    }
    if (inQuotes) {
        return std::nullopt;
    }
    if (hasCurrent) {
        args.append(current);
        // Filled in step with args, so the list passed in must be empty for the indexes to agree.
        quoted.append(currentQuoted);
    }
    return args;
}

} // namespace

// A file that cannot be opened and one that cannot be parsed both give nullopt.
std::optional<DesktopEntry> DesktopEntry::fromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return fromText(QString::fromUtf8(file.readAll()));
}

std::optional<DesktopEntry> DesktopEntry::fromText(const QString& text)
{
    DesktopEntry entry;
    bool inMainGroup = false;
    bool sawMainGroup = false;
    for (const QString& rawLine : text.split(u'\n')) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) {
            continue;
        }
        if (line.startsWith(u'[')) {
            // Any other group header switches reading off again, so an Exec in an action group
            // does not replace the main one.
            inMainGroup = line == QStringLiteral("[Desktop Entry]");
            sawMainGroup = sawMainGroup || inMainGroup;
            continue;
        }
        if (!inMainGroup) {
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Covers both a line without an equals sign (-1) and one with nothing before it (0).
        if (equals <= 0) {
            return std::nullopt;
        }
        // Splits at the first equals sign, so a value may contain more. Trimming comes before
        // unescaping, which lets a leading \s survive as a space.
        entry.m_values.insert(line.left(equals).trimmed(), unescapeString(line.mid(equals + 1).trimmed()));
    }
    if (!sawMainGroup) {
        return std::nullopt;
    }
    return entry;
}

// A missing key and an empty value look the same here; contains() tells them apart.
QString DesktopEntry::value(const QString& key) const
{
    return m_values.value(key);
}

bool DesktopEntry::contains(const QString& key) const
{
    return m_values.contains(key);
}

QStringList DesktopEntry::list(const QString& key) const
{
    // A closing semicolon adds no entry: "a;b;" gives a and b.
    return value(key).split(u';', Qt::SkipEmptyParts);
}

std::optional<QStringList> DesktopEntry::commandFor(const QStringList& files) const
{
    if (!contains(QStringLiteral("Exec"))) {
        return std::nullopt;
    }
    return expandExec(value(QStringLiteral("Exec")), files);
}

// Codes are replaced after splitting, so a file name with spaces stays one argument. With files a
// and b, "app --open %F" becomes app, --open, a, b.
std::optional<QStringList> DesktopEntry::expandExec(const QString& exec, const QStringList& files)
{
    QList<bool> quoted;
    const std::optional<QStringList> args = splitArguments(exec, quoted);
    if (!args || args->isEmpty()) {
        return std::nullopt;
    }
    QStringList out;
    for (qsizetype i = 0; i < args->size(); ++i) {
        const QString& arg = args->at(i);
        // Only a whole unquoted argument can stand for files; a quoted "%F" falls through to the
        // loop below and is rejected there.
        if (!quoted.at(i) && (arg == QStringLiteral("%F") || arg == QStringLiteral("%U"))) {
            for (const QString& file : files) {
                out.append(arg == QStringLiteral("%F") ? file : QUrl::fromLocalFile(file).toString());
            }
            continue;
        }
        if (!quoted.at(i) && (arg == QStringLiteral("%f") || arg == QStringLiteral("%u"))) {
            // Without files the argument disappears, and with several only the first is used.
            if (!files.isEmpty()) {
                out.append(arg == QStringLiteral("%f") ? files.first()
                                                       : QUrl::fromLocalFile(files.first()).toString());
            }
            continue;
        }
        QString expanded;
        for (qsizetype j = 0; j < arg.size(); ++j) {
            if (arg.at(j) != u'%') {
                expanded.append(arg.at(j));
                continue;
            }
            // A percent sign at the end has no code to go with it; a literal one is written %%.
            if (j + 1 == arg.size()) {
                return std::nullopt;
            }
            const QChar code = arg.at(++j);
            if (code == u'%') {
                expanded.append(u'%');
            } else if (QStringLiteral("icdDnNvm").contains(code)) {
                // Codes that name the entry itself or are deprecated expand to nothing here.
            } else {
                // A file code inside a larger argument is not allowed.
                return std::nullopt;
            }
        }
        // A lone %i expands to nothing and is dropped, while a quoted empty argument is kept. The
        // first argument stays even when empty, so a later one cannot move into the program's
        // place.
        if (i == 0 || !expanded.isEmpty() || quoted.at(i)) {
            out.append(expanded);
        }
    }
    return out;
}
