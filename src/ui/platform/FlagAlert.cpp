// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/FlagAlert.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

QList<FlagAlert::Button> FlagAlert::okButton()
{
    return {Button{QCoreApplication::translate("FlagAlert", "OK"), QMessageBox::RejectRole, {}}};
}

FlagAlert::FlagAlert(QWidget* owner, const QString& text, std::function<bool()> isRaised,
                     std::function<void()> lower, QList<Button> buttons)
    : QObject(owner), m_owner(owner), m_text(text), m_isRaised(std::move(isRaised)),
      m_lower(std::move(lower)), m_buttons(std::move(buttons))
{}

FlagAlert::~FlagAlert()
{
    // The box is a child of the window, not of this object, so it would otherwise stay open after
    // the alert is gone.
    if (m_box) {
        m_box->disconnect(this);
        m_box->deleteLater();
    }
}

void FlagAlert::sync()
{
    const bool raised = m_isRaised();
    if (raised && !m_box) {
        auto* box = new QMessageBox(m_owner ? m_owner->window() : nullptr);
        box->setText(m_text);
        box->setWindowTitle(kWindowTitle);
        if (m_details) {
            box->setInformativeText(m_details());
        }
        // Wide enough for the title bar to show the application's name whole. Only a text shorter
        // than that gets a least width: a least width replaces the label's own, and the box, sized
        // from it, would then cut a longer text (a translation) instead of widening or wrapping.
        const int titleWidth = box->fontMetrics().horizontalAdvance(kWindowTitle) + 160;
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            label && label->sizeHint().width() < titleWidth) {
            label->setMinimumWidth(titleWidth);
        }
        box->setIcon(QMessageBox::NoIcon);
        m_boxButtons.clear();
        QAbstractButton* escape = nullptr;
        for (const Button& b : m_buttons) {
            QPushButton* pushed = box->addButton(b.text, b.role);
            m_boxButtons << pushed;
            if (b.role == QMessageBox::RejectRole && !escape) {
                escape = pushed;
            }
        }
        if (escape) {
            box->setEscapeButton(escape);
            box->setDefaultButton(qobject_cast<QPushButton*>(escape));
        }
        box->setWindowModality(m_owner ? Qt::WindowModal : Qt::ApplicationModal);
        connect(box, &QMessageBox::finished, this, &FlagAlert::finished);
        m_box = box;
        box->open();
        emit shown();
    } else if (!raised && m_box) {
        // The model lowered the flag itself: the alert goes away without running any action.
        QMessageBox* box = m_box;
        m_box = nullptr;
        box->disconnect(this);
        box->close();
        box->deleteLater();
        emit closed();
    }
}

bool FlagAlert::press(const QString& buttonText)
{
    if (!m_box) {
        return false;
    }
    for (int i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons[i].text == buttonText) {
            m_boxButtons[i]->click();
            return true;
        }
    }
    return false;
}

void FlagAlert::finished()
{
    QMessageBox* box = m_box;
    if (!box) {
        return;
    }
    QAbstractButton* clicked = box->clickedButton();
    std::function<void()> action;
    // Both lists share one order, so the index finds the action. A box closed without a listed
    // button gives -1: the flag is still lowered, but no action runs.
    const int index = m_boxButtons.indexOf(clicked);
    if (index >= 0) {
        action = m_buttons[index].action;
    }
    // Cleared before m_lower(), which may signal the model and re-enter sync(); that call then
    // sees no box and a lowered flag, and does nothing.
    m_box = nullptr;
    m_boxButtons.clear();
    box->disconnect(this);
    box->deleteLater();
    // Lowered before the action runs, so an action that raises the flag again shows a fresh alert.
    m_lower();
    emit closed();
    if (action) {
        action();
    }
}
