// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/backup/BackupRecord.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>
#include <QtEndian>
#include <atomic>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

namespace {

const QByteArray kFirstLine = QByteArrayLiteral("RAVLO-BACKUP 1\n");
constexpr qint64 kLengthBytes = 4;
constexpr qint64 kHashBytes = 32;
constexpr qsizetype kPieceBytes = qsizetype(1) << 20;
// The fastest of zlib's levels: the document is mostly names and flags, which it packs well
// enough, and the backup before an import must not cost more than the import's own save.
constexpr int kCompression = 1;
constexpr qsizetype kMostThreads = 8;
// More files than any library holds is damage, not a list to allocate for.
constexpr qint64 kLargestList = qint64(1) << 26;

struct Piece
{
    QByteArray stored;
    QByteArray hash; // of the stored bytes, in hex
    qint64 size = 0;
};

QByteArray sha256(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

Piece compress(const QByteArray& bytes)
{
    Piece piece;
    piece.size = bytes.size();
    piece.stored = qCompress(bytes, kCompression);
    piece.hash = sha256(piece.stored).toHex();
    return piece;
}

QList<Piece> documentPieces(const QByteArray& document)
{
    QList<QByteArray> parts;
    for (qsizetype at = 0; at < document.size(); at += kPieceBytes) {
        parts.append(document.mid(at, kPieceBytes));
    }
    // The pieces on a few threads of their own: a large library's document compresses in a
    // fraction of the time. Plain threads, not a shared pool: a backup may run in a child process
    // made by fork(), where a pool's threads do not exist.
    QList<Piece> pieces(parts.size());
    std::atomic<qsizetype> next{0};
    const auto work = [&] {
        for (qsizetype i = next++; i < parts.size(); i = next++) {
            pieces[i] = compress(parts[i]);
        }
    };
    const qsizetype helpers = std::min<qsizetype>(
        parts.size() - 1, qsizetype(std::max(1u, std::thread::hardware_concurrency())) - 1);
    std::vector<std::thread> threads;
    for (qsizetype i = 0; i < std::min<qsizetype>(helpers, kMostThreads - 1); ++i) {
        threads.emplace_back(work);
    }
    work();
    for (std::thread& thread : threads) {
        thread.join();
    }
    return pieces;
}

QByteArray identityOf(const QList<Piece>& pieces, qint64 size)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArray::number(size));
    for (const Piece& piece : pieces) {
        hash.addData(piece.hash);
    }
    return hash.result().toHex();
}

QByteArray filesSection(const QList<BackupRecord::File>& files)
{
    QByteArray raw;
    QDataStream out(&raw, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << qint64(files.size());
    for (const BackupRecord::File& file : files) {
        out << file.name.toUtf8() << QByteArray::fromHex(file.hash) << file.size;
    }
    return raw;
}

std::optional<QList<BackupRecord::File>> readFilesSection(const QByteArray& raw)
{
    QDataStream in(raw);
    in.setVersion(QDataStream::Qt_6_4);
    qint64 count = -1;
    in >> count;
    if (count < 0 || count > kLargestList) {
        return std::nullopt;
    }
    QList<BackupRecord::File> files;
    files.reserve(qsizetype(std::min<qint64>(count, raw.size() / 40 + 1)));
    for (qint64 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QByteArray name;
        QByteArray hash;
        qint64 size = -1;
        in >> name >> hash >> size;
        if (hash.size() != kHashBytes || size < 0) {
            return std::nullopt;
        }
        files.append({QString::fromUtf8(name), hash.toHex(), size});
    }
    if (in.status() != QDataStream::Ok || !in.atEnd()) {
        return std::nullopt;
    }
    return files;
}

nlohmann::json pieceJson(const Piece& piece)
{
    return nlohmann::json::array({piece.stored.size(), piece.size, piece.hash.toStdString()});
}

// A piece as the summary describes it: its place in the file and what it must hold.
struct PieceAt
{
    qint64 offset = 0;
    qint64 stored = 0;
    qint64 size = 0;
    QByteArray hash;
};

PieceAt pieceAt(const nlohmann::json& value, qint64 offset)
{
    PieceAt piece;
    piece.offset = offset;
    piece.stored = value.at(0).get<qint64>();
    piece.size = value.at(1).get<qint64>();
    piece.hash = QByteArray::fromStdString(value.at(2).get<std::string>());
    if (piece.stored < 0 || piece.size < 0 || piece.size > kPieceBytes) {
        throw std::out_of_range("bad piece");
    }
    return piece;
}

std::optional<QByteArray> unpack(const QByteArray& file, const PieceAt& piece, QString& problem,
                                 const QString& what)
{
    if (piece.offset + piece.stored > file.size()) {
        problem = QStringLiteral("%1 is cut short").arg(what);
        return std::nullopt;
    }
    const QByteArray stored = file.mid(piece.offset, piece.stored);
    if (sha256(stored).toHex() != piece.hash) {
        problem = QStringLiteral("%1 has been changed").arg(what);
        return std::nullopt;
    }
    QByteArray bytes = qUncompress(stored);
    if (bytes.size() != piece.size) {
        problem = QStringLiteral("%1 cannot be unpacked").arg(what);
        return std::nullopt;
    }
    return bytes;
}

struct Parsed
{
    BackupRecord::Summary summary;
    PieceAt files;
    QList<PieceAt> pieces;
    qint64 documentSize = 0;
    qint64 end = 0;
};

std::optional<Parsed> parseSummary(const QByteArray& head, QString& problem)
{
    const qint64 length = BackupRecord::summaryLength(head);
    if (length < 0) {
        problem = QStringLiteral("it is not a backup record");
        return std::nullopt;
    }
    if (head.size() < length) {
        problem = QStringLiteral("it is cut short");
        return std::nullopt;
    }
    const qint64 textStart = kFirstLine.size() + kLengthBytes;
    const QByteArray text = head.mid(textStart, length - textStart - kHashBytes);
    if (sha256(text) != head.mid(length - kHashBytes, kHashBytes)) {
        problem = QStringLiteral("its summary has been changed");
        return std::nullopt;
    }
    Parsed parsed;
    try {
        const auto json = nlohmann::json::parse(text.constData(), text.constData() + text.size());
        BackupRecord::Summary& s = parsed.summary;
        s.time = QDateTime::fromSecsSinceEpoch(json.at("time").get<qint64>(), Qt::UTC);
        s.reason = QString::fromStdString(json.at("reason").get<std::string>());
        s.patches = json.at("patches").get<qint64>();
        s.bytes = json.at("bytes").get<qint64>();
        for (const auto& m : json.at("missing")) {
            s.missing.append({m.at(0).get<PatchId>(), QString::fromStdString(m.at(1).get<std::string>())});
        }
        qint64 offset = length;
        parsed.files = pieceAt(json.at("files"), offset);
        offset += parsed.files.stored;
        const auto& document = json.at("document");
        s.hasDocument = !document.is_null();
        if (s.hasDocument) {
            parsed.documentSize = document.at("size").get<qint64>();
            s.documentHash = QByteArray::fromStdString(document.at("hash").get<std::string>());
            for (const auto& p : document.at("pieces")) {
                parsed.pieces.append(pieceAt(p, offset));
                offset += parsed.pieces.constLast().stored;
            }
        }
        parsed.end = offset;
    } catch (const std::exception&) {
        problem = QStringLiteral("its summary cannot be read");
        return std::nullopt;
    }
    return parsed;
}

} // namespace

