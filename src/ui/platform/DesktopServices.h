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
