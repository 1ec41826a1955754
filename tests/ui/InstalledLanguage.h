// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "storage/install/Translations.h"

#include <QCoreApplication>
#include <QTranslator>

// One language's .qm from the build tree ("de", "fr"...), in front of whatever the test program
// installed, for as long as it lives.
class InstalledLanguage
{
public:
    explicit InstalledLanguage(const QString& name)
    {
        m_loaded = m_translator.load(QStringLiteral("ravlo_") + name, Translations::folder()) &&
                   QCoreApplication::installTranslator(&m_translator);
    }
    ~InstalledLanguage() { QCoreApplication::removeTranslator(&m_translator); }
    InstalledLanguage(const InstalledLanguage&) = delete;
    InstalledLanguage& operator=(const InstalledLanguage&) = delete;
    bool loaded() const { return m_loaded; }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};
