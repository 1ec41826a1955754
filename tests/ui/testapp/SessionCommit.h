// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The session manager's "save yourself" as the application receives it: the entry that Qt's
// platform plugin calls when the X session manager asks (xcb's save-yourself callback calls it),
// which emits QGuiApplication::commitDataRequest with the application's own QSessionManager. The
// protocol between the session manager and the plugin is left out. False when this Qt was built
// without session management.
bool commitSessionData();
