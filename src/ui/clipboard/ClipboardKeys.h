// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <functional>

class QWidget;

// Ctrl+C, Ctrl+X and Ctrl+V on one list, taken before any window shortcut of the same keys can
// claim them (a list that has the focus copies its rows, not whatever a menu entry would copy).
class ClipboardKeys : public QObject
{
    Q_OBJECT
public:
    struct Handlers
    {
        std::function<void()> copy;
        std::function<void()> cut; // may be empty: the list has no cut
        std::function<void()> paste;
    };

    ClipboardKeys(QWidget& list, Handlers handlers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Handlers m_handlers;
};
