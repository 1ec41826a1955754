// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/LibraryJsonReader.h"

#include "library/LibraryDocument.h"
#include "library/Utf8Sequence.h"
#include "library/sync/SyncMembers.h"

#include <QString>
#include <charconv>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace {

// Thrown inside the reader only: the text is not of the plain shape.
struct NotPlain
{};

// Turns the bytes of a library document into a LibraryDocument in one forward pass. document()
// walks the top-level object and calls patch() and deleted() for its arrays, which in turn use
// key() and the value readers. They share the cursor m_it, and each leaves it just past what it
// took. A mismatch at any depth throws NotPlain, which LibraryJsonReader::read turns into an empty
// result, so no half-filled document gets out. A Reader serves one document() call, since nothing
// sets the cursor back.
class Reader
{
public:
    // Keeps bare pointers into the array's storage, so the text must stay alive and unchanged
    // while the Reader is in use. The end comes from the size, so a zero byte inside the text does
    // not end it.
    explicit Reader(const QByteArray& text) : m_it(text.constData()), m_end(text.constData() + text.size()) {}

    LibraryDocument document();

private:
    // Being noreturn, it lets functions such as boolean() end in a call to it without a return
    // value.
    [[noreturn]] static void notPlain() { throw NotPlain{}; }

    // These four characters are the whole of JSON's white space; any other byte stays for the
    // caller to match or refuse.
    void skipSpace()
    {
        while (m_it != m_end && (*m_it == ' ' || *m_it == '\n' || *m_it == '\r' || *m_it == '\t')) {
            ++m_it;
        }
    }
    void expect(char c)
    {
        skipSpace();
        if (m_it == m_end || *m_it != c) {
            notPlain();
        }
        ++m_it;
    }
    // After skipping space: the next character is `c`, taken.
    bool take(char c)
    {
        // On a mismatch only white space has been passed, so the caller can go on to try something
        // else at the same place.
        skipSpace();
        if (m_it != m_end && *m_it == c) {
            ++m_it;
            return true;
        }
        return false;
    }
    // Matches at the cursor without skipping space, because string() needs the second half of an
    // escaped pair to follow directly. Callers that allow space skip it first. The length is
    // compared before the bytes, so memcmp never reads past the end.
    bool word(std::string_view w)
    {
        if (static_cast<size_t>(m_end - m_it) >= w.size() && std::memcmp(m_it, w.data(), w.size()) == 0) {
            m_it += w.size();
            return true;
        }
        return false;
    }

    // A member name: plain ASCII without escapes, as every name this reader knows is.
    std::string_view key();
    bool boolean();
    quint64 unsignedNumber();
    double number();
    QString string();
    void appendUtf8(std::string& out, char32_t c);
    unsigned hex4();
    RavloPatch patch();
    DeletedPatches deleted();

    // Next byte to read; it may equal m_end, so it is compared with m_end before being read.
    const char* m_it;
    const char* const m_end;
    // Text of the string being decoded, as UTF-8. It is a member so that its storage can serve one
    // escaped string after another.
    std::string m_scratch;
    // The version text met last, shared by the patches that follow with the same text.
    QString m_lastVersion;
};

// Takes the name and the colon after it, leaving the cursor before the value. The result points
// into the document's text and is not a copy. Refusing backslashes means the raw bytes are the
// name itself, so callers can compare them directly.
std::string_view Reader::key()
{
    expect('"');
    const char* const start = m_it;
    while (m_it != m_end && *m_it != '"') {
        const unsigned char c = static_cast<unsigned char>(*m_it);
        if (c == '\\' || c < 0x20 || c >= 0x80) {
            notPlain();
        }
        ++m_it;
    }
    if (m_it == m_end) {
        notPlain();
    }
    const std::string_view name(start, static_cast<size_t>(m_it - start));
    ++m_it;
    expect(':');
    return name;
}

