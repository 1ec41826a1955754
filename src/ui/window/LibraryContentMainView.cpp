// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/LibraryContentMainView.h"

#include "content/RavloContent.h"
#include "ui/content/RavloContentView.h"
#include "ui/library/RavloLibraryView.h"
#include "ui/platform/QtFileDialogs.h"
#include "ui/window/PaneCycle.h"

#include <QHBoxLayout>
#include <QShowEvent>
#include <QSplitter>

LibraryContentMainView::LibraryContentMainView(RavloLibrary& library, LibraryStorageManager& storage,
                                               FileDialogs* dialogs, QWidget* parent)
    : QWidget(parent), m_content(new RavloContent(this))
{
    if (!dialogs) {
        m_ownDialogs = std::make_unique<QtFileDialogs>(this);
        dialogs = m_ownDialogs.get();
    }
    m_dialogs = dialogs;
    auto* layout = new QHBoxLayout(this); // the style's default padding around the split
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("mainSplit"));
    m_splitter->setChildrenCollapsible(false);
    m_contentPane = new RavloContentView(*m_content, library, *dialogs, m_splitter);
    m_libraryPane = new RavloLibraryView(*m_content, library, storage, m_splitter);
    m_splitter->addWidget(m_contentPane);
    m_splitter->addWidget(m_libraryPane);
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({kContentIdealWidth, 1000});
    layout->addWidget(m_splitter);
    new PaneCycle(*this);
}

int LibraryContentMainView::contentStartWidth(int totalWidth) const
{
    // The width at which the pane's buttons stand on one line, where that leaves the library at
    // least as wide; else the ideal width, and the buttons wrap.
    const int oneLine = qMax(kContentIdealWidth, m_contentPane->sizeHint().width());
    return totalWidth - oneLine >= 2 * kLibraryColumnComfortableWidth ? oneLine : kContentIdealWidth;
}

void LibraryContentMainView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Once, at the size the window first comes up with; a remembered split replaces it afterwards.
    if (!m_placed) {
        m_placed = true;
        const int content = contentStartWidth(m_splitter->width());
        m_splitter->setSizes({content, qMax(1, m_splitter->width() - content - m_splitter->handleWidth())});
    }
}

LibraryContentMainView::~LibraryContentMainView()
{
    // The panes hold references to the content: they go first.
    delete m_splitter;
}
