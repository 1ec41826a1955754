// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeySequence>

// The command key of the menus is Ctrl here; QKeySequence shows it the platform's way.
namespace Shortcuts {

inline QKeySequence command(Qt::Key key)
{
    return QKeySequence(Qt::CTRL | key);
}

inline QKeySequence commandShift(Qt::Key key)
{
    return QKeySequence(Qt::CTRL | Qt::SHIFT | key);
}

inline QKeySequence newWindow()
{
    return command(Qt::Key_N);
}
inline QKeySequence importFile()
{
    return command(Qt::Key_O);
}
inline QKeySequence exportFile()
{
    return command(Qt::Key_S);
}
inline QKeySequence exportOnePatch()
{
    return commandShift(Qt::Key_S);
}
inline QKeySequence setDefaultPatch()
{
    return command(Qt::Key_Return);
}
inline QKeySequence duplicatePatch()
{
    return command(Qt::Key_D);
}
inline QKeySequence findSimilar()
{
    return command(Qt::Key_F);
}
inline QKeySequence selectAll()
{
    return commandShift(Qt::Key_A);
}
inline QKeySequence deletePatch()
{
    return command(Qt::Key_Delete);
}

} // namespace Shortcuts
