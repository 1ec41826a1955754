// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/library/StoppableProgress.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <limits>
#include <utility>

StoppableProgress::StoppableProgress(QWidget* parent, QString title, QString label, int minimumMs)
    : m_parent(parent), m_title(std::move(title)), m_label(std::move(label)), m_minimumMs(minimumMs)
{}

StoppableProgress::~StoppableProgress()
{
    if (m_dialog) {
        m_dialog->setValue(m_dialog->maximum());
        m_dialog->deleteLater();
    }
}

bool StoppableProgress::step(qsizetype done, qsizetype total)
{
    // The dialog counts in int; beyond that many steps it counts in thousands.
    const qsizetype scale = total > std::numeric_limits<int>::max() ? 1000 : 1;
    if (!m_dialog) {
        m_dialog = new QProgressDialog(m_label, QCoreApplication::translate("StoppableProgress", "Stop"), 0,
                                       int(total / scale), m_parent);
        m_dialog->setWindowTitle(m_title);
        m_dialog->setWindowModality(Qt::WindowModal);
        // Measured from the first step: the dialog appears once the work is known to take long.
        m_dialog->setMinimumDuration(m_minimumMs);
        m_dialog->setValue(0);
        m_clock.start();
    }
    // A modal dialog's setValue() lets the window paint and the Stop button answer: often enough
    // for that, not once per step of thousands.
    if (m_clock.elapsed() < 30 && done < total) {
        return !m_dialog->wasCanceled();
    }
    m_clock.restart();
    m_dialog->setMaximum(int(total / scale));
    m_dialog->setValue(int(done / scale));
    m_shown = m_shown || m_dialog->isVisible();
    return !m_dialog->wasCanceled();
}

bool StoppableProgress::shown() const
{
    return m_shown;
}
