// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QLocale;

// The programs' texts in the user's language: the program's own translation and, for the same
// language, Qt's (its dialogs' buttons). The language comes from the environment as for any
// program (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG); an English or C locale, or a language the
// program has no translation for, keeps every text as written in the code.
namespace Translations {

// Installs the translators into the running application. Returns the language loaded ("de"), or
// an empty string when the texts stay English.
QString install();
// The same for a given locale and folder of .qm files (tests).
QString install(const QLocale& locale, const QString& folder);
// Where the compiled translations are: the build tree's when the program runs from one, else the
// installed folder.
QString folder();

} // namespace Translations
