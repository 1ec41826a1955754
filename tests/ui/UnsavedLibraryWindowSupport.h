// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QStatusBar>
#include <QTimer>
#include <gtest/gtest.h>

// The "Not saved: REASON" label of a window's status bar while it shows, else nullptr.
inline QLabel* notSavedLabel(QMainWindow& window)
{
    for (QLabel* label : window.statusBar()->findChildren<QLabel*>()) {
        if (label->accessibleName() == QStringLiteral("Library not saved") && label->isVisibleTo(&window)) {
            return label;
        }
    }
    return nullptr;
}

// What the message box that opens next asked and why, once it was answered with `button`.
struct AskedQuestion
{
    QString text;
    QString why;
};

// Answers the next modal message box (shown by what runs after this returns) with the button
// whose text is `button`, keeping what it asked in `asked`.
inline void answerNextBox(AskedQuestion& asked, const QString& button)
{
    QTimer::singleShot(0, [&asked, button] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        asked.text = box->text();
        asked.why = box->informativeText();
        for (QAbstractButton* candidate : box->buttons()) {
            if (candidate->text() == button) {
                candidate->click();
            }
        }
    });
}
