// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/LibraryJsonWriter.h"

#include "library/LibraryDocument.h"

#include <QString>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

namespace {

// Appends into a buffer grown ahead of each patch, so every write below is a plain store.
class Output
{
public:
    // Appends to what `storage` holds, in its storage.
    Output(QByteArray&& storage, qsizetype capacity) : m_text(std::move(storage)), m_size(m_text.size())
    {
        m_text.reserve(m_size + capacity);
    }

    // Makes room for `bytes` more bytes.
    void reserve(qsizetype bytes)
    {
        if (m_text.capacity() - m_size < bytes) {
            m_text.reserve(std::max(m_text.capacity() * 2, m_size + bytes));
        }
        if (m_text.size() < m_text.capacity()) {
            m_text.resize(m_text.capacity());
        }
        m_data = m_text.data();
    }

    void put(char c) { m_data[m_size++] = c; }
    void put(std::string_view text)
    {
        std::memcpy(m_data + m_size, text.data(), text.size());
        m_size += static_cast<qsizetype>(text.size());
    }
    void putBool(bool value) { put(value ? std::string_view("true") : std::string_view("false")); }
    void putUnsigned(quint64 value)
    {
        m_size = std::to_chars(m_data + m_size, m_data + m_text.size(), value).ptr - m_data;
    }
    void putDouble(double value)
    {
        // A number JSON cannot hold would make the library unreadable: it is written as 0.
        if (!std::isfinite(value)) {
            value = 0.0;
        }
        char* const start = m_data + m_size;
        char* const end = std::to_chars(start, m_data + m_text.size(), value).ptr;
        m_size = end - m_data;
        // Shortest text that reads back to the same double; a ".0" keeps whole numbers floating
        // point, as they were, instead of becoming integers.
        if (std::string_view(start, static_cast<size_t>(end - start)).find_first_of(".e") ==
            std::string_view::npos) {
            put(".0");
        }
    }
    void putString(const QString& text);

    QByteArray take() &&
    {
        m_text.resize(m_size);
        return std::move(m_text);
    }

private:
    void putEscaped(char16_t c);

    QByteArray m_text;
    char* m_data = nullptr;
    qsizetype m_size = 0;
};

void Output::putEscaped(char16_t c)
{
    static constexpr char kHex[] = "0123456789abcdef";
    put('\\');
    switch (c) {
    case u'"':
        put('"');
        return;
    case u'\\':
        put('\\');
        return;
    case u'\b':
        put('b');
        return;
    case u'\f':
        put('f');
        return;
    case u'\n':
        put('n');
        return;
    case u'\r':
        put('r');
        return;
    case u'\t':
        put('t');
        return;
    default:
        put("u00");
        put(kHex[(c >> 4) & 0xF]);
        put(kHex[c & 0xF]);
        return;
    }
}

void Output::putString(const QString& text)
{
    // Written through a local cursor: stores through a char pointer could alias the members, which
    // would then be read back from memory on every character.
    char* out = m_data + m_size;
    *out++ = '"';
    const char16_t* it = reinterpret_cast<const char16_t*>(text.constData());
    const char16_t* const end = it + text.size();
    while (it != end) {
        const char16_t c = *it++;
        if (c < 0x80) {
            if (c >= 0x20 && c != u'"' && c != u'\\') {
                *out++ = static_cast<char>(c);
                continue;
            }
            m_size = out - m_data;
            putEscaped(c);
            out = m_data + m_size;
        } else if (c < 0x800) {
            *out++ = static_cast<char>(0xC0 | (c >> 6));
            *out++ = static_cast<char>(0x80 | (c & 0x3F));
        } else if (QChar::isHighSurrogate(c) && it != end && QChar::isLowSurrogate(*it)) {
            const char32_t u = QChar::surrogateToUcs4(c, *it++);
            *out++ = static_cast<char>(0xF0 | (u >> 18));
            *out++ = static_cast<char>(0x80 | ((u >> 12) & 0x3F));
            *out++ = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (u & 0x3F));
        } else if (QChar::isSurrogate(c)) {
            // A surrogate without its partner has no UTF-8 form: it becomes '?', as in Qt's own
            // conversion of the text to UTF-8 (QString::toUtf8), which the documents always had.
            *out++ = '?';
        } else {
            *out++ = static_cast<char>(0xE0 | (c >> 12));
            *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    *out++ = '"';
    m_size = out - m_data;
}

// The members' names and punctuation of one patch object, the numbers at their widest (20 digits
// of an id, 24 characters of a double and ".0"), with room to spare.
constexpr qsizetype kPatchFixedBytes = 256;
// Any UTF-16 unit takes at most six bytes: an escape (\u00XX), or three UTF-8 bytes.
constexpr qsizetype kBytesPerUnit = 6;

void putPatch(Output& out, const RavloPatch& patch, bool first = true)
{
    out.reserve(kPatchFixedBytes +
                kBytesPerUnit * (patch.name.size() + patch.comment.size() + patch.version.size()));
    if (!first) {
        out.put(',');
    }
    out.put(R"({"bass":)");
    out.putBool(patch.bass);
    out.put(R"(,"clean":)");
    out.putBool(patch.clean);
    out.put(R"(,"comment":)");
    out.putString(patch.comment);
    out.put(R"(,"crunch":)");
    out.putBool(patch.crunch);
    out.put(R"(,"date":)");
    out.putDouble(patch.date);
    out.put(R"(,"drive":)");
    out.putBool(patch.drive);
    out.put(R"(,"empty":)");
    out.putBool(patch.empty);
    out.put(R"(,"guitar":)");
    out.putBool(patch.guitar);
    out.put(R"(,"hasUserIR":)");
    out.putBool(patch.hasUserIR);
    out.put(R"(,"higain":)");
    out.putBool(patch.higain);
    out.put(R"(,"id":)");
    out.putUnsigned(patch.id);
    out.put(R"(,"name":)");
    out.putString(patch.name);
    out.put(R"(,"rythm":)");
    out.putBool(patch.rythm);
    out.put(R"(,"solo":)");
    out.putBool(patch.solo);
    out.put(R"(,"version":)");
    out.putString(patch.version);
    out.put('}');
}

void putDocumentStart(Output& out, const std::optional<PatchId>& defaultPatch)
{
    out.reserve(64);
    out.put(R"({"defaultPatch":)");
    if (defaultPatch) {
        out.putUnsigned(*defaultPatch);
    } else {
        out.put("null");
    }
    out.put(R"(,"patches":[)");
}

} // namespace

QByteArray LibraryJsonWriter::write(const LibraryDocument& document)
{
    QByteArray text;
    write(document, text);
    return text;
}

void LibraryJsonWriter::write(const LibraryDocument& document, QByteArray& text)
{
    text.resize(0);
    // Most patches take about three hundred bytes: one allocation serves a typical library.
    Output out(std::move(text), 64 + document.patches.size() * 320);
    putDocumentStart(out, document.defaultPatch);
    bool first = true;
    for (const RavloPatch& patch : document.patches) {
        putPatch(out, patch, first);
        first = false;
    }
    out.reserve(2);
    out.put("]}");
    text = std::move(out).take();
}

void LibraryJsonWriter::writePatch(const RavloPatch& patch, QByteArray& text)
{
    Output out(std::move(text), 0);
    putPatch(out, patch);
    text = std::move(out).take();
}

void LibraryJsonWriter::writeDocumentStart(const std::optional<PatchId>& defaultPatch, QByteArray& text)
{
    Output out(std::move(text), 64);
    putDocumentStart(out, defaultPatch);
    text = std::move(out).take();
}
