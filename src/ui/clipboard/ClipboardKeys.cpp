// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/clipboard/ClipboardKeys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

// Filters the key events of one list and runs the matching copy, cut or paste handler. A key comes
// by twice: first as a ShortcutOverride, which is accepted so that window shortcuts leave it
// alone, then as the KeyPress that calls the handler. The list is the filter's parent and deletes
// it.
ClipboardKeys::ClipboardKeys(QWidget& list, Handlers handlers)
    : QObject(&list), m_handlers(std::move(handlers))
{
    list.installEventFilter(this);
}

bool ClipboardKeys::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) {
        return QObject::eventFilter(watched, event);
    }
    auto* key = static_cast<QKeyEvent*>(event);
    const std::function<void()>* handler = nullptr;
    if (key->matches(QKeySequence::Copy)) {
        handler = &m_handlers.copy;
    } else if (key->matches(QKeySequence::Cut)) {
        handler = &m_handlers.cut;
    } else if (key->matches(QKeySequence::Paste)) {
        handler = &m_handlers.paste;
    }
    // Other keys, and keys whose handler is empty, pass on untouched, so a window shortcut can
    // still act on them.
    if (!handler || !*handler) {
        return QObject::eventFilter(watched, event);
    }
    if (type == QEvent::ShortcutOverride) {
        // The list keeps the key: it comes back as a key press.
        event->accept();
        return true;
    }
    (*handler)();
    return true;
}
