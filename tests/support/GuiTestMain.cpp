// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/install/Translations.h"

#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Never touch the user's real folders or settings.
    QStandardPaths::setTestModeEnabled(true);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    // The tests run with an English locale (tests/CMakeLists.txt); the pseudo-locale runs choose
    // theirs through LANGUAGE.
    Translations::install();
    QCoreApplication::setOrganizationName(QStringLiteral("RavloTests"));
    QCoreApplication::setApplicationName(QStringLiteral("ravlo-tests"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
