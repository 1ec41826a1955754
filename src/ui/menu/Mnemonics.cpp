// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/menu/Mnemonics.h"

#include <QAction>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QVariant>

namespace {

const char* const kLetterProperty = "mnemonicLetter";

// Every entry among a list of actions (submenus and commands alike) gets a letter unique among
// them; submenus are then done in turn. The letter is kept on the action, so a title that changes
// later (the sort entry, Undo) keeps it.
void assignAmong(const QList<QAction*>& actions)
{
    QList<QAction*> entries;
    QString taken;
    for (QAction* a : actions) {
        if (a->isSeparator() || a->text().isEmpty()) {
            continue;
        }
        entries << a;
        const QChar letter = Mnemonics::marked(a->text());
        if (!letter.isNull()) {
            taken += letter.toLower();
            a->setProperty(kLetterProperty, letter.toLower());
        }
    }
    for (QAction* a : std::as_const(entries)) {
        if (Mnemonics::marked(a->text()).isNull()) {
            const QString titled = Mnemonics::withMnemonic(a->text(), taken);
            const QChar letter = Mnemonics::marked(titled);
            if (!letter.isNull()) {
                taken += letter.toLower();
                a->setProperty(kLetterProperty, letter.toLower());
                a->setText(titled);
            }
        }
        if (a->menu()) {
            Mnemonics::assign(a->menu());
        }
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
    // What follows a tab is the key shown beside the entry, not its title.
    const qsizetype end = title.contains(QLatin1Char('\t')) ? title.indexOf(QLatin1Char('\t')) : title.size();
    for (bool digits : {false, true}) {
        for (qsizetype i = 0; i < end; ++i) {
            const QChar c = title[i];
            if ((digits ? c.isDigit() : c.isLetter()) && !taken.contains(c.toLower())) {
                QString out = title;
                out.replace(QStringLiteral("&"), QStringLiteral("&&"));
                // Ampersands before i were doubled: shift the position by their number.
                const qsizetype shift = title.left(i).count(QLatin1Char('&'));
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

void retitle(QAction* action, const QString& title)
{
    const QString letter = action->property(kLetterProperty).toString();
    if (letter.isEmpty() || !marked(title).isNull()) {
        action->setText(title);
        return;
    }
    // The same letter where the new title has it; else the first the title offers.
    QString others;
    for (QChar c = u'a'; c <= u'z'; c = QChar(c.unicode() + 1)) {
        if (c != letter.at(0)) {
            others += c;
        }
    }
    QString titled = withMnemonic(title, others);
    if (marked(titled).isNull()) {
        titled = withMnemonic(title, QString());
    }
    action->setText(titled);
}

} // namespace Mnemonics