qint64 BackupRecord::summaryLength(const QByteArray& start)
{
    if (start.size() < kFirstLine.size() + kLengthBytes || !start.startsWith(kFirstLine)) {
        return -1;
    }
    const qint64 text = qFromBigEndian<quint32>(start.constData() + kFirstLine.size());
    const qint64 length = kFirstLine.size() + kLengthBytes + text + kHashBytes;
    return length > kLargestSummary ? -1 : length;
}

QByteArray BackupRecord::encode(QByteArray* documentHash) const
{
    const Piece list = compress(filesSection(files));
    QList<Piece> pieces;
    nlohmann::json documentJson = nullptr;
    qint64 bytes = document ? document->size() : 0;
    for (const File& file : files) {
        bytes += file.size;
    }
    if (document) {
        pieces = documentPieces(*document);
        nlohmann::json piecesJson = nlohmann::json::array();
        for (const Piece& piece : pieces) {
            piecesJson.push_back(pieceJson(piece));
        }
        const QByteArray identity = identityOf(pieces, document->size());
        if (documentHash) {
            *documentHash = identity;
        }
        documentJson = {{"size", document->size()}, {"hash", identity.toStdString()}, {"pieces", piecesJson}};
    }
    nlohmann::json missingJson = nlohmann::json::array();
    for (const Missing& m : missing) {
        missingJson.push_back(nlohmann::json::array({m.id, m.name.toStdString()}));
    }
    const nlohmann::json summary{{"time", time.toSecsSinceEpoch()}, {"reason", reason.toStdString()},
                                 {"patches", files.size()},         {"bytes", bytes},
                                 {"missing", missingJson},          {"files", pieceJson(list)},
                                 {"document", documentJson}};
    const QByteArray text = QByteArray::fromStdString(summary.dump());
    QByteArray out = kFirstLine;
    char length[kLengthBytes];
    qToBigEndian<quint32>(quint32(text.size()), length);
    out.append(length, kLengthBytes);
    out.append(text);
    out.append(sha256(text));
    out.append(list.stored);
    for (const Piece& piece : std::as_const(pieces)) {
        out.append(piece.stored);
    }
    return out;
}

std::optional<BackupRecord::Summary> BackupRecord::readSummary(const QByteArray& head, QString& problem)
{
    auto parsed = parseSummary(head, problem);
    if (!parsed) {
        return std::nullopt;
    }
    return parsed->summary;
}

std::optional<BackupRecord> BackupRecord::decode(const QByteArray& bytes, QString& problem)
{
    const auto parsed = parseSummary(bytes, problem);
    if (!parsed) {
        return std::nullopt;
    }
    if (bytes.size() != parsed->end) {
        problem = bytes.size() < parsed->end ? QStringLiteral("it is cut short")
                                             : QStringLiteral("it has bytes after its end");
        return std::nullopt;
    }
    BackupRecord record;
    record.time = parsed->summary.time;
    record.reason = parsed->summary.reason;
    record.missing = parsed->summary.missing;
    const auto list = unpack(bytes, parsed->files, problem, QStringLiteral("its list of files"));
    if (!list) {
        return std::nullopt;
    }
    auto files = readFilesSection(*list);
    if (!files) {
        problem = QStringLiteral("its list of files cannot be read");
        return std::nullopt;
    }
    record.files = std::move(*files);
    if (parsed->summary.hasDocument) {
        QByteArray document;
        for (const PieceAt& piece : parsed->pieces) {
            const auto part = unpack(bytes, piece, problem, QStringLiteral("its library document"));
            if (!part) {
                return std::nullopt;
            }
            document.append(*part);
        }
        if (document.size() != parsed->documentSize) {
            problem = QStringLiteral("its library document is cut short");
            return std::nullopt;
        }
        record.document = std::move(document);
    }
    return record;
}
