// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <memory>

class FileDialogs;
class LibraryStorageManager;
class QSplitter;
class RavloContent;
class RavloContentView;
class RavloLibrary;
class RavloLibraryView;

// The window's panes: the content column (ideal width 280) beside the library pane, in a
// horizontal split. Owns the window's content, a new one with its default values.
class LibraryContentMainView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kContentIdealWidth = 280;
    // The width the library list and the detail pane each read well at (the detail pane's flag
    // rows on one line): the content column widens for its buttons only where both keep it.
    static constexpr int kLibraryColumnComfortableWidth = 360;

    // `dialogs` null: the window's own file dialogs.
    LibraryContentMainView(RavloLibrary& library, LibraryStorageManager& storage,
                           FileDialogs* dialogs = nullptr, QWidget* parent = nullptr);
    ~LibraryContentMainView() override;

    RavloContent& ravloContent() const { return *m_content; }
    FileDialogs& dialogs() const { return *m_dialogs; }
    RavloContentView* contentPane() const { return m_contentPane; }
    RavloLibraryView* libraryPane() const { return m_libraryPane; }
    QSplitter* splitter() const { return m_splitter; }

    // The content column's width when the window first shows at `totalWidth`.
    int contentStartWidth(int totalWidth) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_placed = false;
    RavloContent* m_content = nullptr;
    std::unique_ptr<FileDialogs> m_ownDialogs;
    FileDialogs* m_dialogs = nullptr;
    QSplitter* m_splitter = nullptr;
    RavloContentView* m_contentPane = nullptr;
    RavloLibraryView* m_libraryPane = nullptr;
};
