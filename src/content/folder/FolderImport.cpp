// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/folder/FolderImport.h"

#include "format/SPresetFile.h"
#include "library/RavloLibrary.h"
#include "library/identity/IncomingPatch.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Reads preset files and appends the patches in them to a library. find joins the walks of several
// folders into one list, and importFiles passes each path of it to readPresetFile, which gets the
// bytes from readFile and parses them. A refused file becomes an entry of the summary and the
// import goes on with the next one. The library changes within one beginAppends and endAppends
// pair, and its order is saved after that if a patch was added.
FolderImport::FolderImport(RavloLibrary& library) : m_library(library) {}

PresetFolderWalk::Result FolderImport::find(const QStringList& folders, const QString& libraryDirectory)
{
    PresetFolderWalk::Result all;
    for (const QString& folder : folders) {
        PresetFolderWalk::Result one = PresetFolderWalk::walk(folder, libraryDirectory);
        for (const QString& file : std::as_const(one.files)) {
            // A folder given twice, or inside another one given, is read once.
            if (!all.files.contains(file)) {
                all.files.append(file);
            }
        }
        // Not compared as the files are: an unreadable folder reached by two walks is listed
        // twice.
        all.problems.append(one.problems);
    }
    return all;
}

// An empty return value means success. After a failed read, bytes keeps the full size with its
// tail unfilled, so the caller must check the reason before using it.
QString FolderImport::readFile(const QString& path, QByteArray& bytes)
{
    bytes.clear();
    // Without blocking and without following a link: the entry may have changed since the walk.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return QCoreApplication::translate("FolderImport", "cannot be opened: %1")
            .arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
    struct stat st;
    QString reason;
    // Asks the open descriptor, not the path, so type and size belong to the very file that is
    // read. A pipe without a writer gets this far because of O_NONBLOCK and is refused here.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        reason = QCoreApplication::translate("FolderImport", "is not a regular file");
    } else if (st.st_size > kMaxFileBytes) {
        reason = QCoreApplication::translate("FolderImport", "is too large to be a preset file");
    } else {
        bytes.resize(qsizetype(st.st_size));
        qsizetype done = 0;
        // One read may return less than asked: of 10 bytes, a first result of 6 sets done to 6,
        // and the next call asks for 4 more. What is added to the file after fstat is not read.
        while (done < bytes.size()) {
            const ssize_t got = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0) {
                reason = QCoreApplication::translate("FolderImport", "cannot be read: %1")
                             .arg(QString::fromLocal8Bit(std::strerror(errno)));
                break;
            }
            if (got == 0) {
                bytes.truncate(done); // shorter than it was a moment ago
                break;
            }
            done += got;
        }
    }
    ::close(fd);
    return reason;
}

std::optional<SPresetFile> FolderImport::readPresetFile(const QString& path, QString& reason)
{
    QByteArray bytes;
    reason = readFile(path, bytes);
    if (!reason.isEmpty()) {
        return std::nullopt;
    }
    std::optional<SPresetFile> parsed = SPresetFile::fromData(bytes);
    if (!parsed) {
        reason = QCoreApplication::translate("FolderImport", "is not a preset file");
    } else if (parsed->patches.isEmpty() || parsed->patches.size() != parsed->userIRs.size()) {
        // importFiles uses one index for patches and userIRs, so both lists must have the same
        // length.
        reason = QCoreApplication::translate("FolderImport", "holds no patch");
        parsed.reset();
    }
    return parsed;
}

FolderImport::Summary FolderImport::importFiles(const PresetFolderWalk::Result& found,
                                                const Progress& progress)
{
    Summary summary;
    summary.filesFound = int(found.files.size());
    summary.refused = found.problems;
    bool changed = false;
    // Every patch of every file as one change of the library: views hear of the arrivals once.
    m_library.beginAppends();
    for (qsizetype n = 0; n < found.files.size(); ++n) {
        const QString& path = found.files[n];
        if (progress && !progress(int(n), summary.filesFound, path)) {
            summary.stopped = true;
            // Leaves the loop, not the method: endAppends must still run, and the patches added so
            // far still get their order saved.
            break;
        }
        summary.filesDone = int(n) + 1;
        QString reason;
        const std::optional<SPresetFile> parsed = readPresetFile(path, reason);
        if (!parsed) {
            summary.refused.append({path, reason});
            continue;
        }
        ++summary.filesRead;
        for (qsizetype i = 0; i < parsed->patches.size(); ++i) {
            RavloPatch patch(parsed->patches[i], parsed->userIRs[i], parsed->headerDesc);
            patch.date = RavloPatch::nowSeconds();
            // The bytes decide: a patch whose fingerprint another sound holds is added under an id
            // of its own.
            const IncomingPatch place = IncomingPatch::place(m_library, patch);
            // Set by the first patch met, whether it is added or already there.
            if (!summary.first) {
                summary.first = place.id;
            }
            if (place.same) {
                ++summary.alreadyThere;
                continue;
            }
            m_library.append(patch, false, false, -1, std::nullopt);
            ++summary.added;
            changed = true;
        }
    }
    m_library.endAppends();
    // The closing call: with 3 files the callback gets 0, 1 and 2 before the files and 3 with an
    // empty path here. Its return value no longer matters.
    if (progress && !summary.stopped) {
        progress(summary.filesFound, summary.filesFound, QString());
    }
    if (changed) {
        m_library.saveOrder();
    }
    return summary;
}

QString FolderImport::summaryLine(const Summary& summary)
{
    // Picks the noun by number: 1 gives "1 file", while 0 and 2 give "0 files" and "2 files".
    const auto count = [](int n, const char* one, const char* many) {
        return n == 1 ? QStringLiteral("1 %1").arg(QLatin1String(one))
                      : QStringLiteral("%1 %2").arg(n).arg(QLatin1String(many));
    };
    QString line =
        QStringLiteral("%1 read, %2 added, %3 already in the library")
            .arg(count(summary.filesRead, "file", "files"), count(summary.added, "patch", "patches"))
            .arg(summary.alreadyThere);
    if (!summary.refused.isEmpty()) {
        line += QStringLiteral(", %1 refused").arg(count(int(summary.refused.size()), "file", "files"));
    }
    if (summary.stopped) {
        line +=
            QStringLiteral(" (stopped after %1 of %2 files)").arg(summary.filesDone).arg(summary.filesFound);
    }
    return line;
}
