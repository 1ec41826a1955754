#pragma once

#include "library/RavloPatch.h"

#include <QList>
#include <QString>

// The lower-cased names and comments and the flags of a library's patches, side by side in one
// compact list, so filtering a large library reads little memory and maps no text per keystroke.
class LibrarySearchIndex
{
public:
    enum Flag : quint16
    {
        userIR = 1 << 0,
        guitar = 1 << 1,
        bass = 1 << 2,
        clean = 1 << 3,
        crunch = 1 << 4,
        drive = 1 << 5,
        higain = 1 << 6,
        rythm = 1 << 7,
        solo = 1 << 8,
    };

    struct Entry
    {
        QString name;    // lower-cased
        QString comment; // lower-cased
        quint16 flags = 0;
    };

    static quint16 flagsOf(const RavloPatch& patch);
    static Entry entryOf(const RavloPatch& patch);

    void rebuild(const QList<RavloPatch>& patches);
    void append(const RavloPatch& patch) { m_entries.append(entryOf(patch)); }
    void update(qsizetype index, const RavloPatch& patch) { m_entries[index] = entryOf(patch); }

    const QList<Entry>& entries() const { return m_entries; }

private:
    QList<Entry> m_entries;
};

Q_DECLARE_TYPEINFO(LibrarySearchIndex::Entry, Q_RELOCATABLE_TYPE);
