// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the seed corpus of the content layer's fuzz targets: payloads of our own.
#include "content/TransferablePatch.h"

#include <QDir>
#include <QFile>
#include <QUuid>
#include <cstdio>
#include <cstdlib>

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
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-seeds-content DIR\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/transferable_json");
    const QUuid cid = QUuid::fromString(QStringLiteral("0a1b2c3d-4e5f-6789-abcd-ef0123456789"));
    const TransferablePatch fromContent{cid, 0x8000000000000001ULL, QStringLiteral("Lead"), 0};
    const TransferablePatch fromLibrary{std::nullopt, 18446744073709551615ULL, QStringLiteral("Grüße"), 1};
    write(dir, QStringLiteral("content.json"), fromContent.toJsonBytes());
    write(dir, QStringLiteral("library.json"), fromLibrary.toJsonBytes());
    write(dir, QStringLiteral("list.json"), TransferablePatch::listToJsonBytes({fromContent, fromLibrary}));
    write(dir, QStringLiteral("null-cid.json"),
          QByteArrayLiteral(R"({"cid":null,"id":5,"name":"","origin":1})"));
    write(dir, QStringLiteral("no-origin.json"), QByteArrayLiteral(R"({"id":5,"name":"x"})"));
    return 0;
}
