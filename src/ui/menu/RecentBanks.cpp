// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menu/RecentBanks.h"

#include "storage/PreferencesStore.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace {

// Returned by reference so that setStore can assign through it. The pointer stays null until then,
// and the list is read back through it on each call instead of being cached.
PreferencesStore*& recentStore()
{
    static PreferencesStore* store = nullptr;
    return store;
}

} // namespace

RecentBanks& RecentBanks::instance()
{
    static RecentBanks banks;
    return banks;
}

void RecentBanks::setStore(PreferencesStore* store)
{
    recentStore() = store;
    emit instance().changed();
}

QStringList RecentBanks::files() const
{
    const PreferencesStore* store = recentStore();
    return store ? store->value(kKey).toStringList() : QStringList();
}

void RecentBanks::save(const QStringList& files)
{
    // With no store the change is dropped and changed() is not emitted.
    if (PreferencesStore* store = recentStore()) {
        store->setValue(kKey, files);
        emit changed();
    }
}

void RecentBanks::add(const QString& path)
{
    if (path.isEmpty()) {
        return;
    }
    // Entries are stored absolute, so the same file reached by a relative path matches its old
    // entry and moves to the front instead of appearing twice.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList list = files();
    list.removeAll(absolute);
    list.prepend(absolute);
    // A new path added to ten entries makes eleven, and the oldest, at the end, is cut.
    save(list.mid(0, kLimit));
}

void RecentBanks::remove(const QString& path)
{
    QStringList list = files();
    // The path is compared as given, so it must have the absolute form that add() stored. An
    // unknown path writes nothing and emits nothing.
    if (list.removeAll(path) > 0) {
        save(list);
    }
}

void RecentBanks::clear()
{
    save({});
}

void RecentBanks::attach(QMenu* menu, std::function<void(const QString&)> open,
                         std::function<void(const QString&)> missing)
{
    // The callbacks are captured by value because the lambda runs at every opening, long after
    // attach() has returned.
    const auto fill = [this, menu, open, missing] {
        menu->clear();
        const QStringList list = files();
        for (qsizetype i = 0; i < list.size(); ++i) {
            const QString file = list.at(i);
            // "1 bank.prst", the number a letter of its own for the keyboard.
            QString name = QFileInfo(file).fileName();
            // A single ampersand would mark a keyboard letter and vanish from the title. Doubling
            // comes before the prefix is added, whose own ampersand must keep that meaning.
            name.replace(QLatin1Char('&'), QStringLiteral("&&"));
            // Index 0 gives "&1 name" and index 9, the last that kLimit allows, gives "1&0 name".
            // The name is inserted last, so a "%1" inside it is not taken for a placeholder.
            const QString title =
                i < 9 ? QStringLiteral("&%1 %2").arg(i + 1).arg(name) : QStringLiteral("1&0 %1").arg(name);
            QAction* entry = menu->addAction(title);
            entry->setToolTip(QDir::toNativeSeparators(file));
            entry->setStatusTip(QDir::toNativeSeparators(file));
            QObject::connect(entry, &QAction::triggered, this, [this, file, open, missing] {
                // Checked on choosing, since the file can disappear after the menu was filled. The
                // entry is removed first, so missing() already sees the shortened list.
                if (!QFileInfo(file).isFile()) {
                    remove(file);
                    missing(file);
                    return;
                }
                open(file);
            });
        }
        if (list.isEmpty()) {
            menu->addAction(QCoreApplication::translate("RecentBanks", "No recent banks"))->setEnabled(false);
        }
        menu->addSeparator();
        QAction* clearEntry = menu->addAction(QCoreApplication::translate("RecentBanks", "&Clear Menu"));
        clearEntry->setEnabled(!list.isEmpty());
        QObject::connect(clearEntry, &QAction::triggered, this, &RecentBanks::clear);
    };
    connect(menu, &QMenu::aboutToShow, this, fill);
    fill();
}
