// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/backup/StoredFileSpans.h"

#include "storage/backup/BackupName.h"
#include "storage/backup/SealedStateFile.h"

#include <QCryptographicHash>
#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace {

// Keeps the lowest and highest backup key that named each file hash, and turns that table into a
// checksummed block of bytes and back. keyOf makes the number from a backup's name, takeIn widens
// the spans with one record's files, and unneeded holds them against the keys still kept. encode
// and decode share one layout, so a change to either needs the other changed and a new format
// line.
const QByteArray kFormat = QByteArrayLiteral("ravlo-stored-spans 1\n");
constexpr qsizetype kHashBytes = 32;
// The raw hash, then first and last as 8 bytes each: 32 + 8 + 8 = 48.
constexpr qsizetype kEntryBytes = kHashBytes + 16;
// As the state's check: against a cut or a damaged block.
constexpr auto kCheck = QCryptographicHash::Md5;
constexpr qsizetype kCheckBytes = 16;
constexpr qint64 kLargest = qint64(1) << 31;
// More backups within one second than this do not happen.
constexpr qint64 kSequences = 4096;

} // namespace

// Each second gets 4096 slots, so keys sort by time first: second 10 with sequence 3 gives 40963.
// A higher sequence is held at 4095, or it would run into the keys of the next second. A name that
// does not parse gives -1.
qint64 StoredFileSpans::keyOf(const QString& backupName)
{
    const auto name = BackupName::parse(backupName);
    return name
               ? name->time.toSecsSinceEpoch() * kSequences + std::min<qint64>(name->sequence, kSequences - 1)
               : -1;
}

void StoredFileSpans::takeIn(qint64 key, const QList<BackupRecord::File>& files)
{
    spans.reserve(spans.size() + files.size() / 8);
    for (const BackupRecord::File& file : files) {
        auto found = spans.find(file.hash);
        if (found == spans.end()) {
            spans.insert(file.hash, {key, key});
        } else {
            found->first = std::min(found->first, key);
            found->last = std::max(found->last, key);
        }
    }
    // An older record taken in late widens spans but never moves this mark back.
    covered = std::max(covered, key);
}

QSet<QByteArray> StoredFileSpans::unneeded(QList<qint64> kept) const
{
    std::sort(kept.begin(), kept.end());
    QSet<QByteArray> gone;
    for (auto it = spans.cbegin(); it != spans.cend(); ++it) {
        // Only the first kept key at or after the span's start needs a test: with 10, 20 and 30
        // kept, the span 12 to 18 finds 20, past its end, and is let go, while 12 to 20 stays.
        // With nothing kept, every hash is returned.
        const auto within = std::lower_bound(kept.cbegin(), kept.cend(), it->first);
        if (within == kept.cend() || *within > it->last) {
            gone.insert(it.key());
        }
    }
    return gone;
}

QByteArray StoredFileSpans::encode() const
{
    QByteArray out(kFormat.size() + 16 + spans.size() * kEntryBytes + kCheckBytes, Qt::Uninitialized);
    char* at = out.data();
    std::memcpy(at, kFormat.constData(), size_t(kFormat.size()));
    at += kFormat.size();
    qToLittleEndian(quint64(covered), at);
    qToLittleEndian(quint64(spans.size()), at + 8);
    at += 16;
    for (auto it = spans.cbegin(); it != spans.cend(); ++it) {
        const QByteArray raw = QByteArray::fromHex(it.key());
        // Entries have a fixed width: a shorter hash is filled up with zeros, a longer one cut.
        std::memset(at, 0, kHashBytes);
        std::memcpy(at, raw.constData(), size_t(std::min<qsizetype>(raw.size(), kHashBytes)));
        qToLittleEndian(quint64(it->first), at + kHashBytes);
        qToLittleEndian(quint64(it->last), at + kHashBytes + 8);
        at += kEntryBytes;
    }
    const QByteArray check =
        QCryptographicHash::hash(QByteArrayView(out.constData(), at - out.constData()), kCheck);
    std::memcpy(at, check.constData(), size_t(kCheckBytes));
    return out;
}

std::optional<StoredFileSpans> StoredFileSpans::decode(const QByteArray& bytes)
{
    const qsizetype head = kFormat.size() + 16;
    if (bytes.size() < head + kCheckBytes || !bytes.startsWith(kFormat)) {
        return std::nullopt;
    }
    const QByteArrayView body(bytes.constData(), bytes.size() - kCheckBytes);
    if (QCryptographicHash::hash(body, kCheck) != bytes.right(kCheckBytes)) {
        return std::nullopt;
    }
    StoredFileSpans index;
    index.covered = qint64(qFromLittleEndian<quint64>(bytes.constData() + kFormat.size()));
    const quint64 count = qFromLittleEndian<quint64>(bytes.constData() + kFormat.size() + 8);
    // The count must fit the bytes between head and check exactly before it sizes the table: 96
    // bytes hold 2 entries, so a count of 3, or 97 bytes, is refused.
    if (count != quint64((body.size() - head) / kEntryBytes) || (body.size() - head) % kEntryBytes != 0) {
        return std::nullopt;
    }
    index.spans.reserve(qsizetype(count));
    const char* at = bytes.constData() + head;
    for (quint64 i = 0; i < count; ++i, at += kEntryBytes) {
        index.spans.insert(QByteArray(at, kHashBytes).toHex(),
                           {qint64(qFromLittleEndian<quint64>(at + kHashBytes)),
                            qint64(qFromLittleEndian<quint64>(at + kHashBytes + 8))});
    }
    return index;
}

std::optional<StoredFileSpans> StoredFileSpans::load(const QString& storeFolder)
{
    const auto bytes = SealedStateFile::load(storeFolder, kFileName, kLargest);
    return bytes ? decode(*bytes) : std::nullopt;
}

bool StoredFileSpans::save(const QString& storeFolder) const
{
    return SealedStateFile::save(storeFolder, kFileName, encode());
}
