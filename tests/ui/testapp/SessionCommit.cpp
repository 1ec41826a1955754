// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessionCommit.h"

#include <QtGui/private/qguiapplication_p.h>

// Runs Qt's private commitData() directly, and answers false without calling it when there is no
// application object or no session manager.
bool commitSessionData()
{
#ifndef QT_NO_SESSIONMANAGER
    QGuiApplicationPrivate* app = QGuiApplicationPrivate::instance();
    if (!app || !app->session_manager) {
        return false;
    }
    app->commitData();
    return true;
#else
    return false;
#endif
}
