// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QtGlobal>

// Tells whether a document's text is exactly what the writer makes of the values it reads as: then
// the text itself stands for the document, and a listing can hand it on without decoding every
// record into memory and encoding it again. Checked one patch at a time (each read, written again
// and compared), so the check needs the memory of one patch beside the text.
class DocumentAsWritten
{
public:
    struct Summary
    {
        qsizetype patches = 0;
        // The library is empty when its one patch is an empty one.
        bool onlyAnEmptyPatch = false;
    };

    // True when LibraryJsonWriter::write(LibraryDocument::read(text)) gives `text` back byte for
    // byte; false for anything else (not plain, not readable, or written otherwise).
    static bool holds(const QByteArray& text, Summary* summary = nullptr);
};
