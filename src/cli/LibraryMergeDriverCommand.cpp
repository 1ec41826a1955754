// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/LibraryMergeDriverCommand.h"

#include "cli/CommandArguments.h"
#include "cli/Console.h"
#include "cli/LibraryActionName.h"
#include "library/sync/LibraryMerge.h"
#include "library/sync/ParallelDocumentRead.h"
#include "storage/LocalFileSystem.h"
#include "storage/durable/CheckedWrites.h"
#include "storage/mergelog/MergeLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

namespace LibraryMergeDriverCommand {

namespace {

// The bytes of one of the three documents; nothing, with the reason printed, when they cannot be read.
std::optional<QByteArray> readBytes(const QString& path, const char* role)
{
    // Covers both ways to fail, opening and reading: either one falls through to the single
    // message below, where errorString() tells which it was.
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray bytes = file.readAll();
        // readAll() hands back the bytes it got even when the read broke off part way. Without
        // this test a truncated document would go on to the merge as if it were whole.
        if (file.error() == QFileDevice::NoError) {
            return bytes;
        }
    }
    Console::err(QCoreApplication::translate("LibraryMergeDriverCommand",
                                             "ravlo-prst library merge-driver: cannot read %1 %2: %3\n")
                     .arg(QLatin1String(role), path, file.errorString()));
    return std::nullopt;
}

// The two words are those git's users know for the sides of a merge, so a printed line can be
// matched to a commit.
QString sideName(MergeSide side)
{
    return side == MergeSide::ours ? QStringLiteral("ours") : QStringLiteral("theirs");
}

// What lost, one line each, so the user can find it again in the other commit.
void printConflicts(const LibraryMergeReport& report)
{
    // The subject of each line is chosen in order: a conflict with an id is about a patch, one
    // without an id but with the collection mark is about a collection, and anything else is about
    // the library itself. Id 12 and the name Lead give: patch 12 "Lead".
    for (const LibraryMergeConflict& lost : report.conflicts) {
        const QString what =
            lost.id ? QStringLiteral("patch %1 \"%2\"").arg(*lost.id).arg(Console::printable(lost.patchName))
            : lost.collection ? QStringLiteral("collection \"%1\"").arg(Console::printable(lost.patchName))
                              : QStringLiteral("the library");
        // A deletion has no pair of values to quote, so it gets a sentence of its own. For a
        // collection it is recognised by the field "deleted"; for a patch by the kind alone.
        if (lost.kind == LibraryMergeConflict::Kind::changeDeleted ||
            (lost.kind == LibraryMergeConflict::Kind::collection && lost.field == QLatin1String("deleted"))) {
            Console::out(QStringLiteral("%1: deleted; the changes of %2 went with it\n")
                             .arg(what, sideName(lost.loser)));
        } else {
            // All five texts go into one arg() call, which fills the places in a single pass. With
            // chained calls a patch name holding "%2" would itself be taken for a place to fill.
            Console::out(QStringLiteral("%1: %2 \"%3\" kept, \"%4\" of %5 lost\n")
                             .arg(what, lost.field, Console::printable(lost.winningValue),
                                  Console::printable(lost.losingValue), sideName(lost.loser)));
        }
    }
}

} // namespace

bool isAction(const CommandArguments& arguments)
{
    return LibraryActionName::of(arguments) == QLatin1String("merge-driver");
}

