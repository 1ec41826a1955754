// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/library/ShortPaneFold.h"

#include "ui/layout/VerticalScrollArea.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

ShortPaneFold::ShortPaneFold(QWidget& pane, QWidget& body, QWidget& flags, QAbstractButton& toggle,
                             std::function<void(bool)> shortChanged)
    : QObject(&pane), m_pane(pane), m_body(body), m_flags(flags), m_toggle(toggle),
      m_shortChanged(std::move(shortChanged))
{
    m_toggle.setCheckable(true);
    m_toggle.hide();
    connect(&m_toggle, &QAbstractButton::toggled, this, [this](bool on) {
        if (m_short) {
            m_flags.setVisible(on);
        }
    });
    m_pane.installEventFilter(this);
    // Unfolded only for the keyboard to go in (Ctrl+K): folded again once the focus leaves it.
    // The focus moves while the pane's parts are being deleted, before this object is: each use
    // checks that they are still there.
    connect(qApp, &QApplication::focusChanged, this,
            [this, flags = QPointer<QWidget>(&m_flags),
             toggle = QPointer<QAbstractButton>(&m_toggle)](QWidget*, QWidget* now) {
                if (m_unfoldedForTheKeyboard && now && flags && toggle && !flags->isAncestorOf(now)) {
                    m_unfoldedForTheKeyboard = false;
                    toggle->setChecked(false);
                }
            });
    connect(&m_toggle, &QAbstractButton::clicked, this, [this] { m_unfoldedForTheKeyboard = false; });
}

void ShortPaneFold::unfold()
{
    if (m_short && !m_toggle.isChecked()) {
        m_toggle.setChecked(true);
        m_unfoldedForTheKeyboard = true;
    }
}

bool ShortPaneFold::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_pane && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
        // After the layouts below have taken the new size: the body's least height depends on it.
        QTimer::singleShot(0, this, &ShortPaneFold::update);
    }
    return QObject::eventFilter(watched, event);
}

void ShortPaneFold::update()
{
    if (m_updating || !m_pane.isVisible()) {
        return;
    }
    m_updating = true;
    if (!m_short) {
        // What the body needs with the flags shown.
        const int width = m_body.width();
        m_tallNeed = VerticalScrollArea::leastHeight(&m_body, width);
        if (m_flags.isHidden()) {
            m_tallNeed +=
                m_flags.hasHeightForWidth() ? m_flags.heightForWidth(width) : m_flags.sizeHint().height();
        }
    }
    const bool isShortNow = m_pane.height() < m_tallNeed;
    if (isShortNow != m_short) {
        m_short = isShortNow;
        m_toggle.setVisible(m_short);
        m_flags.setVisible(!m_short || m_toggle.isChecked());
        if (m_shortChanged) {
            m_shortChanged(m_short);
        }
    }
    m_updating = false;
}
