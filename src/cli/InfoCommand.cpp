// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/InfoCommand.h"

#include "cli/CommandArguments.h"
#include "cli/Console.h"
#include "cli/PresetInput.h"
#include "library/RavloPatch.h"

#include <nlohmann/json.hpp>

// Members in the order the format lists them, for a reader of the text.
using json = nlohmann::ordered_json;

namespace {

// Describes a preset file as readable text or as one JSON object. runInfoCommand reads the file,
// keeps its raw bytes to compute a checksum beside the stored one, and hands the parsed file with
// the computed value to toJson or summary. Both walk patches and user IRs by a common index and
// build a RavloPatch from each pair to get its identifier. A checksum that differs is shown in the
// output but does not change the exit code.
std::string hex(const QByteArray& bytes)
{
    return bytes.toHex().toStdString();
}

std::string utf8(const QString& text)
{
    return text.toStdString();
}

// The firmware version as the patch records of this file carry it.
QString versionOf(const SHeaderDesc& header)
{
    // The version depends on the header, so an empty patch and a placeholder user IR are enough to
    // build the record. This also works for a file without patches.
    return RavloPatch(SPatch(), SUserIR::placeholder(), header).version;
}

json toJson(const SPresetFile& file, quint16 computed)
{
    const SHeaderDesc& h = file.headerDesc;
    json patches = json::array();
    // The two lists run in parallel: userIRs[i] belongs to patches[i], so both must have the same
    // length.
    for (qsizetype i = 0; i < file.patches.size(); ++i) {
        const SPatch& p = file.patches[i];
        const SUserIR& ir = file.userIRs[i];
        const RavloPatch record(p, ir, h);
        // The index counts from 0 and is the number the extract command takes as INDEX.
        patches.push_back(json{
            {"index", i},
            {"name", utf8(p.name)},
            {"mrap", hex(p.mrap)},
            {"size", p.size},
            {"sep", p.sep},
            {"pos", p.pos},
            {"sep2", p.sep2},
            {"dataLength", p.data.size()},
            {"hasUserIR", ir.isPresent()},
            {"irSize", ir.size},
            {"irNumber", ir.getFirstUInt32()},
            {"id", record.id},
            {"contentId", record.contentHash()},
        });
    }
    // Stored and computed checksum are given side by side without a verdict, so a reader of the
    // JSON compares them itself. Likewise nbpatches is the header's own value, while the length of
    // patches is the number of records parsed.
    return json{
        {"header",
         {
             {"tsrp", hex(h.tsrp)},
             {"size", h.size},
             {"pm0", hex(h.pm0)},
             {"version", utf8(versionOf(h))},
             {"sep", h.sep},
             {"nbpatches", h.nbpatches},
             {"filler", hex(h.filler)},
         }},
        {"patches", std::move(patches)},
        {"tailBit", file.tailBit},
        {"checksum", file.checksum},
        {"computedChecksum", computed},
    };
}

QString hex16(quint16 value)
{
    // Padded to four digits, so 0x2f is shown as 0x002f.
    return QStringLiteral("0x%1").arg(value, 4, 16, QLatin1Char('0'));
}

QString summary(const QString& path, const SPresetFile& file, quint16 computed)
{
    QString version = versionOf(file.headerDesc);
    // Only zeros at the end are cut; one in the middle stays and is shown as \x00 by printable.
    // The JSON form does not cut the padding.
    while (version.endsWith(QChar(0))) {
        version.chop(1); // the field is zero-padded; the padding is no part of what a player reads
    }
    QString text;
    text += QStringLiteral("File: %1\n").arg(Console::printable(path));
    text += QStringLiteral("Firmware version: %1\n").arg(Console::printable(version));
    text += QStringLiteral("Patches: %1\n").arg(file.patches.size());
    if (file.checksum == computed) {
        text += QStringLiteral("Checksum: %1 (correct)\n").arg(hex16(file.checksum));
    } else {
        text +=
            QStringLiteral("Checksum: %1 (wrong, computed %2)\n").arg(hex16(file.checksum), hex16(computed));
    }
    text += QStringLiteral("Tail byte: 0x%1\n").arg(file.tailBit, 2, 16, QLatin1Char('0'));
    // Without patches the text ends here, before the table's heading.
    if (file.patches.isEmpty()) {
        return text;
    }
    // A positive width aligns to the right, a negative one to the left. The rows below use the
    // same widths, 5, -16 and -22, and both places must change together. Widths are minimums: a
    // name longer than 16 characters is not cut but pushes the rest of its row to the right.
    text += QStringLiteral("\n%1  %2  %3  %4\n")
                .arg(QStringLiteral("Index"), 5)
                .arg(QStringLiteral("Name"), -16)
                .arg(QStringLiteral("User IR"), -22)
                .arg(QStringLiteral("Identifier"));
    for (qsizetype i = 0; i < file.patches.size(); ++i) {
        const SPatch& p = file.patches[i];
        const SUserIR& ir = file.userIRs[i];
        // A user IR with number 7 and size 2048 reads "#7, 2048 bytes".
        const QString userIR = ir.isPresent()
                                   ? QStringLiteral("#%1, %2 bytes").arg(ir.getFirstUInt32()).arg(ir.size)
                                   : QStringLiteral("none");
        text += QStringLiteral("%1  %2  %3  %4\n")
                    .arg(i, 5)
                    .arg(Console::printable(p.name), -16)
                    .arg(userIR, -22)
                    .arg(RavloPatch(p, ir, file.headerDesc).id);
    }
    return text;
}

} // namespace

int runInfoCommand(CommandArguments& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption jsonOption(QStringLiteral("json"), QStringLiteral("Print one JSON object."));
    parser.addOption(jsonOption);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The preset file to describe."));
    if (const auto exit = arguments.parse(parser, 1, 1)) {
        return *exit;
    }
    const QString path = parser.positionalArguments().constFirst();
    // Receives the file's raw bytes from the read, which computedChecksum needs along with the
    // parsed file.
    QByteArray bytes;
    const auto file = PresetInput::readPresetFile(path, &bytes);
    if (!file) {
        return ExitRefused;
    }
    const quint16 computed = PresetInput::computedChecksum(*file, bytes);
    if (parser.isSet(jsonOption)) {
        Console::out(QString::fromStdString(
                         toJson(*file, computed).dump(2, ' ', false, json::error_handler_t::replace)) +
                     QLatin1Char('\n'));
    } else {
        Console::out(summary(path, *file, computed));
    }
    return ExitSuccess;
}
