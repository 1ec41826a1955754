// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/backup/BackupRecord.h"

#include <QCryptographicHash>
#include <QtEndian>
#include <algorithm>
#include <atomic>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

namespace {

// Writes and reads a backup record: this first line, a four-byte length, a JSON summary, the
// summary's SHA-256, then the compressed pieces of the list of files and those of the document.
// encode() builds it in that order. The readers go through parseSummary(), which works out where
// each piece lies from the stored sizes, so the order of writing and reading must stay the same.
// The summary and the list of files can be read from the start of a record, while decode() needs
// all of it.
const QByteArray kFirstLine = QByteArrayLiteral("RAVLO-BACKUP 2\n");
constexpr qint64 kLengthBytes = 4;
constexpr qint64 kHashBytes = 32;
// sectionAt() refuses pieces larger than this, so a lower value would make existing records with
// larger pieces unreadable.
constexpr qsizetype kPieceBytes = qsizetype(1) << 20;
// The fastest of zlib's levels: the document is mostly names and flags, which it packs well
// enough, and the backup before an import must not cost more than the import's own save.
constexpr int kCompression = 1;
// Counts the calling thread, so at most seven more are started.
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

// Every part cut into pieces, the pieces compressed and hashed on a few plain threads (not a shared
// pool: a backup may run in a child process made by fork(), where a pool's threads do not exist).
QList<QList<Piece>> compressAll(const QList<const QByteArray*>& parts)
{
    struct Job
    {
        qsizetype part;
        // The number of the piece within its part, not a byte offset.
        qsizetype at;
    };
    std::vector<Job> jobs;
    // All slots are made before a thread starts. Each job then writes only its own slot, which
    // needs no lock and keeps the pieces in order whichever thread finishes first.
    QList<QList<Piece>> pieces(parts.size());
    for (qsizetype p = 0; p < parts.size(); ++p) {
        // Rounded up: an empty part has no pieces, and one byte over a piece's size makes two.
        const qsizetype count = (parts[p]->size() + kPieceBytes - 1) / kPieceBytes;
        pieces[p].resize(count);
        for (qsizetype i = 0; i < count; ++i) {
            jobs.push_back({p, i});
        }
    }
    std::atomic<size_t> next{0};
    const auto work = [&] {
        // The atomic counter hands each job to exactly one thread.
        for (size_t j = next++; j < jobs.size(); j = next++) {
            const QByteArray& part = *parts[jobs[j].part];
            // A view of the part without a copy; the part must stay alive and unchanged until the
            // threads are joined.
            const QByteArray bytes =
                QByteArray::fromRawData(part.constData() + jobs[j].at * kPieceBytes,
                                        std::min(kPieceBytes, part.size() - jobs[j].at * kPieceBytes));
            // Nothing may copy `pieces` while the threads run: a shared QList would detach on this
            // access, in several threads at once.
            Piece& piece = pieces[jobs[j].part][jobs[j].at];
            piece.size = bytes.size();
            piece.stored = qCompress(bytes, kCompression);
            piece.hash = sha256(piece.stored).toHex();
        }
    };
    // Three jobs on sixteen cores start two helpers. hardware_concurrency() may return 0, hence
    // the max; with no jobs the result is -1 and the loop below does not run.
    const qsizetype helpers = std::min<qsizetype>(
        {qsizetype(jobs.size()) - 1, qsizetype(std::max(1u, std::thread::hardware_concurrency())) - 1,
         kMostThreads - 1});
    std::vector<std::thread> threads;
    for (qsizetype i = 0; i < helpers; ++i) {
        threads.emplace_back(work);
    }
    // The calling thread takes jobs too, so a single piece needs no other thread.
    work();
    for (std::thread& thread : threads) {
        thread.join();
    }
    return pieces;
}

// Built from the plain size and the hashes of the compressed pieces, so the content is not hashed
// again. It is not the SHA-256 of the content, and another piece size or compression level may
// change it for the same bytes.
QByteArray identityOf(const QList<Piece>& pieces, qint64 size)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArray::number(size));
    for (const Piece& piece : pieces) {
        hash.addData(piece.hash);
    }
    return hash.result().toHex();
}

