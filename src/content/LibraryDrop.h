// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/TransferablePatch.h"

#include <QList>
#include <QtGlobal>

class LibraryStorage;
class RavloContent;
class RavloLibrary;

// A drop onto the library list: one library row moves within the library; content slots are taken
// over into the library.
class LibraryDrop
{
public:
    LibraryDrop(RavloLibrary& library, RavloContent& content, LibraryStorage& storage);

    // `location` is the position in the library's full patch list before which the items were
    // dropped (the caller maps a shown row to it while a filter hides rows).
    // One item from the library: the patch moves there, the order is saved and a save scheduled.
    // Otherwise every item from a content slot (cid) still present is copied, dated now and
    // appended at the end (location is not used); the first becomes the selection.
    void drop(const QList<TransferablePatch>& items, qint64 location);

private:
    RavloLibrary& m_library;
    RavloContent& m_content;
    LibraryStorage& m_storage;
};
