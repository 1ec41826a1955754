// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The library document reader never crashes, and a document it accepts is written and read back
// with the same values. The reader of the plain shape takes only what the general reader takes,
// with the same values. A text the written-form check accepts reads and writes back to itself.
#include "library/DocumentAsWritten.h"
#include "library/LibraryDocument.h"
#include "library/LibraryJsonReader.h"

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

namespace {

// Prints at most text.size() bytes and stops earlier at a zero byte, so the input shown may be cut
// short. Since this never returns, callers can use an optional right after testing it and calling
// fail().
[[noreturn]] void fail(const char* what, const QByteArray& text)
{
    std::fprintf(stderr, "%s: %.*s\n", what, static_cast<int>(text.size()), text.constData());
    std::abort();
}

bool sameDocument(const LibraryDocument& a, const LibraryDocument& b)
{
    if (a.defaultPatch != b.defaultPatch || a.patches.size() != b.patches.size() ||
        !(a.deleted == b.deleted) || !(a.extra == b.extra)) {
        return false;
    }
    for (qsizetype i = 0; i < a.patches.size(); ++i) {
        const RavloPatch& p = a.patches.at(i);
        const RavloPatch& q = b.patches.at(i);
        if (!(p == q) || p.id != q.id || p.empty != q.empty ||
            std::bit_cast<quint64>(p.date) != std::bit_cast<quint64>(q.date) ||
            std::bit_cast<quint64>(p.modified) != std::bit_cast<quint64>(q.modified) ||
            !(p.extra == q.extra)) {
            return false;
        }
    }
    return true;
}

// The check goes one way: input the plain reader declines proves nothing and is passed over, but
// input it takes must also be taken by the general reader.
void checkPlainReader(const QByteArray& input)
{
    const std::optional<LibraryDocument> plain = LibraryJsonReader::read(input);
    if (!plain) {
        return;
    }
    try {
        // Bad syntax makes parse() throw a json::exception, which the handler below turns into a
        // failure, because the plain reader has already accepted these bytes.
        const LibraryDocument general = LibraryDocument::fromJson(
            nlohmann::json::parse(input.constData(), input.constData() + input.size()));
        if (!sameDocument(*plain, general)) {
            fail("plain reader differs from the general reader", input);
        }
    } catch (const nlohmann::json::exception&) {
        fail("plain reader took what the general reader refuses", input);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    checkPlainReader(input);
    const bool asWritten = DocumentAsWritten::holds(input);
    const std::optional<LibraryDocument> document = LibraryDocument::read(input);
    if (!document) {
        if (asWritten) {
            fail("written form accepted of a refused text", input);
        }
        return 0;
    }
    if (asWritten && document->toJsonText() != input) {
        fail("written form accepted of a text that writes otherwise", input);
    }
    (void)document->count();
    const QByteArray written = document->toJsonText();
    const std::optional<LibraryDocument> back = LibraryDocument::read(written);
    if (!back) {
        fail("written document refused", written);
    }
    if (!sameDocument(*back, *document)) {
        fail("document changed on the way back", written);
    }
    if (back->toJsonText() != written) {
        fail("second write differs", written);
    }
    return 0;
}
