#pragma once

#include <QByteArray>

struct LibraryDocument;

// Writes the library document as compact JSON text straight from its values, without building a
// tree first. Members stand in name order, as the general JSON writer puts them; the text reads
// back to the same values through any JSON reader.
class LibraryJsonWriter
{
public:
    static QByteArray write(const LibraryDocument& document);
};
