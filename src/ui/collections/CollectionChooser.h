// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QListView>
#include <functional>
#include <optional>

class CollectionChooserModel;
class CollectionCommands;
class RavloContent;
class RavloLibrary;

// A strip above the library list: "All patches", then each collection with its count. Choosing one
// shows only its patches; patches dragged onto a collection join it. Arrow keys move along the
// strip, the context menu key (or a right click) offers New, Rename, Delete and New Bank.
class CollectionChooser : public QListView
{
    Q_OBJECT

public:
    CollectionChooser(RavloLibrary& library, CollectionCommands& commands,
                      std::function<RavloContent*()> content, QWidget* parent = nullptr);

    std::optional<quint64> chosen() const { return m_chosen; }
    void choose(std::optional<quint64> collection);
    CollectionChooserModel* chooserModel() const { return m_model; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void chosenChanged(std::optional<quint64> collection);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void followRows();

    RavloLibrary& m_library;
    CollectionCommands& m_commands;
    std::function<RavloContent*()> m_content;
    CollectionChooserModel* m_model;
    std::optional<quint64> m_chosen;
};