void putNumber(QByteArray& out, quint64 value)
{
    char bytes[8];
    qToLittleEndian(value, bytes);
    out.append(bytes, 8);
}

QByteArray filesSection(const QList<BackupRecord::File>& files)
{
    // A count, then for each file the name's length, the name, the hash as raw bytes and the size.
    // The hash has no length of its own, so it must be 64 hex digits, for the reader takes exactly
    // 32 bytes.
    QByteArray raw;
    raw.reserve(8 + files.size() * 96);
    putNumber(raw, quint64(files.size()));
    for (const BackupRecord::File& file : files) {
        putNumber(raw, quint64(file.name.size()));
        raw.append(file.name);
        raw.append(QByteArray::fromHex(file.hash));
        putNumber(raw, quint64(file.size));
    }
    return raw;
}

std::optional<QList<BackupRecord::File>> readFilesSection(const QByteArray& raw)
{
    qsizetype at = 0;
    bool ok = true;
    // After a failed read `ok` stays false, so the entry can be finished without a test at each
    // field and the list is refused at the end.
    const auto number = [&]() -> quint64 {
        if (at + 8 > raw.size()) {
            ok = false;
            return 0;
        }
        at += 8;
        return qFromLittleEndian<quint64>(raw.constData() + at - 8);
    };
    const auto bytes = [&](quint64 size) {
        // Compared with what is left while still unsigned, so a huge length is refused before the
        // cast could make it negative.
        if (size > quint64(raw.size() - at)) {
            ok = false;
            return QByteArray();
        }
        at += qsizetype(size);
        return QByteArray(raw.constData() + at - qsizetype(size), qsizetype(size));
    };
    const quint64 count = number();
    // An entry takes at least 48 bytes (8 + 32 + 8), so a count above the number of bytes is
    // impossible. This is settled before the list is reserved.
    if (!ok || count > quint64(kLargestList) || count > quint64(raw.size())) {
        return std::nullopt;
    }
    QList<BackupRecord::File> files;
    files.reserve(qsizetype(count));
    for (quint64 i = 0; i < count && ok; ++i) {
        BackupRecord::File file;
        file.name = bytes(number());
        file.hash = bytes(kHashBytes).toHex();
        file.size = qint64(number());
        files.append(std::move(file));
    }
    // Bytes left over mean that the count and the entries disagree.
    if (!ok || at != raw.size()) {
        return std::nullopt;
    }
    return files;
}

nlohmann::json sectionJson(const QList<Piece>& pieces, qint64 size)
{
    nlohmann::json list = nlohmann::json::array();
    for (const Piece& piece : pieces) {
        // sectionAt() reads these three by position: stored size, plain size, hash.
        list.push_back(nlohmann::json::array({piece.stored.size(), piece.size, piece.hash.toStdString()}));
    }
    return {{"size", size}, {"hash", identityOf(pieces, size).toStdString()}, {"pieces", list}};
}

// A piece as the summary describes it: its place in the file and what it must hold.
struct PieceAt
{
    qint64 offset = 0;
    qint64 stored = 0;
    qint64 size = 0;
    QByteArray hash;
};

struct Section
{
    qint64 size = 0;
    QList<PieceAt> pieces;
    // Just past the last stored byte, where the next section starts.
    qint64 end = 0;
};

