// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/FocusedContent.h"

#include "content/RavloContent.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

// Follows which tracked window is current and hands out the content paired with it. Activation
// moves a window's entry to the end of the list, where new ones are also added, so when the
// current window is destroyed the last entry, the latest activated or added, takes over.
FocusedContent::FocusedContent(QObject* parent) : QObject(parent)
{
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &FocusedContent::focusWindowChanged);
}

RavloContent* FocusedContent::content() const
{
    for (const Entry& e : m_entries) {
        if (e.window && e.window == m_current) {
            return e.content;
        }
    }
    return nullptr;
}

QWidget* FocusedContent::window() const
{
    return m_current;
}

void FocusedContent::track(QWidget* window, RavloContent* content)
{
    m_entries.append(Entry{window, content});
    connect(window, &QObject::destroyed, this, &FocusedContent::forget);
    if (!m_current) {
        setCurrent(window);
    }
}

void FocusedContent::activate(QWidget* window)
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].window == window) {
            m_entries.move(i, m_entries.size() - 1);
            setCurrent(window);
            return;
        }
    }
}

void FocusedContent::focusWindowChanged()
{
    QWindow* focus = QGuiApplication::focusWindow();
    // No window has focus while another application is in front; the current one is kept, so
    // content() still answers.
    if (!focus) {
        return;
    }
    // A focused window that is not tracked, such as a dialog, matches no entry and changes
    // nothing.
    for (const Entry& e : m_entries) {
        if (e.window && e.window->windowHandle() == focus) {
            activate(e.window);
            return;
        }
    }
}

void FocusedContent::forget(QObject* window)
{
    // QPointers are cleared before destroyed is emitted, so the dying window's entry is found by
    // its null pointer; comparing addresses alone would miss it.
    m_entries.removeIf([window](const Entry& e) { return !e.window || e.window == window; });
    if (m_current == window || !m_current) {
        setCurrent(m_entries.isEmpty() ? nullptr : m_entries.constLast().window.data());
    }
}

void FocusedContent::setCurrent(QWidget* window)
{
    m_current = window;
    emit contentChanged();
}
