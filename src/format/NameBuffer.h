// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Decodes the name fields of one file's patch blocks into a few shared string buffers instead of
// one allocation per name. Each name is a string that refers to its place in a buffer, followed by
// a '\0' like any other string; writing to it detaches it, so names never change one another.
// A kept name keeps its buffer alive: at most kNamesPerBuffer names' worth of characters.
class NameBuffer
{
public:
    // Room is made for at most `names` names in all, a buffer at a time, so a count read from a
    // file never allocates more than the names actually decoded need.
    explicit NameBuffer(qsizetype names);

    // The same text as SPatch::getStringFrom16UInt8 of the 16-byte field.
    QString decode(const char* field);

    static constexpr qsizetype kNamesPerBuffer = 128;

private:
    bool makeRoom();

    QString m_buffer;
    char16_t* m_next = nullptr;
    qsizetype m_room = 0;
    qsizetype m_namesLeft = 0;
};
