// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// A text with a count in it. English keeps the rule the code writes out ("0 element", "1 element",
// "2 elements"), so its texts stay exactly as they were; a translation brings its own plural forms
// through the entry whose key holds "%n" (marked for lupdate with QT_TRANSLATE_N_NOOP).
namespace CountText {

// The translation's further placeholders (%1, %2 beside %n) are filled from arguments, in order.
QString translated(const char* context, const char* key, qint64 count, const QString& english,
                   const QStringList& arguments = {});

} // namespace CountText
