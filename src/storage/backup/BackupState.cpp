// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/backup/BackupState.h"

#include "storage/backup/SealedStateFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QtEndian>
#include <cstring>

namespace {

// Turns the record of the newest backup into one binary file and back. encode() writes this format
// line, the backup's name, the document's fields, one entry for each patch file and last a digest
// of all that precedes it. decode() checks the line and the digest, then takes the fields in the
// same order through Reader, so the two must change together, and a new layout needs a new format
// line. load() and save() pass the bytes through SealedStateFile, while hashes() and sameFilesAs()
// work on the map in memory.
const QByteArray kFormat = QByteArrayLiteral("ravlo-backup-state 3\n");
// Hashes are stored raw here: 32 bytes for the 64 hexadecimal digits that File::hash has in
// memory.
constexpr qsizetype kHashBytes = 32;
// A check of the file's own bytes against a cut or a damaged disk block, not against an
// adversary (who could as well change the library): the fastest of Qt's digests does.
constexpr auto kCheck = QCryptographicHash::Md5;
// The length of an MD5 digest; it has to change along with kCheck.
constexpr qsizetype kCheckBytes = 16;
constexpr qint64 kLargestState = qint64(1) << 31;

// Reads the bytes in order; once past the end every read fails.
class Reader
{
public:
    explicit Reader(const QByteArray& bytes) : m_bytes(bytes) {}
    // A read that does not fit moves nothing and clears m_ok, which is never set again, so a
    // caller can make several reads and ask ok() once.
    bool take(qsizetype size, const char*& at)
    {
        if (m_at + size > m_bytes.size()) {
            m_ok = false;
            return false;
        }
        at = m_bytes.constData() + m_at;
        m_at += size;
        return true;
    }
    // Gives 0 when fewer than 8 bytes are left, which looks like a stored 0 until ok() is asked.
    quint64 number()
    {
        const char* at = nullptr;
        return take(8, at) ? qFromLittleEndian<quint64>(at) : 0;
    }
    QByteArray bytes(qsizetype size)
    {
        const char* at = nullptr;
        return take(size, at) ? QByteArray(at, size) : QByteArray();
    }
    bool ok() const { return m_ok; }
    bool atEnd() const { return m_at == m_bytes.size(); }

private:
    // A reference, not a copy: the array given must outlive the reader.
    const QByteArray& m_bytes;
    qsizetype m_at = 0;
    bool m_ok = true;
};

} // namespace

QHash<QString, QByteArray> BackupState::hashes() const
{
    QHash<QString, QByteArray> byName;
    byName.reserve(files.size());
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        byName.insert(QFile::decodeName(it.key()), it->hash);
    }
    return byName;
}

// With equal counts, finding each of our names in the other map is enough to show that neither has
// an extra one. The backup's name and the document are not compared.
bool BackupState::sameFilesAs(const BackupState& other) const
{
    if (files.size() != other.files.size()) {
        return false;
    }
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const auto found = other.files.constFind(it.key());
        if (found == other.files.cend() || found->hash != it->hash) {
            return false;
        }
    }
    return true;
}

