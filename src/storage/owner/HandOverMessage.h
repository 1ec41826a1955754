// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// What a second program asks of the program that owns a library, and the answer. Each travels as
// one frame: a 32-bit big-endian payload length, then the payload.
struct HandOverRequest
{
    enum class Kind : quint8
    {
        OpenWindow = 1, // the application started again without files: one more window
        OpenFiles = 2,  // the application started again with files: a window per file
        Import = 3,     // `library import`: every patch of the files into the library, saved
        // `library import --no-backup`: the same, going on when the backup before it fails
        ImportWithoutBackup = 4,
        // `library collection add|remove`: patches into or out of a collection, saved; `paths`
        // carries the words of the change (see CollectionChangeRequest)
        CollectionChange = 5,
    };

    Kind kind = Kind::OpenWindow;
    QStringList paths; // absolute paths of the files to open or import

    bool operator==(const HandOverRequest&) const = default;
};

struct HandOverReply
{
    int exitCode = 0;
    int added = 0;
    int alreadyThere = 0;
    QString error; // why it failed, for the asking program to print
    // What the asking program prints on success when the counts do not say it (a collection
    // change's line); travels only when there is one, so other replies keep their bytes.
    QString output{};

    bool operator==(const HandOverReply&) const = default;
};

namespace HandOverMessage {

// The largest payload either side accepts: the paths of a few thousand files (a larger import
// travels in several requests, see split()), and all the connections an owner serves at once
// hold no more than a few dozen megabytes.
constexpr quint32 kMaxPayload = 1024u * 1024u;
constexpr int kHeaderSize = 4;

QByteArray frame(const HandOverRequest& request);
QByteArray frame(const HandOverReply& reply);

// The request as requests whose frames each fit kMaxPayload: an import's files in several parts,
// in their order; any other request as it is (an owner refuses what does not fit).
QList<HandOverRequest> split(const HandOverRequest& request);

// The payload length a frame header announces; nothing when it is larger than kMaxPayload.
std::optional<quint32> payloadLength(const QByteArray& header);

// Nothing when the payload is not a whole, well-formed message of the current version.
std::optional<HandOverRequest> requestFromPayload(const QByteArray& payload);
std::optional<HandOverReply> replyFromPayload(const QByteArray& payload);

} // namespace HandOverMessage
