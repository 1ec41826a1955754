// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/menu/Mnemonics.h"

#include <QAction>
#include <QList>
#include <QMenu>
#include <QMenuBar>

namespace {

// Titles of the submenus among a list of actions get letters unique among those titles.
void assignAmong(const QList<QAction*>& actions)
{
    QList<QAction*> menus;
    QString taken;
    // Marks already present are collected before any is handed out: with "File" and "&Find", F is
    // taken first, so "File" gets I.
    for (QAction* a : actions) {
        if (!a->menu()) {
            continue;
        }
        menus << a;
        const QChar letter = Mnemonics::marked(a->text());
        if (!letter.isNull()) {
            taken += letter.toLower();
        }
    }
    for (QAction* a : std::as_const(menus)) {
        if (Mnemonics::marked(a->text()).isNull()) {
            const QString titled = Mnemonics::withMnemonic(a->text(), taken);
            const QChar letter = Mnemonics::marked(titled);
            // A title with no free letter comes back unmarked and is left alone.
            if (!letter.isNull()) {
                taken += letter.toLower();
                a->setText(titled);
            }
        }
        // The submenu starts with no letters taken, since they need to differ only among siblings.
        Mnemonics::assign(a->menu());
    }
}

} // namespace

namespace Mnemonics {

QChar marked(const QString& title)
{
    // Stopping one short of the end keeps title[i + 1] in range; a trailing '&' marks nothing.
    for (qsizetype i = 0; i + 1 < title.size(); ++i) {
        if (title[i] == QLatin1Char('&')) {
            if (title[i + 1] == QLatin1Char('&')) {
                ++i; // "&&" is a literal ampersand
                continue;
            }
            if (title[i + 1].isLetterOrNumber()) {
                return title[i + 1];
            }
        }
    }
    return {};
}

QString withMnemonic(const QString& title, const QString& taken)
{
    // Letters are tried over the whole title before digits. Those in taken must be lower case, as
    // only the title's character is lowered here.
    for (bool digits : {false, true}) {
        for (qsizetype i = 0; i < title.size(); ++i) {
            const QChar c = title[i];
            if ((digits ? c.isDigit() : c.isLetter()) && !taken.contains(c.toLower())) {
                QString out = title;
                out.replace(QStringLiteral("&"), QStringLiteral("&&"));
                // Ampersands before i were doubled: shift the position by their number.
                const qsizetype shift = title.left(i).count(QLatin1Char('&'));
                // For "A & B" with "a" taken, B is at 4 and one ampersand precedes it, so the mark
                // goes in at 5: "A && &B".
                out.insert(i + shift, QLatin1Char('&'));
                return out;
            }
        }
    }
    return title;
}

void assign(QMenuBar* bar)
{
    if (bar) {
        assignAmong(bar->actions());
    }
}

void assign(QMenu* menu)
{
    if (menu) {
        assignAmong(menu->actions());
    }
}

} // namespace Mnemonics