QByteArray BackupState::encode() const
{
    const QByteArray name = backupName.toUtf8();
    // An upper bound. The head has nine 8-byte numbers (two lengths, the flag, five for the stamp,
    // the count) and room for ten; the last resize cuts off what is spare. put() and number()
    // check no bounds, so a new field must be counted here.
    qsizetype size = kFormat.size() + 8 * 10 + name.size() + documentHash.size() + kCheckBytes;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        // Six numbers (the name's length and five for the stamp), the name and the raw hash: a
        // name of 10 bytes takes 48 + 10 + 32 = 90 bytes.
        size += 8 * 6 + it.key().size() + kHashBytes;
    }
    // Written straight into its place: a large library has a hundred thousand entries.
    QByteArray out(size, Qt::Uninitialized);
    char* at = out.data();
    const auto put = [&at](const char* data, qsizetype length) {
        std::memcpy(at, data, size_t(length));
        at += length;
    };
    const auto number = [&at](quint64 value) {
        qToLittleEndian(value, at);
        at += 8;
    };
    const auto stamp = [&number](const FileStamp& s) {
        for (const quint64 value :
             {s.device, s.inode, quint64(s.size), quint64(s.modifiedNs), quint64(s.changedNs)}) {
            number(value);
        }
    };
    put(kFormat.constData(), kFormat.size());
    number(quint64(name.size()));
    put(name.constData(), name.size());
    number(quint64(documentHash.size()));
    put(documentHash.constData(), documentHash.size());
    number(hasDocument ? 1 : 0);
    stamp(documentStamp);
    number(quint64(files.size()));
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        number(quint64(it.key().size()));
        put(it.key().constData(), it.key().size());
        stamp(it->stamp);
        const QByteArray raw = QByteArray::fromHex(it->hash);
        // A hash that does not decode to 32 bytes is written as zeros, so that each entry keeps
        // the length decode() expects.
        if (raw.size() == kHashBytes) {
            put(raw.constData(), kHashBytes);
        } else {
            std::memset(at, 0, kHashBytes);
            at += kHashBytes;
        }
    }
    // Covers the bytes written so far, not the whole buffer, whose tail is not filled yet.
    const QByteArray check =
        QCryptographicHash::hash(QByteArrayView(out.constData(), at - out.constData()), kCheck);
    put(check.constData(), kCheckBytes);
    out.resize(at - out.constData());
    return out;
}

std::optional<BackupState> BackupState::decode(const QByteArray& bytes)
{
    if (bytes.size() < kFormat.size() + kCheckBytes || !bytes.startsWith(kFormat)) {
        return std::nullopt;
    }
    // Shares the memory of `bytes` without copying it, which holds because `body` does not outlive
    // this call.
    const QByteArray body = QByteArray::fromRawData(bytes.constData(), bytes.size() - kCheckBytes);
    if (QCryptographicHash::hash(body, kCheck) != bytes.right(kCheckBytes)) {
        return std::nullopt;
    }
    Reader in(body);
    const char* skipped = nullptr;
    in.take(kFormat.size(), skipped);
    BackupState state;
    // The length is capped while still unsigned, so a huge value cannot turn negative in the cast
    // to qsizetype.
    state.backupName = QString::fromUtf8(in.bytes(qsizetype(std::min<quint64>(in.number(), 1024))));
    state.documentHash = in.bytes(qsizetype(std::min<quint64>(in.number(), 1024)));
    state.hasDocument = in.number() != 0;
    const auto readStamp = [&in](FileStamp& s) {
        s.device = in.number();
        s.inode = in.number();
        s.size = qint64(in.number());
        s.modifiedNs = qint64(in.number());
        s.changedNs = qint64(in.number());
    };
    readStamp(state.documentStamp);
    const quint64 count = in.number();
    // An entry takes at least 80 bytes (48 of numbers, 32 of hash), so a count above the body's
    // size cannot be true; refusing it here keeps reserve() from asking for absurd memory.
    if (!in.ok() || count > quint64(body.size())) {
        return std::nullopt;
    }
    state.files.reserve(qsizetype(count));
    for (quint64 i = 0; i < count && in.ok(); ++i) {
        const QByteArray name = in.bytes(qsizetype(std::min<quint64>(in.number(), 4096)));
        File file;
        readStamp(file.stamp);
        file.hash = in.bytes(kHashBytes).toHex();
        state.files.insert(name, file);
    }
    // Bytes left over are refused as well as missing ones: the entries must end exactly where the
    // digest begins.
    if (!in.ok() || !in.atEnd()) {
        return std::nullopt;
    }
    return state;
}

std::optional<BackupState> BackupState::load(const QString& backupFolder)
{
    const auto bytes = SealedStateFile::load(backupFolder, kFileName, kLargestState);
    // A file that cannot be loaded and one that does not decode give the same empty result.
    return bytes ? decode(*bytes) : std::nullopt;
}

bool BackupState::save(const QString& backupFolder) const
{
    return SealedStateFile::save(backupFolder, kFileName, encode());
}

void BackupState::forget(const QString& backupFolder)
{
    QFile::remove(backupFolder + QLatin1Char('/') + kFileName);
}
