// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ContentTestSupport.h"
#include "TemporaryLibrary.h"
#include "app/Ravlo_Library_ManagerApp.h"
#include "library/RavloLibrary.h"
#include "storage/FolderRevealer.h"
#include "storage/LibraryManagerPreferences.h"
#include "storage/LibraryStorageManager.h"
#include "storage/LocalFileSystem.h"
#include "support/MemoryPreferencesStore.h"
#include "ui/platform/ColorSchemes.h"
#include "ui/platform/WebPageOpener.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>

// A browser and a file manager that are never reached from a test.
class NoWebPageOpener : public WebPageOpener
{
public:
    bool openUrl(const QUrl&) override { return true; }
};

class NoFolderRevealer : public FolderRevealer
{
public:
    bool revealFolder(const QString&) override { return true; }
};

// The whole application over a library folder of its own in a temporary directory, with scripted
// dialogs and short save delays.
class AppFixture : public ::testing::Test, protected TemporaryLibrary<>
{
protected:
    AppFixture() = default;
    ~AppFixture() override
    {
        app.reset();
        storage->waitForPendingSaves();
        ColorSchemes::apply(std::nullopt);
    }

    // Starts the application with these files, and lets its windows show and read the library.
    Ravlo_Library_ManagerApp& startApp(const QStringList& files = {})
    {
        app = std::make_unique<Ravlo_Library_ManagerApp>(
            *storage, library, prefs, Ravlo_Library_ManagerApp::Platform{&dialogs, &web, &reveal});
        app->start(files);
        settle();
        return *app;
    }

    // Lets the windows show and read the library directory.
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
        }
    }

    ScriptedDialogs dialogs;
    NoWebPageOpener web;
    NoFolderRevealer reveal;
    std::unique_ptr<Ravlo_Library_ManagerApp> app;
};
