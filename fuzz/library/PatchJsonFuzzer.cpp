// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The patch object reader never crashes, and a patch it accepts is written and read back unchanged.
#include "library/RavloPatch.h"

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

bool sameValues(const RavloPatch& a, const RavloPatch& b)
{
    return a == b && a.id == b.id && a.empty == b.empty;
}

[[noreturn]] void fail(const char* what, const std::string& text)
{
    std::fprintf(stderr, "%s: %s\n", what, text.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RavloPatch patch;
    try {
        patch = RavloPatch::fromJson(json::parse(data, data + size));
    } catch (const json::exception&) {
        return 0;
    }
    const std::string written = patch.toJson().dump();
    RavloPatch back;
    try {
        back = RavloPatch::fromJson(json::parse(written));
    } catch (const json::exception& e) {
        fail("written patch refused", written + " (" + e.what() + ")");
    }
    if (!sameValues(patch, back)) {
        fail("patch changed on the way back", written);
    }
    if (back.toJson().dump() != written) {
        fail("second write differs", written);
    }
    return 0;
}
