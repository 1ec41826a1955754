// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reasons/StorageReasonText.h"

#include <QCoreApplication>
#include <QList>
#include <QRegularExpression>

namespace StorageReasonText {

namespace {

// The reasons the storage layer makes, each with %1, %2 where it puts a path, a name or the
// system's error text.
const char* const kReasons[] = {
    QT_TRANSLATE_NOOP("StorageReasonText",
                      "%1 was replaced and another program holds the new one: nothing is written to %2"),
    QT_TRANSLATE_NOOP("StorageReasonText", "the library files in %1 could not be written"),
    QT_TRANSLATE_NOOP("StorageReasonText", "the library document of %1 cannot be read"),
    QT_TRANSLATE_NOOP("StorageReasonText", "%1 already exists with other contents and is kept as it is"),
    QT_TRANSLATE_NOOP("StorageReasonText", "there is no backup named \"%1\" in %2"),
    QT_TRANSLATE_NOOP("StorageReasonText", "%1 kept changing while it was moved into the backups"),
    QT_TRANSLATE_NOOP("StorageReasonText", "%1 is larger than expected"),
    QT_TRANSLATE_NOOP("StorageReasonText", "%1 is not a regular file"),
    QT_TRANSLATE_NOOP("StorageReasonText", "%1 is not a folder"),
    QT_TRANSLATE_NOOP("StorageReasonText", "cannot read the folder %1: %2"),
    QT_TRANSLATE_NOOP("StorageReasonText", "cannot open the folder %1: %2"),
    QT_TRANSLATE_NOOP("StorageReasonText", "cannot sync the folder %1: %2"),
    QT_TRANSLATE_NOOP("StorageReasonText", "cannot examine the files of %1: %2"),
    QT_TRANSLATE_NOOP("StorageReasonText", "cannot move into place %1: %2"),
    QT_TRANSLATE_NOOP("StorageReasonText", "cannot move into the backups %1: %2"),
    QT_TRANSLATE_NOOP("StorageReasonText", "cannot keep in the backups %1: %2"),
    QT_TRANSLATE_NOOP("StorageReasonText", "cannot move back %1: %2"),
    QT_TRANSLATE_NOOP("StorageReasonText", "cannot examine %1: %2"),
    QT_TRANSLATE_NOOP("StorageReasonText", "cannot remove %1: %2"),
    QT_TRANSLATE_NOOP("StorageReasonText", "cannot write %1: %2"),
    QT_TRANSLATE_NOOP("StorageReasonText", "cannot read %1: %2"),
};

// One known reason in two forms: the text as listed in kReasons and an expression made from it
// that recognises a finished reason and cuts out what was filled in.
struct Pattern
{
    // Points into kReasons, which lives as long as the program. It is also the key the translation
    // is looked up by, so it keeps its %1 and %2 here.
    const char* text;
    QRegularExpression match;
};

// Each placeholder takes as much as it can: a path may hold ": ", the system's error text never does.
QList<Pattern> patterns()
{
    QList<Pattern> all;
    static const QRegularExpression placeholder(QStringLiteral("%[12]"));
    // The order of kReasons is kept, since shown() takes the first match. "cannot read the folder
    // /a: Permission denied" would also match "cannot read %1: %2", with "the folder /a" as the
    // path, so the narrower reason has to stand above the general one.
    for (const char* text : kReasons) {
        const QString english = QString::fromUtf8(text);
        // Anchored at both ends, so a reason that merely contains a known wording is not taken for
        // it.
        QString expression = QStringLiteral("\\A");
        qsizetype from = 0;
        for (auto it = placeholder.globalMatch(english); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            expression += QRegularExpression::escape(english.mid(from, m.capturedStart() - from));
            // Groups are numbered by where they stand, so %1 has to come before %2 in a listed
            // text. Being greedy, the first group of "cannot read /a: b: Permission denied" takes
            // "/a: b" and leaves "Permission denied" to the second. An empty path or name matches
            // nothing.
            expression += QStringLiteral("(.+)");
            from = m.capturedEnd();
        }
        expression += QRegularExpression::escape(english.mid(from)) + QStringLiteral("\\z");
        // The dot has to match line breaks too, as a file name may hold one.
        all.append({text, QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption)});
    }
    return all;
}

} // namespace

QString shown(const QString& reason)
{
    // The expressions are built once, at the first call. The translation is looked up at each
    // call, so it follows the translator installed then.
    static const QList<Pattern> all = patterns();
    for (const Pattern& p : all) {
        const QRegularExpressionMatch m = p.match.match(reason);
        if (!m.hasMatch()) {
            continue;
        }
        QString text = QCoreApplication::translate("StorageReasonText", p.text);
        // Filled in one go: a path holding "%2" stays that path.
        return m.lastCapturedIndex() == 1 ? text.arg(m.captured(1)) : text.arg(m.captured(1), m.captured(2));
    }
    return reason;
}

} // namespace StorageReasonText
