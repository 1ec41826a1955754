// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/ExtractCommand.h"

#include "cli/CommandArguments.h"
#include "cli/PresetInput.h"
#include "cli/PresetOutput.h"
#include "content/ExportHeader.h"

#include <QCoreApplication>

// Copies one patch of a preset file into a new file. The arguments are checked first, then the
// input is read, because only the file tells whether INDEX is in range; the output is written
// last, once the new file has been assembled. A bad INDEX ends as a usage error, while a failure
// to read, assemble or write ends as refused.
int runExtractCommand(CommandArguments& arguments)
{
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("IN"), QStringLiteral("The preset file to read."));
    parser.addPositionalArgument(QStringLiteral("INDEX"), QStringLiteral("The patch to extract, from 0."));
    parser.addPositionalArgument(QStringLiteral("OUT"), QStringLiteral("The one-patch file to write."));
    if (const auto exit = arguments.parse(parser, 3, 3)) {
        return *exit;
    }
    // parse() accepted exactly three arguments, so indexes 0 to 2 exist.
    const QStringList paths = parser.positionalArguments();
    bool isNumber = false;
    const qulonglong index = paths[1].toULongLong(&isNumber);
    if (!isNumber) {
        return arguments.usageError(
            QCoreApplication::translate("ExtractCommand", "INDEX must be a patch number from 0, not '%1'")
                .arg(paths[1]));
    }
    const auto file = PresetInput::readPresetFile(paths[0]);
    if (!file) {
        return ExitRefused;
    }
    const auto count = static_cast<qulonglong>(file->patches.size());
    // With three patches, 0 to 2 pass. An empty file refuses any index, and gets its own message
    // because count - 1 would wrap around in unsigned arithmetic.
    if (index >= count) {
        return arguments.usageError(
            count == 0 ? QCoreApplication::translate("ExtractCommand", "the file holds no patch")
                       : QCoreApplication::translate(
                             "ExtractCommand", "INDEX %1 is out of range: the file holds patches 0 to %2")
                             .arg(index)
                             .arg(count - 1));
    }
    // Narrowed only after the range check, so a huge number cannot turn negative here.
    const auto i = static_cast<qsizetype>(index);
    // The patch and its user IR entry share one index and must be taken together; the header is
    // made for a count of 1.
    const auto assembled =
        SPresetFile::fromRecords(exportHeader(file->headerDesc, 1), {file->patches[i]}, {file->userIRs[i]});
    if (!assembled) {
        return ExitRefused;
    }
    if (!PresetOutput::writePresetFile(arguments.command().name, *assembled, paths[2])) {
        return ExitRefused;
    }
    return ExitSuccess;
}
