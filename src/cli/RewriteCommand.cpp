// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/RewriteCommand.h"

#include "cli/CommandArguments.h"
#include "cli/PresetInput.h"
#include "cli/PresetOutput.h"

// Parses a preset file and rebuilds it from its own records, so that everything derived from them
// is made anew. IN is read and reassembled in full before OUT is written; a failure at any step
// returns ExitRefused.
int runRewriteCommand(CommandArguments& arguments)
{
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("IN"), QStringLiteral("The preset file to read."));
    parser.addPositionalArgument(QStringLiteral("OUT"), QStringLiteral("The preset file to write."));
    if (const auto exit = arguments.parse(parser, 2, 2)) {
        return *exit;
    }
    const QStringList paths = parser.positionalArguments();
    const auto file = PresetInput::readPresetFile(paths[0]);
    if (!file) {
        return ExitRefused;
    }
    // A copy, since the parsed file is const and the header needs one change before the records
    // are assembled.
    SHeaderDesc header = file->headerDesc;
    header.tailBit = file->tailBit; // the reader's header always says 0xFF; keep the file's own
    const auto assembled = SPresetFile::fromRecords(header, file->patches, file->userIRs);
    if (!assembled) {
        return ExitRefused;
    }
    if (!PresetOutput::writePresetFile(arguments.command().name, *assembled, paths[1])) {
        return ExitRefused;
    }
    return ExitSuccess;
}
