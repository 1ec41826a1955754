// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the seed corpus of the content layer's fuzz targets: payloads of our own.
#include "content/TransferablePatch.h"
#include "support/SeedCorpora.h"

#include <QUuid>

// Exits with 2 when the arguments give no SeedCorpora. The writes are not checked one by one: the
// exit code comes from exitStatus() once they have all been tried.
int main(int argc, char** argv)
{
    std::optional<SeedCorpora> seeds = SeedCorpora::fromArguments(argc, argv);
    if (!seeds) {
        return 2;
    }
    const QString target = QStringLiteral("transferable_json");
    const QUuid cid = QUuid::fromString(QStringLiteral("0a1b2c3d-4e5f-6789-abcd-ef0123456789"));
    // This id is 2^63 + 1: too large for a signed 64-bit integer and not exact in a double, so a
    // reader passing through either type would change it.
    const TransferablePatch fromContent{cid, 0x8000000000000001ULL, QStringLiteral("Lead"), 0};
    // The opposite case: no cid, the largest unsigned 64-bit id, and a name whose UTF-8 form is
    // longer than its character count.
    const TransferablePatch fromLibrary{std::nullopt, 18446744073709551615ULL, QStringLiteral("Grüße"), 1};
    seeds->write(target, QStringLiteral("content.json"), fromContent.toJsonBytes());
    seeds->write(target, QStringLiteral("library.json"), fromLibrary.toJsonBytes());
    seeds->write(target, QStringLiteral("list.json"),
                 TransferablePatch::listToJsonBytes({fromContent, fromLibrary}));
    // Written by hand to fix the exact text: cid is present but null, and the name is empty.
    seeds->write(target, QStringLiteral("null-cid.json"),
                 QByteArrayLiteral(R"({"cid":null,"id":5,"name":"","origin":1})"));
    // Here cid and origin are absent altogether, not null.
    seeds->write(target, QStringLiteral("no-origin.json"), QByteArrayLiteral(R"({"id":5,"name":"x"})"));
    return seeds->exitStatus();
}
