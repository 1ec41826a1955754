// The library document reader never crashes, and a document it accepts is written and read back
// with the same values.
#include "library/LibraryDocument.h"

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what, const QByteArray& text)
{
    std::fprintf(stderr, "%s: %.*s\n", what, static_cast<int>(text.size()), text.constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<LibraryDocument> document = LibraryDocument::read(input);
    if (!document) {
        return 0;
    }
    (void)document->count();
    const QByteArray written = document->toJsonText();
    const std::optional<LibraryDocument> back = LibraryDocument::read(written);
    if (!back) {
        fail("written document refused", written);
    }
    if (back->defaultPatch != document->defaultPatch || back->patches.size() != document->patches.size()) {
        fail("document changed on the way back", written);
    }
    for (qsizetype i = 0; i < back->patches.size(); ++i) {
        const RavloPatch& a = document->patches.at(i);
        const RavloPatch& b = back->patches.at(i);
        if (!(a == b) || a.id != b.id || a.empty != b.empty) {
            fail("patch changed on the way back", written);
        }
    }
    if (back->toJsonText() != written) {
        fail("second write differs", written);
    }
    return 0;
}
