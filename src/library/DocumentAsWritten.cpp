// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/DocumentAsWritten.h"

#include "library/LibraryDocument.h"
#include "library/LibraryJsonReader.h"
#include "library/LibraryJsonWriter.h"
#include "library/Utf8Sequence.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>
#include <thread>
#include <vector>

namespace {

// Walks one patch object and accepts only the very bytes the writer makes of the values it reads
// as: its members in the writer's order and nothing between them, each value in the one form the
// writer gives it. Anything the writer would put otherwise is refused, which only sends the text
// the general way.
class PatchScan
{
public:
    PatchScan(const char* it, const char* end) : m_it(it), m_end(end) {}

    // Whether a patch object as written starts here; then end() is where it ends.
    bool patch(bool* empty);
    const char* end() const { return m_it; }

private:
    // A fixed text, compared in a few wide loads: most of a patch object's bytes are its names.
    template <size_t N> bool literal(const char (&text)[N])
    {
        constexpr size_t size = N - 1;
        if (static_cast<size_t>(m_end - m_it) < size || std::memcmp(m_it, text, size) != 0) {
            return false;
        }
        m_it += size;
        return true;
    }
    bool boolean(bool* value = nullptr)
    {
        const bool set = literal("true");
        if (!set && !literal("false")) {
            return false;
        }
        if (value != nullptr) {
            *value = set;
        }
        return true;
    }
    bool unsignedNumber();
    bool floatingNumber();
    bool string();

    const char* m_it;
    const char* const m_end;
};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool PatchScan::unsignedNumber()
{
    const char* const start = m_it;
    while (m_it != m_end && isDigit(*m_it)) {
        ++m_it;
    }
    quint64 value = 0;
    const auto [ptr, ec] = std::from_chars(start, m_it, value);
    // Without a leading zero and within 64 bits, the digits are the writer's own.
    return m_it != start && !(*start == '0' && m_it - start > 1) && ec == std::errc() && ptr == m_it;
}

bool PatchScan::floatingNumber()
{
    const char* const start = m_it;
    bool fractionOrExponent = false;
    while (m_it != m_end) {
        const char c = *m_it;
        if (c == '.' || c == 'e') {
            fractionOrExponent = true;
        } else if (!isDigit(c) && c != '-' && c != '+') {
            break;
        }
        ++m_it;
    }
    // The writer always writes a fraction or an exponent; a number without one reads as an
    // integer, which it would write otherwise.
    if (!fractionOrExponent || *start == '+') {
        return false;
    }
    double value = 0;
    const auto [ptr, ec] = std::from_chars(start, m_it, value);
    if (ec != std::errc() || ptr != m_it) {
        return false;
    }
    // The shortest text of the value, as the writer puts it.
    char written[40];
    char* last = std::to_chars(written, written + sizeof written - 2, value).ptr;
    if (std::none_of(written, last, [](char c) { return c == '.' || c == 'e'; })) {
        *last++ = '.';
        *last++ = '0';
    }
    return last - written == m_it - start &&
           std::memcmp(written, start, static_cast<size_t>(last - written)) == 0;
}

bool PatchScan::string()
{
    if (!literal("\"")) {
        return false;
    }
    while (m_it != m_end) {
        const unsigned char c = static_cast<unsigned char>(*m_it);
        if (c == '"') {
            ++m_it;
            return true;
        }
        if (c < 0x20) {
            return false;
        }
        if (c >= 0x80) {
            const auto* const at = reinterpret_cast<const unsigned char*>(m_it);
            const qsizetype length = Utf8Sequence::length(at, reinterpret_cast<const unsigned char*>(m_end));
            if (length == 0) {
                return false;
            }
            // Noncharacters are left to the general way rather than trusting every conversion to
            // keep them.
            if (length == 3 && ((c == 0xEF && at[1] == 0xB7 && at[2] >= 0x90 && at[2] <= 0xAF) ||
                                (c == 0xEF && at[1] == 0xBF && at[2] >= 0xBE))) {
                return false;
            }
            if (length == 4 && (at[1] & 0x0F) == 0x0F && at[2] == 0xBF && at[3] >= 0xBE) {
                return false;
            }
            m_it += length;
            continue;
        }
        if (c != '\\') {
            ++m_it;
            continue;
        }
        if (m_end - m_it < 2) {
            return false;
        }
        const char escaped = m_it[1];
        if (escaped == '"' || escaped == '\\' || escaped == 'b' || escaped == 'f' || escaped == 'n' ||
            escaped == 'r' || escaped == 't') {
            m_it += 2;
            continue;
        }
        // Any other escape the writer makes is a control character as \u00xx in lower case.
        static constexpr char kHex[] = "0123456789abcdef";
        if (escaped != 'u' || m_end - m_it < 6 || m_it[2] != '0' || m_it[3] != '0' ||
            (m_it[4] != '0' && m_it[4] != '1')) {
            return false;
        }
        const char* const digit = std::strchr(kHex, m_it[5]);
        if (digit == nullptr || *digit == '\0') {
            return false;
        }
        const int code = (m_it[4] - '0') * 16 + static_cast<int>(digit - kHex);
        if (code == '\b' || code == '\f' || code == '\n' || code == '\r' || code == '\t') {
            return false;
        }
        m_it += 6;
    }
    return false;
}

bool PatchScan::patch(bool* empty)
{
    return literal(R"({"bass":)") && boolean() && literal(R"(,"clean":)") && boolean() &&
           literal(R"(,"comment":)") && string() && literal(R"(,"crunch":)") && boolean() &&
           literal(R"(,"date":)") && floatingNumber() && literal(R"(,"drive":)") && boolean() &&
           literal(R"(,"empty":)") && boolean(empty) && literal(R"(,"guitar":)") && boolean() &&
           literal(R"(,"hasUserIR":)") && boolean() && literal(R"(,"higain":)") && boolean() &&
           literal(R"(,"id":)") && unsignedNumber() && (!literal(R"(,"modified":)") || floatingNumber()) &&
           literal(R"(,"name":)") && string() && literal(R"(,"rythm":)") && boolean() &&
           literal(R"(,"solo":)") && boolean() && literal(R"(,"version":)") && string() && literal("}");
}

bool sameBytes(std::string_view text, const QByteArray& written)
{
    return text.size() == static_cast<size_t>(written.size()) &&
           std::memcmp(text.data(), written.constData(), text.size()) == 0;
}

// The patch objects from `from` on, each followed by ",\n": a part of the array that ends right
// after the separator at `to`, or (last) the array's last part, which ends where its last patch
// object does.
struct Run
{
    const char* from;
    const char* to;
    bool last;
    // Filled by scan():
    bool ok = false;
    const char* stop = nullptr; // where the last part's objects end
    qsizetype count = 0;
    bool firstEmpty = false;

