// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/MergeCommand.h"

#include "cli/CommandArguments.h"
#include "cli/Console.h"
#include "cli/PresetInput.h"
#include "cli/PresetOutput.h"
#include "content/ExportHeader.h"

#include <QCoreApplication>
#include <QList>
#include <limits>

// Joins the patches of several preset files into one bank in the order the files are named. Each
// input is read and its records are collected in memory; the total is then checked, the bank
// assembled under a header taken from an input, and the result written. Any failure ends the
// command with ExitRefused, and OUT is not touched before the last step.
int runMergeCommand(CommandArguments& arguments)
{
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("OUT"), QStringLiteral("The bank to write."));
    parser.addPositionalArgument(QStringLiteral("IN"),
                                 QStringLiteral("The preset files to take the patches of, in order."),
                                 QStringLiteral("IN..."));
    if (const auto exit = arguments.parse(parser, 2, std::numeric_limits<qsizetype>::max())) {
        return *exit;
    }
    const QStringList paths = parser.positionalArguments();

    // Every input is read before OUT is written, so OUT may also be one of the inputs.
    std::optional<SHeaderDesc> firstHeader;
    // Parallel lists: the IR at an index belongs to the patch at the same index, so both must grow
    // together. After a file of 3 patches, the next file's first patch and its IR both stand at 3.
    QList<SPatch> patches;
    QList<SUserIR> userIRs;
    // Starts at 1 because paths[0] is OUT.
    for (qsizetype i = 1; i < paths.size(); ++i) {
        const auto file = PresetInput::readPresetFile(paths[i]);
        if (!file) {
            return ExitRefused;
        }
        // Files without patches are passed over: if the first is empty and the second holds 4, the
        // second gives the header.
        if (!firstHeader && !file->patches.isEmpty()) {
            firstHeader = file->headerDesc;
        }
        patches.append(file->patches);
        userIRs.append(file->userIRs);
    }
    // No header means no patch was found in any input; this must come before firstHeader is
    // dereferenced below.
    if (!firstHeader) {
        Console::err(QCoreApplication::translate(
            "MergeCommand", "ravlo-prst merge: the input files hold no patch, nothing written\n"));
        return ExitRefused;
    }
    // Checked before the count is narrowed to quint16, where 65537 would wrap to 1.
    if (patches.size() > static_cast<qsizetype>(SPresetFile::kMaxPatches)) {
        Console::err(QCoreApplication::translate(
                         "MergeCommand",
                         "ravlo-prst merge: a bank holds at most %1 patches, the input files hold %2; "
                         "nothing written\n")
                         .arg(SPresetFile::kMaxPatches)
                         .arg(patches.size()));
        return ExitRefused;
    }

    const auto assembled = SPresetFile::fromRecords(
        exportHeader(*firstHeader, static_cast<quint16>(patches.size())), patches, userIRs);
    if (!assembled) {
        return ExitRefused;
    }
    if (!PresetOutput::writePresetFile(arguments.command().name, *assembled, paths[0])) {
        return ExitRefused;
    }
    return ExitSuccess;
}
