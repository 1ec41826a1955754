// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

class PreferencesStore;
class QMenu;

// File ▸ Open Recent: the last ten banks imported or exported, newest first, kept in the
// preferences; a bank chosen there that is no longer on disk leaves the list, and the caller says
// so. One list for the application.
class RecentBanks : public QObject
{
    Q_OBJECT
public:
    static inline const QString kKey = QStringLiteral("recentBanks");
    static constexpr int kLimit = 10;

    static RecentBanks& instance();
    // Where the list is kept; null: nothing is kept (and the list is empty).
    static void setStore(PreferencesStore* store);

    QStringList files() const;
    void add(const QString& path);
    void remove(const QString& path);
    void clear();

    // Fills `menu` with the list and "Clear Menu" each time it opens. `open` gets the chosen file
    // when it is there, `missing` when it is gone (after it left the list).
    void attach(QMenu* menu, std::function<void(const QString&)> open,
                std::function<void(const QString&)> missing);

signals:
    void changed();

private:
    void save(const QStringList& files);
};
