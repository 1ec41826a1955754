// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/library/NoMatchNotice.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Covers a list's viewport with a centred text and a button while the list has no row though the
// library holds something. The widget is a child of the viewport, so it fills the area where rows
// would be painted. Signals of the list's model lead to update(), which decides whether the notice
// shows, and resizes of the viewport reach eventFilter(), which has place() fit it again. The
// model's signals are connected once, here, so the list must have its model before the notice is
// made.
NoMatchNotice::NoMatchNotice(QAbstractItemView& list, std::function<bool()> libraryHasPatches,
                             std::function<void()> clearFilter)
    : QWidget(list.viewport()), m_list(list), m_libraryHasPatches(std::move(libraryHasPatches))
{
    setObjectName(QStringLiteral("noMatchNotice"));
    auto* column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignCenter);
    m_label = new QLabel(text());
    m_label->setObjectName(QStringLiteral("noMatchText"));
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    m_label->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(m_label);
    m_clear = new QPushButton(QCoreApplication::translate("NoMatchNotice", "&Clear Filter"));
    m_clear->setObjectName(QStringLiteral("clearFilterButton"));
    m_clear->setToolTip(QCoreApplication::translate(
        "NoMatchNotice", "Show every patch again (Esc in an empty filter field does the same)"));
    column->addWidget(m_clear, 0, Qt::AlignCenter);
    connect(m_clear, &QPushButton::clicked, this, [this, clearFilter = std::move(clearFilter)] {
        clearFilter();
        // The list takes the keyboard back, where the notice's button had it.
        m_list.setFocus(Qt::OtherFocusReason);
    });

    if (QAbstractItemModel* model = list.model()) {
        for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved}) {
            connect(model, signal, this, &NoMatchNotice::update);
        }
        connect(model, &QAbstractItemModel::modelReset, this, &NoMatchNotice::update);
        connect(model, &QAbstractItemModel::layoutChanged, this, &NoMatchNotice::update);
    }
    list.viewport()->installEventFilter(this);
    // The list may be empty already, and no signal would tell of that.
    update();
}

void NoMatchNotice::update()
{
    const QAbstractItemModel* model = m_list.model();
    const bool show = model && model->rowCount() == 0 && m_libraryHasPatches();
    // A hidden notice ignores resizes of the viewport, so it is fitted to the present size before
    // it appears.
    if (show) {
        place();
    }
    setVisible(show);
}

void NoMatchNotice::place()
{
    setGeometry(m_list.viewport()->rect());
    raise();
}

bool NoMatchNotice::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list.viewport() && event->type() == QEvent::Resize && isVisible()) {
        place();
    }
    return QWidget::eventFilter(watched, event);
}