    void scan()
    {
        const char* it = from;
        while (true) {
            bool empty = false;
            PatchScan patch(it, to);
            if (!patch.patch(&empty)) {
                return;
            }
            firstEmpty = count == 0 ? empty : firstEmpty;
            ++count;
            it = patch.end();
            if (to - it >= 2 && it[0] == ',' && it[1] == '\n') {
                it += 2;
                if (it == to && !last) {
                    ok = true;
                    return;
                }
                continue;
            }
            ok = last;
            stop = it;
            return;
        }
    }
};

// Splits the array's objects into runs that start at a line break followed by an object: in a
// text as written every other line break stands in a separator, so each run is checked on its own.
std::vector<Run> runsOf(const char* from, const char* end)
{
    constexpr qsizetype kLeastRun = 1 << 20;
    const qsizetype size = end - from;
    const qsizetype threads = std::clamp<qsizetype>(std::thread::hardware_concurrency(), 1, 8);
    const qsizetype wanted = std::clamp<qsizetype>(size / kLeastRun, 1, threads);
    std::vector<Run> runs;
    const char* runStart = from;
    for (qsizetype i = 1; i < wanted; ++i) {
        const char* at = std::max(runStart, from + size * i / wanted);
        while (true) {
            at = static_cast<const char*>(std::memchr(at, '\n', static_cast<size_t>(end - at)));
            if (at == nullptr || end - at < 2 || at[1] == '{') {
                break;
            }
            ++at;
        }
        if (at == nullptr || end - at < 2) {
            break;
        }
        runs.push_back(Run{runStart, at + 1, false});
        runStart = at + 1;
    }
    runs.push_back(Run{runStart, end, true});
    return runs;
}

} // namespace

bool DocumentAsWritten::holds(const QByteArray& text, Summary* summary)
{
    const std::string_view whole(text.constData(), static_cast<size_t>(text.size()));
    // The members before the patches hold numbers only (the default patch, the deletes), so the
    // first "patches" key is the document's.
    static constexpr std::string_view kPatches = R"("patches":[)";
    const size_t array = whole.find(kPatches);
    if (array == std::string_view::npos) {
        return false;
    }
    const std::string_view start = whole.substr(0, array + kPatches.size());
    // The members before the patches, read as a document of no patch and written again.
    const auto outline =
        LibraryJsonReader::read(QByteArray(start.data(), static_cast<qsizetype>(start.size())) + "]}");
    if (!outline) {
        return false;
    }
    QByteArray written;
    LibraryJsonWriter::writeDocumentStart(*outline, written);
    if (!sameBytes(start, written)) {
        return false;
    }
    const char* it = start.data() + start.size();
    const char* const end = whole.data() + whole.size();
    qsizetype count = 0;
    bool firstEmpty = false;
    // Each patch object on a line of its own, after "\n" for the first and ",\n" for the others.
    if (end - it >= 2 && it[0] == '\n' && it[1] == '{') {
        std::vector<Run> runs = runsOf(it + 1, end);
        {
            std::vector<std::jthread> helpers;
            for (size_t i = 1; i < runs.size(); ++i) {
                helpers.emplace_back([&run = runs[i]] { run.scan(); });
            }
            runs.front().scan();
        }
        for (const Run& run : runs) {
            if (!run.ok) {
                return false;
            }
            count += run.count;
        }
        firstEmpty = runs.front().firstEmpty;
        it = runs.back().stop;
    }
    written.resize(0);
    LibraryJsonWriter::writeDocumentEnd(*outline, count > 0, written);
    if (!sameBytes(std::string_view(it, static_cast<size_t>(end - it)), written)) {
        return false;
    }
    if (summary != nullptr) {
        summary->patches = count;
        summary->onlyAnEmptyPatch = count == 1 && firstEmpty;
    }
    return true;
}
