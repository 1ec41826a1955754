// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QUrl>

// Opens a web address in the user's browser (the Help menu's pages). The desktop implementation
// is DesktopServices; tests record the calls.
class WebPageOpener
{
public:
    virtual ~WebPageOpener() = default;
    // False when no browser took the address.
    virtual bool openUrl(const QUrl& url) = 0;

protected:
    WebPageOpener() = default;
    WebPageOpener(const WebPageOpener&) = default;
    WebPageOpener& operator=(const WebPageOpener&) = default;
};
