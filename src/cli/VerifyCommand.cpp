// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/VerifyCommand.h"

#include "cli/CommandArguments.h"
#include "cli/Console.h"
#include "cli/PresetInput.h"

namespace {
// Pads to four digits so that checksums line up and compare easily: 42 becomes "0x002a".
QString hex16(quint16 value)
{
    return QStringLiteral("0x%1").arg(value, 4, 16, QLatin1Char('0'));
}
} // namespace

// Reads the bytes and parses them in two steps, so that a file that cannot be read and one that
// does not parse are reported differently, and the bytes remain at hand for the checksum. The
// verdict goes to standard output, whether good or bad, and the exit status repeats it.
int runVerifyCommand(CommandArguments& arguments)
{
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The preset file to check."));
    if (const auto exit = arguments.parse(parser, 1, 1)) {
        return *exit;
    }
    const QString path = parser.positionalArguments().constFirst();
    const QString shown = Console::printable(path);
    const auto bytes = PresetInput::readFile(path);
    if (!bytes) {
        return ExitRefused; // readFile's line says why
    }
    const auto file = SPresetFile::fromData(*bytes);
    if (!file) {
        Console::out(QStringLiteral("%1: not a valid preset file\n").arg(shown));
        return ExitRefused;
    }
    // Computed from the bytes as read, not from the parsed records, with the parsed file telling
    // where the tail byte stands. It can therefore only follow a successful parse.
    const quint16 computed = PresetInput::computedChecksum(*file, *bytes);
    if (computed != file->checksum) {
        Console::out(QStringLiteral("%1: wrong checksum %2, expected %3\n")
                         .arg(shown, hex16(file->checksum), hex16(computed)));
        return ExitRefused;
    }
    Console::out(QStringLiteral("%1: valid, %2 patches, checksum %3\n")
                     .arg(shown)
                     .arg(file->patches.size())
                     .arg(hex16(computed)));
    return ExitSuccess;
}