// Does not check what follows the word: in "truex" the x is refused by the caller, which accepts
// only a comma or a closing brace there.
bool Reader::boolean()
{
    skipSpace();
    if (word("true")) {
        return true;
    }
    if (word("false")) {
        return false;
    }
    notPlain();
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A number's token ends where JSON says a value ends; anything else glued to it is no number.
bool endsToken(const char* it, const char* end)
{
    return it == end || *it == ',' || *it == '}' || *it == ']' || *it == ' ' || *it == '\n' || *it == '\r' ||
           *it == '\t';
}

quint64 Reader::unsignedNumber()
{
    skipSpace();
    // Decimal digits only, without a leading zero, fraction or exponent, within 64 bits: anything
    // else is a signed or floating-point number, or no JSON.
    const char* const start = m_it;
    while (m_it != m_end && isDigit(*m_it)) {
        ++m_it;
    }
    // Refuses an empty run of digits and "007", but takes "0". For "1.5" or "1e3" the scan stops
    // at the point or the e, which does not end a token.
    if (m_it == start || (*start == '0' && m_it - start > 1) || !endsToken(m_it, m_end)) {
        notPlain();
    }
    quint64 value = 0;
    const auto [ptr, ec] = std::from_chars(start, m_it, value);
    // The digits are known to be well formed here, so what remains to catch is a value above
    // 18446744073709551615.
    if (ec != std::errc() || ptr != m_it) {
        notPlain();
    }
    return value;
}

// Checks the JSON grammar by hand before converting, because from_chars is more lenient: it would
// take "01", "1." or "inf".
double Reader::number()
{
    skipSpace();
    const char* const start = m_it;
    bool integer = true;
    if (m_it != m_end && *m_it == '-') {
        ++m_it;
    }
    const char* const digits = m_it;
    while (m_it != m_end && isDigit(*m_it)) {
        ++m_it;
    }
    // Measured from after the minus sign, so "-01" is refused just as "01" is, while "-0" and
    // "0.5" pass.
    if (m_it == digits || (*digits == '0' && m_it - digits > 1)) {
        notPlain();
    }
    if (m_it != m_end && *m_it == '.') {
        integer = false;
        const char* const fraction = ++m_it;
        while (m_it != m_end && isDigit(*m_it)) {
            ++m_it;
        }
        if (m_it == fraction) {
            notPlain();
        }
    }
    if (m_it != m_end && (*m_it == 'e' || *m_it == 'E')) {
        integer = false;
        ++m_it;
        if (m_it != m_end && (*m_it == '+' || *m_it == '-')) {
            ++m_it;
        }
        const char* const exponent = m_it;
        while (m_it != m_end && isDigit(*m_it)) {
            ++m_it;
        }
        if (m_it == exponent) {
            notPlain();
        }
    }
    if (!endsToken(m_it, m_end)) {
        notPlain();
    }
    // An integer within 64 bits is read as an integer and then converted, as the general reader
    // does; any other number is rounded from its decimal text once.
    if (integer) {
        // Signed and unsigned 64-bit types are both needed to cover the range: -5 fits only the
        // first, 18446744073709551615 only the second. An integer too large for its type, such as
        // 18446744073709551616, falls through to the decimal conversion below.
        if (*start == '-') {
            qint64 value = 0;
            const auto [ptr, ec] = std::from_chars(start, m_it, value);
            if (ec == std::errc() && ptr == m_it) {
                return static_cast<double>(value);
            }
        } else {
            quint64 value = 0;
            const auto [ptr, ec] = std::from_chars(start, m_it, value);
            if (ec == std::errc() && ptr == m_it) {
                return static_cast<double>(value);
            }
        }
    }
    double value = 0;
    const auto [ptr, ec] = std::from_chars(start, m_it, value);
    // Out of range (an overflow to infinity, an underflow) is left to the general reader.
    if (ec != std::errc() || ptr != m_it) {
        notPlain();
    }
    return value;
}

// Reads exactly four hex digits of either case, the first being the highest: "00e9" gives 0xE9,
// that is 233. The length check up front lets the loop read without testing for the end.
unsigned Reader::hex4()
{
    if (m_end - m_it < 4) {
        notPlain();
    }
    unsigned value = 0;
    for (int i = 0; i < 4; ++i) {
        const char c = *m_it++;
        value <<= 4;
        if (c >= '0' && c <= '9') {
            value |= static_cast<unsigned>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            value |= static_cast<unsigned>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            value |= static_cast<unsigned>(c - 'A' + 10);
        } else {
            notPlain();
        }
    }
    return value;
}

// Expects a code point of at most 0x10FFFF that is no surrogate, which string() has made sure of.
// The lead byte holds the top bits and each later byte six more: 0xE9 becomes C3 A9, and 0x20AC
// becomes E2 82 AC.
void Reader::appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Scans to the closing quote and copies only when an escape is met. For a\nbc the run "a" is
// appended, then a line break, and the tail "bc" after the loop. Working in UTF-8 lets raw bytes
// be copied as they stand, with one conversion to QString at the end.
QString Reader::string()
{
    expect('"');
    const char* const start = m_it;
    bool escaped = false;
    m_scratch.clear();
    const char* run = start; // the bytes since the last escape, copied when the next one comes
    while (true) {
        if (m_it == m_end) {
            notPlain();
        }
        const unsigned char c = static_cast<unsigned char>(*m_it);
        if (c == '"') {
            break;
        }
        if (c < 0x20) {
            notPlain();
        }
        // A sequence is checked and stepped over as a whole; its bytes stay in the current run. A
        // length of zero marks bytes that are refused, so they are not silently replaced during
        // the conversion to QString.
        if (c >= 0x80) {
            const qsizetype length = Utf8Sequence::length(reinterpret_cast<const unsigned char*>(m_it),
                                                          reinterpret_cast<const unsigned char*>(m_end));
            if (length == 0) {
                notPlain();
            }
            m_it += length;
            continue;
        }
        if (c != '\\') {
            ++m_it;
            continue;
        }
        escaped = true;
        // Must come before the cursor moves on, so that the run ends just before the backslash.
        m_scratch.append(run, static_cast<size_t>(m_it - run));
        ++m_it;
        if (m_it == m_end) {
            notPlain();
        }
        switch (*m_it++) {
        case '"':
            m_scratch += '"';
            break;
        case '\\':
            m_scratch += '\\';
            break;
        case '/':
            m_scratch += '/';
            break;
        case 'b':
            m_scratch += '\b';
            break;
        case 'f':
            m_scratch += '\f';
            break;
        case 'n':
            m_scratch += '\n';
            break;
        case 'r':
            m_scratch += '\r';
            break;
        case 't':
            m_scratch += '\t';
            break;
        case 'u': {
            char32_t code = hex4();
            // The second half of a pair cannot come first, and a first half must be followed at
            // once by an escaped second half. A lone surrogate has no UTF-8 form, so it is
            // refused.
            if (code >= 0xDC00 && code <= 0xDFFF) {
                notPlain();
            }
            if (code >= 0xD800 && code <= 0xDBFF) {
                if (!word("\\u")) {
                    notPlain();
                }
                const char32_t low = hex4();
                if (low < 0xDC00 || low > 0xDFFF) {
                    notPlain();
                }
                // Each half carries ten bits: for D83D and DE00 this is 0x10000 + (0x3D << 10) +
                // 0x200, which gives 0x1F600.
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            }
            appendUtf8(m_scratch, code);
            break;
        }
        default:
            notPlain();
        }
        run = m_it;
    }
    const char* const stop = m_it;
    ++m_it;
    // Without escapes the bytes in the document are already the string's UTF-8, so m_scratch is
    // not needed.
    if (!escaped) {
        return QString::fromUtf8(start, stop - start);
    }
    m_scratch.append(run, static_cast<size_t>(stop - run));
    return QString::fromStdString(m_scratch);
}

// Members may come in any order. Each known name sets one bit, and the bits gathered in seen
// decide at the end whether the record is complete.
RavloPatch Reader::patch()
{
    enum Member : unsigned
    {
        id = 1u << 0,
        name = 1u << 1,
        hasUserIR = 1u << 2,
        comment = 1u << 3,
        version = 1u << 4,
        date = 1u << 5,
        guitar = 1u << 6,
        bass = 1u << 7,
        clean = 1u << 8,
        crunch = 1u << 9,
        drive = 1u << 10,
        higain = 1u << 11,
        rythm = 1u << 12,
        solo = 1u << 13,
        empty = 1u << 14,
        // Bits 0 to 14, the required members. modified has bit 15, outside this mask, so a patch
        // without it is still complete; a new required member must get a bit inside the mask.
        all = (1u << 15) - 1,
        modified = 1u << 15 // optional
    };
    RavloPatch p;
    unsigned seen = 0;
    expect('{');
    do {
        const std::string_view k = key();
        // Stays 0 when no name matches, which is how an unknown member is told apart after the
        // switch.
        unsigned member = 0;
        // Dispatch on the first letter, then the whole name.
        switch (k.empty() ? '\0' : k.front()) {
        case 'b':
            if (k == "bass") {
                member = bass;
                p.bass = boolean();
            }
            break;
        case 'c':
            if (k == "clean") {
                member = clean;
                p.clean = boolean();
            } else if (k == "comment") {
                member = comment;
                p.comment = string();
            } else if (k == "crunch") {
                member = crunch;
                p.crunch = boolean();
            }
            break;
        case 'd':
            if (k == "date") {
                member = date;
                p.date = number();
            } else if (k == "drive") {
                member = drive;
                p.drive = boolean();
            }
            break;
        case 'e':
            if (k == "empty") {
                member = empty;
                p.empty = boolean();
            }
            break;
        case 'g':
            if (k == "guitar") {
                member = guitar;
                p.guitar = boolean();
            }
            break;
        case 'h':
            if (k == "hasUserIR") {
                member = hasUserIR;
                p.hasUserIR = boolean();
            } else if (k == "higain") {
                member = higain;
                p.higain = boolean();
            }
            break;
        case 'i':
            if (k == "id") {
                member = id;
                p.id = unsignedNumber();
            }
            break;
        case 'm':
            // An absent member leaves p.modified at the value a new RavloPatch has.
            if (k == SyncMembers::kModified) {
                member = modified;
                p.modified = SyncMembers::modifiedFrom(number());
            }
            break;
        case 'n':
            if (k == "name") {
                member = name;
                p.name = string();
            }
            break;
        case 'r':
            if (k == "rythm") {
                member = rythm;
                p.rythm = boolean();
            }
            break;
        case 's':
            if (k == "solo") {
                member = solo;
                p.solo = boolean();
            }
            break;
        case 'v':
            if (k == "version") {
                member = version;
                // Most records of a library carry one of a few versions: they share one string.
                QString text = string();
                // Compared with the previous version only. Replacing m_lastVersion does not touch
                // earlier patches, since their QStrings hold on to the old storage themselves.
                if (text != m_lastVersion) {
                    m_lastVersion = std::move(text);
                }
                p.version = m_lastVersion;
            }
            break;
        default:
            break;
        }
        // Other members, and a member given twice, are left to the general reader.
        if (member == 0 || (seen & member) != 0) {
            notPlain();
        }
        seen |= member;
    } while (take(','));
    expect('}');
    // Tested with the mask rather than for equality with it, so that the optional bit may be set
    // too.
    if ((seen & all) != all) {
        notPlain();
    }
    return p;
}

// Stricter than patch(): the two members must come in this order with nothing after them, so an
// entry with the time first is refused.
DeletedPatches Reader::deleted()
{
    // Only entries of the shape this program writes; anything else goes to the general reader,
    // which leaves out what it cannot use.
    QList<DeletedPatch> list;
    expect('[');
    // The empty array is handled apart because the loop reads an entry before it looks for a
    // comma. It also means a trailing comma is refused, as an entry must follow.
    if (!take(']')) {
        do {
            DeletedPatch entry;
            expect('{');
            if (key() != SyncMembers::kDeletedId) {
                notPlain();
            }
            entry.id = unsignedNumber();
            expect(',');
            if (key() != SyncMembers::kDeletedTime) {
                notPlain();
            }
            entry.time = number();
            expect('}');
            list.append(entry);
        } while (take(','));
        expect(']');
    }
    return DeletedPatches(list);
}

// Takes the top-level members in any order, but each at most once. Only "patches" is required.
LibraryDocument Reader::document()
{
    LibraryDocument result;
    // These flags record that a member was met, which its value cannot tell: an empty array or a
    // null counts as given, and a second one falls through to the refusal below.
    bool havePatches = false;
    bool haveDefault = false;
    bool haveDeleted = false;
    expect('{');
    do {
        const std::string_view k = key();
        if (k == "patches" && !havePatches) {
            havePatches = true;
            expect('[');
            // Most patches take about three hundred bytes.
            result.patches.reserve((m_end - m_it) / 300 + 1);
            if (!take(']')) {
                do {
                    result.patches.append(patch());
                } while (take(','));
                expect(']');
            }
        } else if (k == SyncMembers::kDeleted && !haveDeleted) {
            haveDeleted = true;
            result.deleted = deleted();
        } else if (k == "defaultPatch" && !haveDefault) {
            haveDefault = true;
            skipSpace();
            // A null assigns nothing, so defaultPatch keeps its initial state, the same as when
            // the member is absent.
            if (!word("null")) {
                result.defaultPatch = unsignedNumber();
            }
        } else {
            notPlain();
        }
    } while (take(','));
    expect('}');
    skipSpace();
    // White space may follow the closing brace, but any further byte means the text is not one
    // plain document.
    if (m_it != m_end || !havePatches) {
        notPlain();
    }
    return result;
}

} // namespace

// An empty result does not say why the text was refused or where.
std::optional<LibraryDocument> LibraryJsonReader::read(const QByteArray& text)
{
    try {
        // The temporary Reader lives until document() has returned, within the lifetime of text.
        // Only NotPlain is caught: other exceptions, such as a failed allocation, pass on to the
        // caller instead of looking like a text of another shape.
        return Reader(text).document();
    } catch (const NotPlain&) {
        return std::nullopt;
    }
}