// Offsets are not written in the record but summed up: from offset 500, pieces of 300 and 200
// stored bytes lie at 500 and 800, and the section ends at 1000. Bad values throw, so it must be
// called inside parseSummary()'s try block.
Section sectionAt(const nlohmann::json& value, qint64 offset)
{
    Section section;
    section.size = value.at("size").get<qint64>();
    for (const auto& p : value.at("pieces")) {
        PieceAt piece;
        piece.offset = offset;
        piece.stored = p.at(0).get<qint64>();
        piece.size = p.at(1).get<qint64>();
        piece.hash = QByteArray::fromStdString(p.at(2).get<std::string>());
        if (piece.stored < 0 || piece.size < 0 || piece.size > kPieceBytes) {
            throw std::out_of_range("bad piece");
        }
        offset += piece.stored;
        section.pieces.append(piece);
    }
    section.end = offset;
    return section;
}

std::optional<QByteArray> unpack(const QByteArray& file, const Section& section, QString& problem,
                                 const QString& what)
{
    QByteArray bytes;
    for (const PieceAt& piece : section.pieces) {
        // Must come before the view below, which would otherwise reach past the end of the file.
        if (piece.offset + piece.stored > file.size()) {
            problem = QStringLiteral("%1 is cut short").arg(what);
            return std::nullopt;
        }
        const QByteArray stored = QByteArray::fromRawData(file.constData() + piece.offset, piece.stored);
        // Checked on the compressed bytes, so changed data is not given to qUncompress().
        if (sha256(stored).toHex() != piece.hash) {
            problem = QStringLiteral("%1 has been changed").arg(what);
            return std::nullopt;
        }
        const QByteArray part = qUncompress(stored);
        // qUncompress() returns an empty array on bad data, which shows here as a wrong size.
        if (part.size() != piece.size) {
            problem = QStringLiteral("%1 cannot be unpacked").arg(what);
            return std::nullopt;
        }
        bytes.append(part);
    }
    if (bytes.size() != section.size) {
        problem = QStringLiteral("%1 is cut short").arg(what);
        return std::nullopt;
    }
    return bytes;
}

struct Parsed
{
    BackupRecord::Summary summary;
    Section files;
    Section document;
    qint64 end = 0;
};

std::optional<Parsed> parseSummary(const QByteArray& head, QString& problem)
{
    // `head` may be longer than the summary; only its first `length` bytes are used here.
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
    // The first line and the length take 15 + 4 bytes, so a total length of 200 leaves 200 - 19 -
    // 32 = 149 bytes of JSON.
    const QByteArray text = head.mid(textStart, length - textStart - kHashBytes);
    // This hash is stored as raw bytes, unlike the hex ones inside the summary.
    if (sha256(text) != head.mid(length - kHashBytes, kHashBytes)) {
        problem = QStringLiteral("its summary has been changed");
        return std::nullopt;
    }
    Parsed parsed;
    // A missing key or a wrong type throws too, so one handler covers every malformed summary.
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
        parsed.files = sectionAt(json.at("files"), length);
        parsed.end = parsed.files.end;
        const auto& document = json.at("document");
        // Null means the library had no document; an empty document has a section with no pieces
        // instead.
        s.hasDocument = !document.is_null();
        if (s.hasDocument) {
            parsed.document = sectionAt(document, parsed.files.end);
            // The value from identityOf(), the same one encode() gives its caller.
            s.documentHash = QByteArray::fromStdString(document.at("hash").get<std::string>());
            parsed.end = parsed.document.end;
        }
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
    // The whole length from the start of the record through the summary's hash. The first 19 bytes
    // are enough to learn it, and -1 stands for a start that is too short, foreign or announces
    // too large a summary.
    const qint64 length = kFirstLine.size() + kLengthBytes + text + kHashBytes;
    return length > kLargestSummary ? -1 : length;
}