// Reads and parses all three documents before anything is written, so each refusal up to that
// point leaves OURS as git gave it. The merged text then replaces OURS, and only after that are
// the losses printed and the merge logged.
int run(CommandArguments& arguments)
{
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("merge-driver"),
                                 QStringLiteral("Merge three library documents, as git's merge driver."));
    parser.addPositionalArgument(QStringLiteral("BASE"), QStringLiteral("The common ancestor (git's %O)."));
    parser.addPositionalArgument(QStringLiteral("OURS"),
                                 QStringLiteral("Our document (git's %A), replaced by the merged one."));
    parser.addPositionalArgument(QStringLiteral("THEIRS"), QStringLiteral("Their document (git's %B)."));
    parser.addPositionalArgument(
        QStringLiteral("PATH"),
        QStringLiteral("The document's path in the work tree (git's %P): the merge is kept in that "
                       "library's log of merges, as the window keeps its own."),
        QStringLiteral("[PATH]"));
    // The action's own name counts as a positional argument: 4 are the action and three documents,
    // 5 adds PATH. Hence BASE is at(1), OURS at(2), THEIRS at(3) and PATH at(4).
    if (const auto exit = arguments.parse(parser, 4, 5)) {
        return *exit;
    }
    const QStringList positional = parser.positionalArguments();
    const char* const roles[] = {"base", "ours", "theirs"};
    std::vector<QByteArray> texts;
    // roles, texts and read share one index (0 base, 1 ours, 2 theirs), and the matching argument
    // stands one place further on.
    for (int i = 0; i < 3; ++i) {
        std::optional<QByteArray> bytes = readBytes(positional.at(i + 1), roles[i]);
        if (!bytes) {
            return ExitRefused;
        }
        texts.push_back(std::move(*bytes));
    }
    // An empty base: git found no common ancestor.
    const bool noBase = texts[0].trimmed().isEmpty();
    // The base is handed over even when it is blank, to keep the indexes in step; its result is
    // then never looked at, since the loop below starts at 1 and base becomes null.
    std::vector<ParallelDocumentRead::Read> read = ParallelDocumentRead::read(texts);
    for (int i = noBase ? 1 : 0; i < 3; ++i) {
        // Anything that does not read is left to git as a conflict, OURS untouched.
        if (!read[static_cast<size_t>(i)].document) {
            Console::err(QCoreApplication::translate(
                             "LibraryMergeDriverCommand",
                             "ravlo-prst library merge-driver: %1 %2 is not a library document: %3\n")
                             .arg(QLatin1String(roles[i]), positional.at(i + 1),
                                  QString::fromStdString(read[static_cast<size_t>(i)].error)));
            return ExitRefused;
        }
    }
    // These point into read, which must stay unchanged until the merge is done. A null base tells
    // the merge that there is no common ancestor.
    const LibraryDocument* base = noBase ? nullptr : &*read[0].document;
    const LibraryDocument& ours = *read[1].document;
    const LibraryDocument& theirs = *read[2].document;
    const LibraryMerge::Result result = LibraryMerge::merge(base, ours, theirs);
    // Written before anything is reported, so the summary, the conflict lines and the log only
    // speak of a merge that reached OURS.
    if (!CheckedWrites::replaceFile(positional.at(2), result.merged.toJsonText())) {
        Console::err(QCoreApplication::translate("LibraryMergeDriverCommand",
                                                 "ravlo-prst library merge-driver: cannot write %1: %2\n")
                         .arg(positional.at(2), QString::fromLocal8Bit(std::strerror(errno))));
        return ExitRefused;
    }
    const QString summary = result.report.summary();
    if (!summary.isEmpty()) {
        Console::out(summary + QLatin1Char('\n'));
    }
    // Lost values do not change the exit code: the merge has already chosen a winner for each, and
    // git is told of success.
    printConflicts(result.report);
    // Without PATH no log is written, because OURS is a temporary file of git's and does not tell
    // which library it belongs to.
    if (positional.size() == 5) {
        // The library this machine's clone holds: what came in and what lost is kept in its Backups,
        // which git leaves alone. Not being able to keep it fails no merge.
        const QFileInfo document(positional.at(4));
        // A relative PATH is resolved against the current directory. If its folder does not exist,
        // the test stops there: no log is opened and no message printed.
        QString error;
        if (document.absoluteDir().exists() &&
            !MergeLog(LocalFileSystem::shared(), document.absolutePath()).record(result.report, &error)) {
            Console::err(QCoreApplication::translate(
                             "LibraryMergeDriverCommand",
                             "ravlo-prst library merge-driver: the merge is not kept in the log of %1: %2\n")
                             .arg(document.absolutePath(), error));
        }
    }
    return ExitSuccess;
}

} // namespace LibraryMergeDriverCommand
