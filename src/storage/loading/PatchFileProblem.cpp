// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/loading/PatchFileProblem.h"

#include "storage/install/CountText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

// Words a patch's loading problem for the user, through Qt's translations. The kind selects a
// phrase, with the detail in brackets where there is one; describe() puts that phrase after the
// patch and file names, and summary() gathers such lines under a counted heading. Nothing here
// changes the problem or touches the disk, as the file name is cut from the stored path.
QString PatchFileProblem::reason() const
{
    switch (kind) {
    case Kind::missing:
        return QCoreApplication::translate("PatchFileProblem", "its file is missing");
    case Kind::folder:
        return QCoreApplication::translate("PatchFileProblem", "a folder stands where its file should be");
    case Kind::unreadable:
        return detail.isEmpty()
                   ? QCoreApplication::translate("PatchFileProblem", "its file cannot be read")
                   : QCoreApplication::translate("PatchFileProblem", "its file cannot be read (%1)")
                         .arg(detail);
    case Kind::empty:
        return QCoreApplication::translate("PatchFileProblem", "its file is empty");
    case Kind::damaged:
        return detail.isEmpty()
                   ? QCoreApplication::translate("PatchFileProblem", "its file is damaged")
                   : QCoreApplication::translate("PatchFileProblem", "its file is damaged (%1)").arg(detail);
    }
    // Reached only by a value outside the enum. With no default label, compilers can warn when a
    // new kind has no case.
    return QString();
}

QString PatchFileProblem::describe() const
{
    // All three values go in with one arg() call: a patch named "%2" keeps its name, where chained
    // calls would put the file name into it.
    return QCoreApplication::translate("PatchFileProblem", "\"%1\" (%2): %3")
        .arg(name, QFileInfo(path).fileName(), reason());
}

QString PatchFileProblem::summary(const QList<PatchFileProblem>& problems, qsizetype maxLines)
{
    if (problems.isEmpty()) {
        return QString();
    }
    QStringList lines;
    // The finished English text, used when no translation is found; its count is already filled
    // in.
    const QString english =
        problems.size() == 1
            ? QStringLiteral(
                  "1 patch could not be loaded. It stays in the library with its name, comment and flags, "
                  "and loads again once its file is back:")
            : QStringLiteral(
                  "%1 patches could not be loaded. They stay in the library with their names, comments "
                  "and flags, and load again once their files are back:")
                  .arg(problems.size());
    // The marked text is also the lookup key, so its context has to equal the one passed just
    // before it.
    lines.append(CountText::translated(
        "PatchFileProblem",
        QT_TRANSLATE_N_NOOP("PatchFileProblem",
                            "%n patches could not be loaded. They stay in the library with "
                            "their names, comments and flags, and load again once their files "
                            "are back:"),
        problems.size(), english));
    for (qsizetype i = 0; i < problems.size() && i < maxLines; ++i) {
        lines.append(problems.at(i).describe());
    }
    // With 25 problems and a limit of 20, twenty lines are followed by "and 5 more"; exactly 20
    // problems get no such line.
    if (problems.size() > maxLines) {
        const qsizetype more = problems.size() - maxLines;
        lines.append(CountText::translated("PatchFileProblem",
                                           QT_TRANSLATE_N_NOOP("PatchFileProblem", "and %n more"), more,
                                           QStringLiteral("and %1 more").arg(more)));
    }
    return lines.join(QLatin1Char('\n'));
}
