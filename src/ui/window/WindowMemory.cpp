// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/WindowMemory.h"

#include "storage/PreferencesStore.h"
#include "ui/layout/ReflowSplitter.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QSplitter>
#include <QTimer>

WindowMemory::WindowMemory(PreferencesStore& store, QObject* parent) : QObject(parent), m_store(store) {}

QRect WindowMemory::firstStartGeometry(const QRect& available, const QSize& minimum)
{
    QSize size(available.width() * 4 / 5, available.height() * 4 / 5);
    // Four fifths of a small screen (a laptop at a scale factor of 1.5 or 2 is 640 to 960 logical
    // pixels wide) leave the panes cramped and stacked: there the window takes what it needs to
    // show them well, up to the free area less room for the frame the window manager adds.
    const QSize room = (available.size() - kFrameAllowance).expandedTo(QSize(0, 0));
    size = size.expandedTo(kComfortableSize.boundedTo(room));
    size = size.expandedTo(minimum).boundedTo(available.size());
    QRect out(QPoint(0, 0), size);
    out.moveCenter(available.center());
    return out;
}

void WindowMemory::attach(QMainWindow& window)
{
    restore(window);
    window.installEventFilter(this);
    for (QSplitter* splitter : window.findChildren<QSplitter*>()) {
        if (splitter->objectName().isEmpty()) {
            continue;
        }
        connect(splitter, &QSplitter::splitterMoved, this, [this, splitter] {
            m_store.setValue(kSplitterKey + splitter->objectName(), splitter->saveState());
        });
    }
}

void WindowMemory::restore(QMainWindow& window)
{
    const QVariant geometry = m_store.value(kGeometryKey);
    if (!geometry.isValid() || !window.restoreGeometry(geometry.toByteArray())) {
        QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
        if (screen) {
            window.setGeometry(firstStartGeometry(screen->availableGeometry(), window.minimumSizeHint()));
        }
    }
}

void WindowMemory::restoreSplitters(QMainWindow& window)
{
    // Once the window is laid out at its size: splitters restored earlier would be stretched again
    // by the first layout.
    for (QSplitter* splitter : window.findChildren<QSplitter*>()) {
        const QVariant state = m_store.value(kSplitterKey + splitter->objectName());
        if (!splitter->objectName().isEmpty() && state.isValid()) {
            // The state names the arrangement it was left in, which may not suit this width.
            if (auto* reflowing = qobject_cast<ReflowSplitter*>(splitter)) {
                const QVariant other =
                    m_store.value(kSplitterKey + splitter->objectName() + kOtherArrangementSuffix);
                if (other.isValid()) {
                    reflowing->restoreOtherArrangement(other.toByteArray());
                }
                reflowing->restoreArrangement(state.toByteArray());
            } else {
                splitter->restoreState(state.toByteArray());
            }
        }
    }
}

void WindowMemory::remember(QMainWindow& window)
{
    m_store.setValue(kGeometryKey, window.saveGeometry());
    for (QSplitter* splitter : window.findChildren<QSplitter*>()) {
        if (!splitter->objectName().isEmpty()) {
            m_store.setValue(kSplitterKey + splitter->objectName(), splitter->saveState());
            const auto* reflowing = qobject_cast<ReflowSplitter*>(splitter);
            if (reflowing && !reflowing->otherArrangement().isEmpty()) {
                m_store.setValue(kSplitterKey + splitter->objectName() + kOtherArrangementSuffix,
                                 reflowing->otherArrangement());
            }
        }
    }
}

bool WindowMemory::eventFilter(QObject* watched, QEvent* event)
{
    auto* window = qobject_cast<QMainWindow*>(watched);
    if (window && event->type() == QEvent::Close) {
        remember(*window);
    } else if (window && event->type() == QEvent::Show &&
               !window->property("ravloSplittersRestored").toBool()) {
        window->setProperty("ravloSplittersRestored", true);
        QPointer<QMainWindow> guard(window);
        QTimer::singleShot(0, this, [this, guard] {
            if (guard) {
                restoreSplitters(*guard);
            }
        });
    }
    return QObject::eventFilter(watched, event);
}
