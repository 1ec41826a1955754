// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/Accessibility.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QToolButton>

namespace Accessibility {

void describe(QWidget* widget, const QString& name, const QString& toolTip)
{
    if (!widget) {
        return;
    }
    widget->setAccessibleName(name);
    if (!toolTip.isEmpty()) {
        widget->setToolTip(toolTip);
        widget->setAccessibleDescription(toolTip);
    }
}

void nameClearButton(QLineEdit* field, const QString& fieldName)
{
    if (!field) {
        return;
    }
    const QString name = QCoreApplication::translate("Accessibility", "Clear %1").arg(fieldName);
    // The clear button is an action of the field shown as a tool button inside it.
    for (QAction* action : field->actions()) {
        action->setText(name);
        action->setToolTip(name);
    }
    for (QToolButton* button : field->findChildren<QToolButton*>()) {
        button->setAccessibleName(name);
        button->setToolTip(name);
    }
}

} // namespace Accessibility
