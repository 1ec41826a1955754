// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/PatchFileHandler.h"

#include "content/ExportHeader.h"
#include "content/FileDialogs.h"
#include "content/FileOutcome.h"
#include "content/RavloContent.h"
#include "format/Diagnostics.h"
#include "format/PatchWriter.h"
#include "format/input/RegularFileReader.h"
#include "library/RavloPatch.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>

namespace {

// Assembles, encodes and writes; each step prints its own line when it fails.
bool writePresets(const QString& filename, const SHeaderDesc& header, const QList<SPatch>& patches,
                  const QList<SUserIR>& userIRs)
{
    const std::optional<SPresetFile> presets = SPresetFile::fromRecords(header, patches, userIRs);
    if (!presets) {
        return false;
    }
    const std::optional<QByteArray> bytes = PatchWriter::encodePatches(*presets);
    if (!bytes) {
        return false;
    }
    return PatchWriter::writeFile(filename, *bytes);
}

bool complete(const RavloPatch& patch)
{
    return patch.headerData && patch.patchData && patch.userIRData;
}

// Records a failed write in the outcome; passes the result through.
bool noteWrite(bool written, const QString& filename, FileOutcome* outcome)
{
    if (outcome) {
        outcome->path = filename;
        outcome->reason = written ? QString() : FileOutcome::writeReason(filename);
    }
    return written;
}

void noteProblem(FileOutcome* outcome, const QString& reason)
{
    if (outcome) {
        outcome->reason = reason;
    }
}

} // namespace

QString PatchFileHandler::lastPathComponent(const QString& path)
{
    QString trimmed = path;
    while (trimmed.size() > 1 && trimmed.endsWith(QLatin1Char('/'))) {
        trimmed.chop(1);
    }
    const qsizetype slash = trimmed.lastIndexOf(QLatin1Char('/'));
    return slash < 0 || trimmed.size() == 1 ? trimmed : trimmed.mid(slash + 1);
}

std::optional<QByteArray> PatchFileHandler::readFile(const QString& filename)
{
    // Opened without blocking and read only as far as its own sizes say: a FIFO, a device or
    // anything else that is not a regular file is refused before the window could hang on it.
    RegularFileReader::Result read = RegularFileReader::readPresetBytes(filename);
    if (read.ok()) {
        return std::move(read.bytes);
    }
    // Named as a file URL of the absolute path, whatever form the caller gave.
    Diagnostics::line(QStringLiteral("Could not open ") +
                      QUrl::fromLocalFile(QFileInfo(filename).absoluteFilePath()).toString());
    return std::nullopt;
}

std::optional<SPresetFile> PatchFileHandler::open(const QString& filename, FileOutcome* outcome)
{
    if (outcome) {
        *outcome = FileOutcome{false, filename, QString()};
    }
    const std::optional<QByteArray> bytes = readFile(filename);
    if (!bytes) {
        if (outcome) {
            outcome->reason = FileOutcome::readReason(filename);
        }
        return std::nullopt;
    }
    qint64 failedAt = 0;
    std::optional<SPresetFile> parsed = SPresetFile::fromData(*bytes, &failedAt);
    if (!parsed && outcome) {
        outcome->reason = FileOutcome::parseReason(failedAt, bytes->size());
    }
    return parsed;
}

std::optional<SPresetFile> PatchFileHandler::open(const RavloContent& /*ravloContent*/, FileDialogs& dialogs,
                                                  FileOutcome* outcome)
{
    const std::optional<QString> chosen =
        dialogs.openFile(QCoreApplication::translate("PatchFileHandler", "Open patches list"));
    if (!chosen || chosen->isEmpty()) {
        if (outcome) {
            *outcome = FileOutcome{true, QString(), QString()};
        }
        return std::nullopt;
    }
    return open(*chosen, outcome);
}

bool PatchFileHandler::save(const RavloContent& ravloContent, const std::optional<QString>& fileName,
                            FileDialogs& dialogs, FileOutcome* outcome)
{
    if (outcome) {
        *outcome = FileOutcome{};
    }
    const QList<RavloContentPatch>& contentSlots = ravloContent.ravloContentPatchList();
    if (contentSlots.isEmpty() || !contentSlots.first().patch.headerData) {
        Diagnostics::line("Cannot save empty RavloContent");
        noteProblem(outcome, QCoreApplication::translate(
                                 "PatchFileHandler",
                                 "The bank has no slot, or its first slot holds no patch from a file."));
        return false;
    }
    const QString suggested = lastPathComponent(fileName.value_or(QStringLiteral("patches.prst")));
    const std::optional<QString> chosen =
        dialogs.saveFile(QCoreApplication::translate("PatchFileHandler", "Save patches list"), suggested);
    if (!chosen || chosen->isEmpty()) {
        if (outcome) {
            outcome->cancelled = true;
        }
        return false;
    }
    if (outcome) {
        outcome->path = *chosen;
    }

    SHeaderDesc header = exportHeader(*contentSlots.first().patch.headerData,
                                      static_cast<quint16>(std::min<qsizetype>(contentSlots.size(), 0xFFFF)));
    if (ravloContent.inverseTailBit()) {
        header.tailBit = static_cast<quint8>(~header.tailBit);
    }

    // The block lists leave out the missing records of each slot. Written that way, every patch
    // after a slot without blocks would land one place early on the device, or a patch block
    // would be paired with another slot's IR: refuse, as the writer refuses lists that do not fit.
    for (const RavloContentPatch& slot : contentSlots) {
        if (!slot.patch.patchData || !slot.patch.userIRData) {
            Diagnostics::line("Incoherent presets to be created");
            noteProblem(outcome, QCoreApplication::translate("PatchFileHandler",
                                                             "Slot %1.%2 holds no patch that can be written.")
                                     .arg(slot.bank)
                                     .arg(slot.number));
            return false;
        }
    }
    const auto [patches, userIRs] = ravloContent.getPatchesAndUserIRs();
    return noteWrite(writePresets(*chosen, header, patches, userIRs), *chosen, outcome);
}

bool PatchFileHandler::save(const RavloPatch& patch, FileDialogs& dialogs, FileOutcome* outcome)
{
    if (outcome) {
        *outcome = FileOutcome{};
    }
    if (!complete(patch)) {
        Diagnostics::line("Cannot save empty RavloPatch");
        noteProblem(outcome, QCoreApplication::translate("PatchFileHandler",
                                                         "The patch holds no data from a preset file."));
        return false;
    }
    const std::optional<QString> chosen =
        dialogs.saveFile(QCoreApplication::translate("PatchFileHandler", "Save patch"),
                         lastPathComponent(patch.name + QStringLiteral(".prst")));
    if (!chosen || chosen->isEmpty()) {
        if (outcome) {
            outcome->cancelled = true;
        }
        return false;
    }
    return noteWrite(
        writePresets(*chosen, exportHeader(*patch.headerData, 1), {*patch.patchData}, {*patch.userIRData}),
        *chosen, outcome);
}

bool PatchFileHandler::save(const RavloPatch& patch, const QString& filename)
{
    if (!complete(patch)) {
        return false;
    }
    return writePresets(filename, *patch.headerData, {*patch.patchData}, {*patch.userIRData});
}
