// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/owner/HandOverMessage.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

namespace {

// Encodes hand-over requests and replies as length-prefixed frames and decodes their payloads.
// Each payload opens with the magic number, the version and the message type, followed by the
// fields in a fixed order, which the reading functions must follow exactly. A receiver passes the
// header to payloadLength() first, then the payload without its header to the matching reader.
// Readers return nothing unless the whole payload is consumed without a stream error.
constexpr quint32 kMagic = 0x52564c4f; // "RVLO"
constexpr quint8 kVersion = 1;
constexpr quint8 kRequestType = 1;
constexpr quint8 kReplyType = 2;
// A request names at most this many files.
constexpr quint32 kMaxItems = 100000;

QByteArray withHeader(const QByteArray& payload)
{
    // Left uninitialized because the 32-bit length written next fills all four bytes. The length
    // does not count the header itself.
    QByteArray out(HandOverMessage::kHeaderSize, Qt::Uninitialized);
    qToBigEndian(static_cast<quint32>(payload.size()), out.data());
    return out + payload;
}

void writeStart(QDataStream& stream, quint8 type)
{
    // Fixes how Qt types are encoded, so two programs built with different Qt releases still
    // understand each other. It must match the version set in readStart().
    stream.setVersion(QDataStream::Qt_6_4);
    stream << kMagic << kVersion << type;
}

bool readStart(QDataStream& stream, quint8 type)
{
    stream.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0;
    quint8 version = 0;
    quint8 readType = 0;
    stream >> magic >> version >> readType;
    // The status comes into it because a payload that is too short does not throw; it only marks
    // the stream. Checking the type keeps a reply from being read as a request.
    return stream.status() == QDataStream::Ok && magic == kMagic && version == kVersion && readType == type;
}

// Counted lists read item by item, so a forged count allocates nothing before the items arrive.
template <typename T> bool readList(QDataStream& stream, QList<T>& out)
{
    quint32 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok || count > kMaxItems) {
        return false;
    }
    for (quint32 i = 0; i < count; ++i) {
        T item;
        stream >> item;
        if (stream.status() != QDataStream::Ok) {
            return false;
        }
        out.append(std::move(item));
    }
    return true;
}

template <typename T> void writeList(QDataStream& stream, const QList<T>& list)
{
    // The count has to be 32 bits wide, since readList() takes it back as a quint32.
    stream << static_cast<quint32>(list.size());
    for (const T& item : list) {
        stream << item;
    }
}

} // namespace

namespace HandOverMessage {

QByteArray frame(const HandOverRequest& request)
{
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    writeStart(stream, kRequestType);
    stream << static_cast<quint8>(request.kind);
    writeList(stream, request.paths);
    return withHeader(payload);
}

QByteArray frame(const HandOverReply& reply)
{
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    writeStart(stream, kReplyType);
    stream << static_cast<qint32>(reply.exitCode) << static_cast<qint32>(reply.added)
           << static_cast<qint32>(reply.alreadyThere) << reply.error;
    // An optional last field without a marker: the reader knows it is there only because bytes
    // remain after the error text. Any further field would have to take that into account.
    if (!reply.output.isEmpty()) {
        stream << reply.output;
    }
    return withHeader(payload);
}

QList<HandOverRequest> split(const HandOverRequest& request)
{
    if (request.kind != HandOverRequest::Kind::Import ||
        frame(request).size() <= kHeaderSize + qsizetype(kMaxPayload)) {
        return {request};
    }
    // What a request's frame holds besides its paths: magic, version, type, kind and count.
    constexpr qsizetype kFixed = 4 + 1 + 1 + 1 + 4;
    QList<HandOverRequest> parts;
    HandOverRequest part{request.kind, {}};
    qsizetype size = kFixed;
    for (const QString& path : request.paths) {
        // A string travels as its length and its UTF-16 code units.
        const qsizetype cost = 4 + 2 * path.size();
        // With paths of 100 characters each costs 204 bytes, so 5140 of them bring a part to
        // 1048571 bytes and the next one starts a new part. The check for an empty part means a
        // path too long for the limit gets a part to itself, with no empty part before it.
        if (!part.paths.isEmpty() && size + cost > qsizetype(kMaxPayload)) {
            parts.append(std::move(part));
            part = HandOverRequest{request.kind, {}};
            size = kFixed;
        }
        part.paths.append(path);
        size += cost;
    }
    // The loop stores a part only when the next path does not fit, so the last one is still open
    // here.
    parts.append(std::move(part));
    return parts;
}

std::optional<quint32> payloadLength(const QByteArray& header)
{
    if (header.size() < kHeaderSize) {
        return std::nullopt;
    }
    const quint32 length = qFromBigEndian<quint32>(header.constData());
    // A length of exactly kMaxPayload is accepted; one byte more is not.
    if (length > kMaxPayload) {
        return std::nullopt;
    }
    return length;
}

std::optional<HandOverRequest> requestFromPayload(const QByteArray& payload)
{
    QDataStream stream(payload);
    if (!readStart(stream, kRequestType)) {
        return std::nullopt;
    }
    quint8 kind = 0;
    stream >> kind;
    HandOverRequest request;
    // The byte is accepted only if it matches a listed kind, so a new kind needs its case here
    // too. A payload that ends before this byte leaves 0, which is no kind.
    switch (static_cast<HandOverRequest::Kind>(kind)) {
    case HandOverRequest::Kind::OpenWindow:
    case HandOverRequest::Kind::OpenFiles:
    case HandOverRequest::Kind::Import:
    case HandOverRequest::Kind::ImportWithoutBackup:
    case HandOverRequest::Kind::CollectionChange:
        request.kind = static_cast<HandOverRequest::Kind>(kind);
        break;
    default:
        return std::nullopt;
    }
    // Bytes left after the list make the payload malformed, even when every path was read well.
    if (!readList(stream, request.paths) || !stream.atEnd()) {
        return std::nullopt;
    }
    return request;
}

std::optional<HandOverReply> replyFromPayload(const QByteArray& payload)
{
    QDataStream stream(payload);
    if (!readStart(stream, kReplyType)) {
        return std::nullopt;
    }
    qint32 exitCode = 0;
    qint32 added = 0;
    qint32 alreadyThere = 0;
    HandOverReply reply;
    stream >> exitCode >> added >> alreadyThere >> reply.error;
    // Bytes after the error text can only be the output. A reply without them leaves it empty.
    if (stream.status() == QDataStream::Ok && !stream.atEnd()) {
        stream >> reply.output;
    }
    // Checked again after the optional field, which may itself be cut short or be followed by more
    // bytes.
    if (stream.status() != QDataStream::Ok || !stream.atEnd()) {
        return std::nullopt;
    }
    reply.exitCode = exitCode;
    reply.added = added;
    reply.alreadyThere = alreadyThere;
    return reply;
}

} // namespace HandOverMessage
