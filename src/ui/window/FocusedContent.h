// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class RavloContent;
class QWidget;

// The content the menu commands act on: that of the main window that was activated last and is
// still open, or none once every main window is closed. Activations are followed through the
// application's focus window; a dialog taking the focus does not change the answer.
class FocusedContent : public QObject
{
    Q_OBJECT
public:
    explicit FocusedContent(QObject* parent = nullptr);

    RavloContent* content() const;
    QWidget* window() const;

    // A main window and its content; forgotten when the window is destroyed.
    void track(QWidget* window, RavloContent* content);
    void activate(QWidget* window);

signals:
    void contentChanged();

private:
    struct Entry
    {
        QPointer<QWidget> window;
        QPointer<RavloContent> content;
    };
    void focusWindowChanged();
    void forget(QObject* window);
    void setCurrent(QWidget* window);

    QList<Entry> m_entries; // most recently activated last
    QPointer<QWidget> m_current;
};
