// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/TransferablePatch.h"
#include "library/PatchId.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class LibraryStorage;
class LibraryUndoStack;
class QWidget;
class RavloContent;
class RavloLibrary;

// What the player does with collections, each as one step of the library's history, and the two
// bank commands made from them. Says what it did through `status`; asks for names through a
// question that tests replace.
class CollectionCommands : public QObject
{
    Q_OBJECT

public:
    // Asks for a name: title, prompt, suggested text; nothing when cancelled.
    using NameQuestion =
        std::function<std::optional<QString>(const QString&, const QString&, const QString&)>;
    // Tells the user why a name was refused.
    using Refusal = std::function<void(const QString&)>;

    CollectionCommands(RavloLibrary& library, LibraryStorage& storage, LibraryUndoStack& history,
                       QWidget* dialogParent, std::function<void(const QString&)> status,
                       QObject* parent = nullptr);

    void setNameQuestion(NameQuestion question) { m_ask = std::move(question); }
    void setRefusal(Refusal refusal) { m_refuse = std::move(refusal); }

    // The patches a command acts on: the checked ones in multi-selection mode, else the selected.
    QList<PatchId> actedOn() const;

    // Asks a name and makes the collection, holding `patches` (one step). Its id, or nothing.
    std::optional<quint64> create(const QList<PatchId>& patches = {});
    void rename(quint64 collection);
    void remove(quint64 collection);
    void add(quint64 collection, const QList<PatchId>& patches, qsizetype at = -1);
    // Patches dragged onto a collection: bank slots join the library first, as a drop does.
    void addDropped(quint64 collection, const QList<TransferablePatch>& items, RavloContent& content);
    void removePlaces(quint64 collection, const QList<qsizetype>& places);
    void move(quint64 collection, const QList<qsizetype>& places, qsizetype to);

    // File ▸ New Bank from Collection: the collection's patches from the first slot, the default
    // patch in the others; a step of the bank's history.
    void newBank(quint64 collection, RavloContent& content);
    // Save Bank as Collection: asks a name; bank patches not in the library are taken in first.
    std::optional<quint64> saveBank(RavloContent& content);

private:
    std::optional<QString> askName(const QString& title, const QString& suggested,
                                   std::optional<quint64> renaming);
    QString nameOf(quint64 collection) const;

    RavloLibrary& m_library;
    LibraryStorage& m_storage;
    LibraryUndoStack& m_history;
    QWidget* m_dialogParent;
    std::function<void(const QString&)> m_status;
    NameQuestion m_ask;
    Refusal m_refuse;
};
