// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "storage/FolderRevealer.h"
#include "ui/platform/WebPageOpener.h"

// Revealing a folder and opening a web page through QDesktopServices.
class DesktopServices : public FolderRevealer, public WebPageOpener
{
public:
    bool revealFolder(const QString& directory) override;
    bool openUrl(const QUrl& url) override;
};
