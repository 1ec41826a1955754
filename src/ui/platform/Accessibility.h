// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QLineEdit;
class QWidget;

// Names for what a screen reader meets, and the tooltips that say the same to a mouse user.
namespace Accessibility {

// The name a screen reader says and the tooltip, in one call.
void describe(QWidget* widget, const QString& name, const QString& toolTip = {});
// A text field's built-in clear button gets a name of its own ("Clear <field>").
void nameClearButton(QLineEdit* field, const QString& fieldName);

} // namespace Accessibility
