// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/LibraryJsonWriter.h"

#include "library/LibraryDocument.h"
#include "library/sync/SyncMembers.h"
#include "library/sync/UnknownMembers.h"

#include <QString>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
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
constexpr qsizetype kPatchFixedBytes = 300;
// Any UTF-16 unit takes at most six bytes: an escape (\u00XX), or three UTF-8 bytes.
constexpr qsizetype kBytesPerUnit = 6;

qsizetype extraBytes(const UnknownMembers& extra)
{
    qsizetype bytes = 0;
    for (const UnknownMember& member : extra.members()) {
        // A UTF-8 key of n bytes holds at most n UTF-16 units.
        bytes += 8 + kBytesPerUnit * member.key.size() + member.value.size();
    }
    return bytes;
}

// Writes the members of one object in name order, as the general JSON writer orders them, with
// the members this program does not know placed among its own. Room for everything is reserved
// by the caller.
class ObjectMembers
{
public:
    ObjectMembers(Output& out, const UnknownMembers& extra) : m_out(out), m_extra(extra.members())
    {
        m_out.reserve(1);
        m_out.put('{');
    }

    // The members of an object already written up to and including `written`.
    ObjectMembers(Output& out, const UnknownMembers& extra, std::string_view written)
        : m_out(out), m_extra(extra.members()), m_first(false)
    {
        while (m_next < m_extra.size() && !(written < nameOf(m_extra.at(m_next)))) {
            ++m_next;
        }
    }

    // Starts the member `key`: what follows is its value.
    void key(std::string_view key)
    {
        putExtrasBefore(key);
        separate();
        m_out.put('"');
        m_out.put(key);
        m_out.put("\":");
    }

    void close()
    {
        putExtrasBefore(std::nullopt);
        m_out.put('}');
    }

private:
    static std::string_view nameOf(const UnknownMember& member)
    {
        return std::string_view(member.key.constData(), static_cast<size_t>(member.key.size()));
    }

    void separate()
    {
        if (!m_first) {
            m_out.put(',');
        }
        m_first = false;
    }

    void putExtrasBefore(std::optional<std::string_view> key)
    {
        while (m_next < m_extra.size()) {
            const UnknownMember& member = m_extra.at(m_next);
            if (key && !(nameOf(member) < *key)) {
                return;
            }
            separate();
            m_out.putString(QString::fromUtf8(member.key));
            m_out.put(':');
            m_out.put(std::string_view(member.value.constData(), static_cast<size_t>(member.value.size())));
            ++m_next;
        }
    }

    Output& m_out;
    const QList<UnknownMember>& m_extra;
    qsizetype m_next = 0;
    bool m_first = true;
};

void putPatch(Output& out, const RavloPatch& patch)
{
    out.reserve(kPatchFixedBytes + extraBytes(patch.extra) +
                kBytesPerUnit * (patch.name.size() + patch.comment.size() + patch.version.size()));
    ObjectMembers members(out, patch.extra);
    members.key("bass");
    out.putBool(patch.bass);
    members.key("clean");
    out.putBool(patch.clean);
    members.key("comment");
    out.putString(patch.comment);
    members.key("crunch");
    out.putBool(patch.crunch);
    members.key("date");
    out.putDouble(patch.date);
    members.key("drive");
    out.putBool(patch.drive);
    members.key("empty");
    out.putBool(patch.empty);
    members.key("guitar");
    out.putBool(patch.guitar);
    members.key("hasUserIR");
    out.putBool(patch.hasUserIR);
    members.key("higain");
    out.putBool(patch.higain);
    members.key("id");
    out.putUnsigned(patch.id);
    // A record no change has touched has no time to write: it reads back as the oldest.
    if (SyncMembers::isSet(patch.modified)) {
        members.key(SyncMembers::kModified);
        out.putDouble(patch.modified);
    }
    members.key("name");
    out.putString(patch.name);
    members.key("rythm");
    out.putBool(patch.rythm);
    members.key("solo");
    out.putBool(patch.solo);
    members.key("version");
    out.putString(patch.version);
    members.close();
}

void putDeleted(Output& out, const DeletedPatches& deleted)
{
    out.reserve(2);
    out.put('[');
    const char* separator = "\n";
    for (const DeletedPatch& entry : deleted.list()) {
        out.reserve(96);
        out.put(separator);
        separator = ",\n";
        out.put(R"({"id":)");
        out.putUnsigned(entry.id);
        out.put(R"(,"time":)");
        out.putDouble(entry.time);
        out.put('}');
    }
    out.reserve(2);
    if (!deleted.isEmpty()) {
        out.put('\n');
    }
    out.put(']');
}

// The document is an object whose last member of this program is "patches": everything up to its
// array's opening bracket, and the rest after its closing bracket.
void putDocumentStart(Output& out, const LibraryDocument& document, ObjectMembers& members)
{
    out.reserve(80 + extraBytes(document.extra));
    members.key("defaultPatch");
    if (document.defaultPatch) {
        out.putUnsigned(*document.defaultPatch);
    } else {
        out.put("null");
    }
    if (!document.deleted.isEmpty()) {
        members.key(SyncMembers::kDeleted);
        putDeleted(out, document.deleted);
        out.reserve(16 + extraBytes(document.extra));
    }
    members.key("patches");
    out.put('[');
}

// Each patch object on a line of its own: the line break before it, and the comma of the one before.
void putPatchSeparator(Output& out, bool first)
{
    out.reserve(2);
    out.put(first ? std::string_view("\n") : std::string_view(",\n"));
}

void putDocumentEnd(Output& out, const LibraryDocument& document, bool anyPatch, ObjectMembers& members)
{
    out.reserve(4 + extraBytes(document.extra));
    if (anyPatch) {
        out.put('\n');
    }
    out.put(']');
    members.close();
    out.reserve(1);
    out.put('\n');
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
    ObjectMembers members(out, document.extra);
    putDocumentStart(out, document, members);
    bool first = true;
    for (const RavloPatch& patch : document.patches) {
        putPatchSeparator(out, first);
        putPatch(out, patch);
        first = false;
    }
    putDocumentEnd(out, document, !first, members);
    text = std::move(out).take();
}

void LibraryJsonWriter::writePatch(const RavloPatch& patch, QByteArray& text)
{
    Output out(std::move(text), 0);
    putPatch(out, patch);
    text = std::move(out).take();
}

void LibraryJsonWriter::writePatchSeparator(bool first, QByteArray& text)
{
    text.append(first ? "\n" : ",\n");
}

void LibraryJsonWriter::writeDocumentStart(const LibraryDocument& document, QByteArray& text)
{
    Output out(std::move(text), 80);
    ObjectMembers members(out, document.extra);
    putDocumentStart(out, document, members);
    text = std::move(out).take();
}

void LibraryJsonWriter::writeDocumentEnd(const LibraryDocument& document, bool anyPatch, QByteArray& text)
{
    Output out(std::move(text), 8);
    ObjectMembers members(out, document.extra, "patches");
    putDocumentEnd(out, document, anyPatch, members);
    text = std::move(out).take();
}
