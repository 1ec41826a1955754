// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

class QProgressDialog;
class QWidget;

// The progress of long work done on this thread: a dialog modal to its window, shown only when the
// work runs longer than `minimumMs`, whose Stop button the work reads between two steps.
class StoppableProgress
{
public:
    StoppableProgress(QWidget* parent, QString title, QString label, int minimumMs);
    ~StoppableProgress();
    StoppableProgress(const StoppableProgress&) = delete;
    StoppableProgress& operator=(const StoppableProgress&) = delete;

    // `done` of `total` steps are done; false once the user has pressed Stop.
    bool step(qsizetype done, qsizetype total);
    // Whether the dialog was ever shown.
    bool shown() const;

private:
    QWidget* m_parent;
    QString m_title;
    QString m_label;
    int m_minimumMs;
    QPointer<QProgressDialog> m_dialog;
    QElapsedTimer m_clock;
    bool m_shown = false;
};
