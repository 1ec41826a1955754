// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/library/ShortDetailFold.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QSplitter>
#include <QTimer>

namespace {

int leastWidth(const QWidget& widget)
{
    return qMax(widget.minimumWidth(), widget.minimumSizeHint().width());
}

} // namespace

ShortDetailFold::ShortDetailFold(QSplitter& split, QWidget& list, QWidget& detail, QAbstractButton& toggle)
    : QObject(&split), m_split(split), m_list(list), m_detail(detail), m_toggle(toggle)
{
    m_toggle.setCheckable(true);
    m_toggle.hide();
    connect(&m_toggle, &QAbstractButton::toggled, this, &ShortDetailFold::apply);
    connect(&m_toggle, &QAbstractButton::clicked, this, [this] { m_shownForTheKeyboard = false; });
    // The focus moves while the pane's parts are deleted, before this object is: each use checks
    // that they are still there.
    connect(qApp, &QApplication::focusChanged, this,
            [this, detail = QPointer<QWidget>(&m_detail),
             toggle = QPointer<QAbstractButton>(&m_toggle)](QWidget*, QWidget* now) {
                if (m_shownForTheKeyboard && now && detail && toggle && !detail->isAncestorOf(now)) {
                    m_shownForTheKeyboard = false;
                    toggle->setChecked(false);
                }
            });
    // Whether the two fit side by side changes with the width and with what the panes hold.
    m_split.installEventFilter(this);
}

bool ShortDetailFold::isFolded() const
{
    return m_folded;
}

void ShortDetailFold::setShort(bool isShort)
{
    m_short = isShort;
    apply();
}

void ShortDetailFold::showDetail()
{
    if (m_folded && !m_toggle.isChecked()) {
        m_toggle.setChecked(true);
        m_shownForTheKeyboard = true;
    }
}

void ShortDetailFold::showList()
{
    m_shownForTheKeyboard = false;
    m_toggle.setChecked(false);
}

bool ShortDetailFold::eventFilter(QObject* watched, QEvent* event)
{
    // A detail pane taking the placeholder's place needs more width than it did.
    if (watched == &m_split && m_short &&
        (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)) {
        QTimer::singleShot(0, this, &ShortDetailFold::apply);
    }
    return QObject::eventFilter(watched, event);
}

bool ShortDetailFold::besideFits() const
{
    // Judged with both shown: the splitter sets a lone pane side by side with nothing.
    return m_split.width() >= leastWidth(m_list) + leastWidth(m_detail) + m_split.handleWidth();
}

void ShortDetailFold::apply()
{
    m_folded = m_short && !besideFits();
    m_toggle.setVisible(m_folded);
    const bool detailInstead = m_folded && m_toggle.isChecked();
    // The one to be shown first, so that the splitter never stands empty for a moment.
    if (detailInstead) {
        m_detail.setVisible(true);
        m_list.setVisible(false);
    } else {
        m_list.setVisible(true);
        m_detail.setVisible(!m_folded);
    }
}
