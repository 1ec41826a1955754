// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/sync/StoredDocumentBase.h"

#include "format/Diagnostics.h"
#include "storage/backup/LibraryBackups.h"
#include "storage/backup/StoredFileReader.h"
#include "storage/durable/CheckedWrites.h"
#include "storage/durable/DirectoryHandle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Keeps one merge base on disk, under a name made of the document's fingerprint in hex and a
// suffix telling how it is stored. The constructor notes the newest file found, keep() puts a
// newer base beside it, and takeStartBase() hands out the noted one once. Until that call the
// noted file is spared from the cleanup, so a base from the last run outlives the saves made
// before it is asked for.
const QString kLinkedSuffix = QStringLiteral(".json");
const QString kCompressedSuffix = QStringLiteral(".json.z");
// No document is larger than this; a kept one that is does not come from this program.
constexpr qint64 kLargestDocument = qint64(1) << 31;

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

// Uses lstat, so a symbolic link in the folder's place is refused rather than followed. EEXIST
// covers another process making the folder between the two calls.
bool ensureFolder(const QString& path)
{
    struct stat st;
    if (::lstat(native(path).constData(), &st) == 0) {
        return S_ISDIR(st.st_mode);
    }
    return ::mkdir(native(path).constData(), 0755) == 0 || errno == EEXIST;
}

} // namespace

StoredDocumentBase::StoredDocumentBase(const QString& libraryDirectory)
    : m_folder(libraryDirectory + QLatin1Char('/') + LibraryBackups::kFolderName + QLatin1Char('/') +
               kFolderName)
{
    const QStringList names = QDir(m_folder).entryList(QDir::Files | QDir::NoSymLinks, QDir::Time);
    for (const QString& name : names) {
        if (name.endsWith(kLinkedSuffix) || name.endsWith(kCompressedSuffix)) {
            m_startName = name; // the newest kept, should there be several
            // The part before the first dot is the fingerprint: "ab12.json.z" gives the bytes AB
            // 12. With it in m_kept, keep() does nothing for a document that is already kept.
            m_kept = QByteArray::fromHex(name.section(QLatin1Char('.'), 0, 0).toLatin1());
            break;
        }
    }
}

bool StoredDocumentBase::linkDocument(const DocumentBase& base, const QString& documentPath,
                                      const QString& name)
{
    // The process id keeps two running programs from using the same temporary name. A leftover
    // under that name has to go first, since link() fails on an existing one.
    const QString temporary = m_folder + QLatin1Char('/') + QLatin1String(CheckedWrites::kTemporaryPrefix) +
                              QStringLiteral("base-") + QString::number(::getpid()) +
                              QLatin1String(CheckedWrites::kTemporarySuffix);
    ::unlink(native(temporary).constData());
    if (::link(native(documentPath).constData(), native(temporary).constData()) != 0) {
        return false;
    }
    // Only the very file the base was read from or written to: the document may have been
    // replaced since.
    struct stat linked;
    // The stamp is checked on the new link, not on the document's path: the link holds on to one
    // file, so a replacement of the document after this point cannot change what was checked.
    const bool same = ::lstat(native(temporary).constData(), &linked) == 0 && S_ISREG(linked.st_mode) &&
                      DocumentStamp::fromStatus(linked) == *base.stamp;
    if (!same || ::rename(native(temporary).constData(),
                          native(m_folder + QLatin1Char('/') + name).constData()) != 0) {
        ::unlink(native(temporary).constData());
        return false;
    }
    return true;
}

void StoredDocumentBase::removeAllBut(const QString& name)
{
    // Hidden names are listed too, so that leftover temporary files go even when their names are
    // hidden.
    const QStringList names = QDir(m_folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& other : names) {
        // With A found at the start and B kept now, both stay; once takeStartBase() has cleared
        // m_startName, keeping C removes both.
        if (other != name && other != m_startName) {
            QFile::remove(m_folder + QLatin1Char('/') + other);
        }
    }
}

void StoredDocumentBase::keep(const DocumentBase& base, const QString& documentPath, const QByteArray* bytes,
                              bool written)
{
    if (!base.known() || base.fingerprint == m_kept) {
        return;
    }
    const QString folderOfBackups = QFileInfo(m_folder).path();
    // The outer folder comes first because mkdir makes a single level.
    if (written ? !ensureFolder(folderOfBackups) || !ensureFolder(m_folder) : !QFileInfo(m_folder).isDir()) {
        return;
    }
    const QString hex = QString::fromLatin1(base.fingerprint.toHex());
    QString name = hex + kLinkedSuffix;
    bool kept = base.stamp && linkDocument(base, documentPath, name);
    // The bytes are hashed again before use, as a file whose content does not match its name would
    // be refused when read back.
    if (!kept && bytes && DocumentBase::fingerprintOf(*bytes) == base.fingerprint) {
        name = hex + kCompressedSuffix;
        kept = CheckedWrites::replaceFile(m_folder + QLatin1Char('/') + name, qCompress(*bytes, 1));
    }
    // m_kept stays as it was, so the next call with this base tries again, and the older files are
    // not removed.
    if (!kept) {
        Diagnostics::line(Diagnostics::Topic::storage,
                          QStringLiteral("Cannot keep the merge base in ") + m_folder);
        return;
    }
    m_kept = base.fingerprint;
    removeAllBut(name);
}

std::optional<StoredDocumentBase::StartBase> StoredDocumentBase::takeStartBase(const DocumentBase& current)
{
    // Clearing the name here makes a second call give nothing, whatever the outcome of this one,
    // and frees the file for the next cleanup.
    const QString name = std::exchange(m_startName, QString());
    if (name.isEmpty()) {
        return std::nullopt;
    }
    const QByteArray fingerprint = QByteArray::fromHex(name.section(QLatin1Char('.'), 0, 0).toLatin1());
    // The document in memory has the same fingerprint, so the kept file need not be read.
    if (fingerprint == current.fingerprint) {
        if (!current.document) {
            return std::nullopt;
        }
        return StartBase{*current.document, true};
    }
    StoredFileReader::Result file =
        StoredFileReader::read(m_folder + QLatin1Char('/') + name, kLargestDocument);
    if (file.bytes && name.endsWith(kCompressedSuffix)) {
        // qUncompress gives an empty array for damaged data, which the fingerprint check below
        // then judges like any other content.
        file.bytes = qUncompress(*file.bytes);
    }
    // Changed in place since (by someone else's program): not what this program last saw.
    if (!file.bytes || DocumentBase::fingerprintOf(*file.bytes) != fingerprint) {
        return std::nullopt;
    }
    std::optional<LibraryDocument> document = LibraryDocument::read(*file.bytes);
    if (!document) {
        return std::nullopt;
    }
    return StartBase{std::move(*document), false};
}