QByteArray BackupRecord::encode(QByteArray* documentHash,
                                const std::function<QList<Missing>()>& findMissing) const
{
    // What findMissing returns replaces the `missing` member in the record; the member itself is
    // unchanged.
    QList<Missing> found = missing;
    std::thread finding;
    if (findMissing) {
        // Runs beside the compression, so the two waits overlap.
        finding = std::thread([&] { found = findMissing(); });
    }
    const QByteArray list = filesSection(files);
    const QByteArray noDocument;
    // The order fixes the indexes below: 0 is the list of files, 1 the document. A missing
    // document goes in as an empty part and adds no pieces.
    const QList<QList<Piece>> pieces = compressAll({&list, document ? &*document : &noDocument});
    // `found` may be read only after this, and destroying a thread that was not joined would end
    // the program.
    if (finding.joinable()) {
        finding.join();
    }
    // Plain sizes of the document and the files, not what the record or the store takes up.
    qint64 bytes = document ? document->size() : 0;
    for (const File& file : files) {
        bytes += file.size;
    }
    nlohmann::json documentJson = nullptr;
    if (document) {
        documentJson = sectionJson(pieces[1], document->size());
        if (documentHash) {
            *documentHash = QByteArray::fromStdString(documentJson["hash"].get<std::string>());
        }
    }
    nlohmann::json missingJson = nlohmann::json::array();
    for (const Missing& m : std::as_const(found)) {
        missingJson.push_back(nlohmann::json::array({m.id, m.name.toStdString()}));
    }
    const nlohmann::json summary{
        {"time", time.toSecsSinceEpoch()}, {"reason", reason.toStdString()},
        {"patches", files.size()},         {"bytes", bytes},
        {"missing", missingJson},          {"files", sectionJson(pieces[0], list.size())},
        {"document", documentJson}};
    const QByteArray text = QByteArray::fromStdString(summary.dump());
    QByteArray out = kFirstLine;
    char length[kLengthBytes];
    qToBigEndian<quint32>(quint32(text.size()), length);
    out.append(length, kLengthBytes);
    out.append(text);
    out.append(sha256(text));
    // The list's pieces, then the document's, with nothing between them, as sectionAt() expects.
    for (const QList<Piece>& part : pieces) {
        for (const Piece& piece : part) {
            out.append(piece.stored);
        }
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

qint64 BackupRecord::filesEnd(const QByteArray& head)
{
    QString ignored;
    const auto parsed = parseSummary(head, ignored);
    // How many bytes from the start decodeFiles() needs; -1 if the summary cannot be read.
    return parsed ? parsed->files.end : -1;
}

std::optional<QList<BackupRecord::File>> BackupRecord::decodeFiles(const QByteArray& head, QString& problem)
{
    const auto parsed = parseSummary(head, problem);
    if (!parsed) {
        return std::nullopt;
    }
    // Needs the record up to filesEnd(); a shorter start is reported as cut short.
    const auto list = unpack(head, parsed->files, problem, QStringLiteral("its list of files"));
    if (!list) {
        return std::nullopt;
    }
    auto files = readFilesSection(*list);
    if (!files) {
        problem = QStringLiteral("its list of files cannot be read");
    }
    return files;
}

std::optional<BackupRecord> BackupRecord::decode(const QByteArray& bytes, QString& problem)
{
    const auto parsed = parseSummary(bytes, problem);
    if (!parsed) {
        return std::nullopt;
    }
    // The size must match exactly, so a record with bytes added at the end is refused as well as a
    // short one.
    if (bytes.size() != parsed->end) {
        problem = bytes.size() < parsed->end ? QStringLiteral("it is cut short")
                                             : QStringLiteral("it has bytes after its end");
        return std::nullopt;
    }
    BackupRecord record;
    record.time = parsed->summary.time;
    record.reason = parsed->summary.reason;
    record.missing = parsed->summary.missing;
    auto files = decodeFiles(bytes, problem);
    if (!files) {
        return std::nullopt;
    }
    record.files = std::move(*files);
    if (parsed->summary.hasDocument) {
        auto document = unpack(bytes, parsed->document, problem, QStringLiteral("its library document"));
        if (!document) {
            return std::nullopt;
        }
        record.document = std::move(document);
    }
    return record;
}
