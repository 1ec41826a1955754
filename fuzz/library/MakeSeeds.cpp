// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the seed corpora of the library's fuzz targets: patch objects and library documents of
// our own making, valid ones and a few that must be refused.
#include "library/LibraryDocument.h"
#include "library/RavloPatch.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace {

void write(const QString& dir, const QString& name, const QByteArray& bytes)
{
    QDir().mkpath(dir);
    QFile f(dir + QLatin1Char('/') + name);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write seed %s\n", qPrintable(f.fileName()));
        std::exit(1);
    }
}

QByteArray text(const nlohmann::json& value)
{
    const std::string s = value.dump();
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

RavloPatch patch(const QString& name, PatchId id)
{
    RavloPatch p(name, false);
    p.id = id;
    p.date = 694224000.125;
    return p;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-seeds-library DIR\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QString patchDir = root + QStringLiteral("/patch_json");
    const QString libraryDir = root + QStringLiteral("/library_json");

    RavloPatch plain = patch(QStringLiteral("Big Lead"), 1234);
    RavloPatch full = patch(QString::fromUtf8("\xC3\x89t\xC3\xA9 \xF0\x9F\x8E\xB8"), 18446744073709551615ULL);
    full.comment = QStringLiteral("line one\nline \"two\"\t\\");
    full.version = QString::fromUtf8("1.2\0\0", 5);
    full.hasUserIR = full.guitar = full.higain = full.solo = full.empty = true;
    full.date = -0.000123456789;
    RavloPatch placeholder = patch(QStringLiteral("Empty library"), 9007199254740993ULL);
    placeholder.empty = true;

    write(patchDir, QStringLiteral("plain.json"), text(plain.toJson()));
    write(patchDir, QStringLiteral("full.json"), text(full.toJson()));
    nlohmann::json withExtra = plain.toJson();
    withExtra["unknown"] = {{"nested", {1, 2.5, nullptr, "x"}}};
    write(patchDir, QStringLiteral("extra-member.json"), text(withExtra));
    nlohmann::json missing = plain.toJson();
    missing.erase("empty");
    write(patchDir, QStringLiteral("missing-empty.json"), text(missing));
    nlohmann::json negative = plain.toJson();
    negative["id"] = -1;
    write(patchDir, QStringLiteral("negative-id.json"), text(negative));

    write(libraryDir, QStringLiteral("one.json"), LibraryDocument{{plain}, PatchId{1234}}.toJsonText());
    write(libraryDir, QStringLiteral("three.json"),
          LibraryDocument{{plain, full, placeholder}, std::nullopt}.toJsonText());
    write(libraryDir, QStringLiteral("placeholder.json"),
          LibraryDocument{{placeholder}, std::nullopt}.toJsonText());
    write(libraryDir, QStringLiteral("empty.json"), LibraryDocument{}.toJsonText());
    write(libraryDir, QStringLiteral("default-text.json"),
          QByteArray("{\"defaultPatch\":\"1234\",\"patches\":[") + text(plain.toJson()) + "]}");
    write(libraryDir, QStringLiteral("no-patches.json"), QByteArrayLiteral("{\"defaultPatch\":5}"));
    return 0;
}
