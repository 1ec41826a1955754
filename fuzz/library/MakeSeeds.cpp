// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the seed corpora of the library's fuzz targets: patch objects and library documents of
// our own making, valid ones and a few that must be refused.
#include "library/LibraryDocument.h"
#include "library/RavloPatch.h"
#include "support/LibraryBuilder.h"
#include "support/SeedCorpora.h"

#include <nlohmann/json.hpp>

namespace {

// dump() without arguments gives compact text. The size is passed along, so the array's length
// does not depend on a terminating zero.
QByteArray text(const nlohmann::json& value)
{
    const std::string s = value.dump();
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

// A date with a fraction of a second, which the document keeps exactly.
constexpr double kDate = 694224000.125;

} // namespace

int main(int argc, char** argv)
{
    std::optional<SeedCorpora> seeds = SeedCorpora::fromArguments(argc, argv);
    if (!seeds) {
        return 2;
    }
    const QString patchDir = QStringLiteral("patch_json");
    const QString libraryDir = QStringLiteral("library_json");

    RavloPatch plain = LibraryBuilder::record(QStringLiteral("Big Lead"), 1234, kDate);
    RavloPatch full = LibraryBuilder::record(QString::fromUtf8("\xC3\x89t\xC3\xA9 \xF0\x9F\x8E\xB8"),
                                             18446744073709551615ULL, kDate);
    full.comment = QStringLiteral("line one\nline \"two\"\t\\");
    full.version = QString::fromUtf8("1.2\0\0", 5);
    full.hasUserIR = full.guitar = full.higain = full.solo = full.empty = true;
    full.date = -0.000123456789;
    RavloPatch placeholder =
        LibraryBuilder::record(QStringLiteral("Empty library"), 9007199254740993ULL, kDate);
    placeholder.empty = true;

    seeds->write(patchDir, QStringLiteral("plain.json"), text(plain.toJson()));
    seeds->write(patchDir, QStringLiteral("full.json"), text(full.toJson()));
    nlohmann::json withExtra = plain.toJson();
    withExtra["unknown"] = {{"nested", {1, 2.5, nullptr, "x"}}};
    seeds->write(patchDir, QStringLiteral("extra-member.json"), text(withExtra));
    nlohmann::json missing = plain.toJson();
    missing.erase("empty");
    seeds->write(patchDir, QStringLiteral("missing-empty.json"), text(missing));
    nlohmann::json negative = plain.toJson();
    negative["id"] = -1;
    seeds->write(patchDir, QStringLiteral("negative-id.json"), text(negative));

    seeds->write(libraryDir, QStringLiteral("one.json"),
                 LibraryDocument{{plain}, PatchId{1234}}.toJsonText());
    seeds->write(libraryDir, QStringLiteral("three.json"),
                 LibraryDocument{{plain, full, placeholder}, std::nullopt}.toJsonText());
    seeds->write(libraryDir, QStringLiteral("placeholder.json"),
                 LibraryDocument{{placeholder}, std::nullopt}.toJsonText());
    seeds->write(libraryDir, QStringLiteral("empty.json"), LibraryDocument{}.toJsonText());
    seeds->write(libraryDir, QStringLiteral("default-text.json"),
                 QByteArray("{\"defaultPatch\":\"1234\",\"patches\":[") + text(plain.toJson()) + "]}");
    seeds->write(libraryDir, QStringLiteral("no-patches.json"), QByteArrayLiteral("{\"defaultPatch\":5}"));
    // The members that let two copies merge: times of change, deletes, members of a newer program.
    RavloPatch changed = full;
    changed.modified = kDate + 0.25;
    changed.extra.set("colour", "\"red\"");
    LibraryDocument merging{{plain, changed}, PatchId{1234}, DeletedPatches({{77, kDate + 1.0}})};
    merging.extra.set("collections", R"([{"id":1,"name":"Gig","patches":[1234]}])");
    seeds->write(libraryDir, QStringLiteral("merge-members.json"), merging.toJsonText());
    return seeds->exitStatus();
}
