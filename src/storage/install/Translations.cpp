// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/install/Translations.h"

#include "storage/install/BuildTree.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#ifndef RAVLO_TRANSLATIONS_DIR
#define RAVLO_TRANSLATIONS_DIR "/usr/share/ravlo-library-manager/translations"
#endif

namespace Translations {

QString folder()
{
    const QString built =
        BuildTree::entry(QCoreApplication::applicationDirPath(), QStringLiteral("translations"));
    return built.isEmpty() ? QStringLiteral(RAVLO_TRANSLATIONS_DIR) : built;
}

QString install()
{
    return install(QLocale::system(), folder());
}

QString install(const QLocale& locale, const QString& folder)
{
    // As gettext does, the C locale keeps the texts as written whatever LANGUAGE says.
    if (locale.language() == QLocale::C) {
        return {};
    }
    auto* own = new QTranslator(QCoreApplication::instance());
    if (!own->load(locale, QStringLiteral("ravlo"), QStringLiteral("_"), folder) ||
        !QCoreApplication::installTranslator(own)) {
        delete own;
        return {};
    }
    // Qt's own texts in the language the program's were found in, never in another one.
    const QString language = own->language();
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QStringLiteral("qt_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
    } else {
        delete qt;
    }
    return language;
}

} // namespace Translations
