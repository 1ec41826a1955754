// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QWidget>
#include <functional>

class QAbstractItemView;
class QLabel;
class QPushButton;

// Over a list that the filter has emptied: "No patch matches the filter" and a button that clears
// it, instead of a blank list that looks like a lost library. Shown while the list has no row and
// `libraryHasPatches` says there is something to find.
class NoMatchNotice : public QWidget
{
    Q_OBJECT
public:
    static QString text()
    {
        return QCoreApplication::translate("NoMatchNotice", "No patch matches the filter");
    }

    NoMatchNotice(QAbstractItemView& list, std::function<bool()> libraryHasPatches,
                  std::function<void()> clearFilter);

    // Shows or hides the notice after the rows changed.
    void update();
    QPushButton* clearButton() const { return m_clear; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    QAbstractItemView& m_list;
    std::function<bool()> m_libraryHasPatches;
    QLabel* m_label = nullptr;
    QPushButton* m_clear = nullptr;
};
