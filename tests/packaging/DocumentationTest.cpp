// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CompanionHelp.h"
#include "InstalledPrefix.h"
#include "TestBanks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using namespace InstalledPrefix;

// Compares the shipped documentation with the installed ravlo-prst tool and with the files around
// it. The Guide fixture holds the guide's HTML, from which regular expressions draw anchors,
// links, tag names and console examples; ManualPage unpacks the roff source with gzip and leaves a
// plain copy for groff. commandsOfTheCompanion turns the tool's --help into command names, the
// shared yardstick for both the guide and the manual page. The console examples are also run in a
// scratch folder, and their output goes to jsonShows or linesInOrder, which let the guide leave
// parts out.
QString unescapeHtml(QString text)
{
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    // The ampersand is decoded last: "&amp;lt;" has to end as the text "&lt;", and decoding it
    // first would turn it into "<".
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

// Returns group 1 of each match in document order. Repeats are kept, which the duplicate anchor
// check depends on, and the pattern has to contain a capturing group.
QStringList captures(const QString& text, const QString& pattern)
{
    QStringList out;
    // The dot has to match newlines too, since a console block spans several lines.
    const QRegularExpression re(pattern, QRegularExpression::DotMatchesEverythingOption);
    for (auto it = re.globalMatch(text); it.hasNext();) {
        out.append(it.next().captured(1));
    }
    return out;
}

// True when every line of `shown` appears in `printed`, in order.
bool linesInOrder(const QStringList& printed, const QStringList& shown)
{
    // Index of the first shown line still to be found. With a, b, c printed and a, c shown it goes
    // 0, 1, 1, 2 and the result is true; with c, a printed it stops at 1. A printed line is used
    // up by one match, so a line shown twice must be printed twice.
    qsizetype next = 0;
    for (const QString& line : printed) {
        if (next < shown.size() && line == shown.at(next)) {
            ++next;
        }
    }
    return next == shown.size();
}

// True when every member the guide shows is in the printed JSON with the same value.
bool jsonShows(const nlohmann::json& printed, const nlohmann::json& shown)
{
    // Only the shown side is walked, so extra printed members are ignored: {"a":1} shown passes
    // against {"a":1,"b":2} printed.
    if (shown.is_object()) {
        if (!printed.is_object()) {
            return false;
        }
        for (const auto& [key, value] : shown.items()) {
            if (!printed.contains(key) || !jsonShows(printed.at(key), value)) {
                return false;
            }
        }
        return true;
    }
    if (shown.is_array()) {
        // Arrays must have the same length and are paired by index. The guide can leave members
        // out of an element, but not a whole element.
        if (!printed.is_array() || printed.size() != shown.size()) {
            return false;
        }
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (!jsonShows(printed.at(i), shown.at(i))) {
                return false;
            }
        }
        return true;
    }
    // Strings, numbers, booleans and null must be equal; the string "1" does not match the number
    // 1.
    return printed == shown;
}

// The commands the installed companion lists in its --help ("library list" and "library import"
// for a command with actions), so the guide and the manual page are checked against the tool.
QStringList commandsOfTheCompanion()
{
    const ProcessResult help = run(bin(QStringLiteral("ravlo-prst")), {QStringLiteral("--help")});
    // A failed run gives an empty list, over which a loop would check nothing. Callers therefore
    // assert that "info" is in the list before using it.
    if (!help.finished || help.exitCode != 0) {
        return {};
    }
    QStringList commands;
    bool inCommands = false;
    for (const QString& line : QString::fromUtf8(help.out).split(u'\n')) {
        if (line == QStringLiteral("Commands:")) {
            inCommands = true;
            continue;
        }
        if (!inCommands) {
            continue;
        }
        // The section ends at the first line indented by fewer than two spaces, a blank line
        // included. Exactly two spaces mark a command row, and deeper lines are skipped below.
        if (!line.startsWith(QStringLiteral("  "))) {
            break;
        }
        if (line.startsWith(QStringLiteral("   "))) {
            continue; // a description line
        }
        // A row such as "library list | import FILE" splits into "library list" and "import FILE".
        // The command comes from the first part only, so the action is word 1 there and word 0 in
        // the later parts, giving "library list" and "library import".
        const QStringList alternatives = line.trimmed().split(QStringLiteral(" | "));
        const QString command = alternatives.first().section(u' ', 0, 0);
        bool hasActions = false;
        for (qsizetype i = 0; i < alternatives.size(); ++i) {
            const int word = i == 0 ? 1 : 0;
            const QString action = alternatives.at(i).section(u' ', word, word);
            // An action is all lower case and starts with a letter. That rejects placeholders such
            // as FILE and words that open with a bracket or a dash, so "info FILE" yields plain
            // "info".
            if (!action.isEmpty() && action == action.toLower() && action.at(0).isLetter()) {
                commands.append(command + u' ' + action);
                hasActions = true;
            }
        }
        if (!hasActions) {
            commands.append(command);
        }
    }
    return commands;
}

// Reads the page anew for each test, so a test can strip its own copy without affecting another.
class Guide : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_html = QString::fromUtf8(readAll(guideFile()));
        // A fatal failure here keeps the test body from running; several checks loop over matches
        // and would pass on an empty page.
        ASSERT_FALSE(m_html.isEmpty()) << guideFile().toStdString();
    }

    // The guide's words as a reader sees them: tags removed, entities decoded, spaces folded.
    QString visibleText() const
    {
        QString text = m_html;
        // Tags go before entities are decoded. The other way round, "&lt;name&gt;" would become
        // "<name>" and be deleted as a tag. Folding the spaces afterwards lets a phrase match even
        // where the HTML source wraps it.
        text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        return unescapeHtml(text).simplified();
    }

    // Both fields are plain text with entities decoded, ready to be run and compared.
    struct Example
    {
        QString command; // after the "$ " prompt
        QString output;  // the lines shown under it, up to the next prompt
    };

    // The console examples: each "$ " line and the output shown under it.
    QList<Example> consoleExamples() const
    {
        QList<Example> examples;
        // The lazy group stops at the nearest closing tags; a greedy one would swallow everything
        // from the first console block to the last.
        const QStringList blocks =
            captures(m_html, QStringLiteral(R"re(<pre><code class="language-console">(.*?)</code></pre>)re"));
        for (const QString& block : blocks) {
            for (const QString& line : unescapeHtml(block).split(u'\n')) {
                if (line.startsWith(QStringLiteral("$ "))) {
                    // Text before the first prompt of the page is dropped. The list runs across
                    // blocks, so a block that opens without a prompt adds its lines to the last
                    // example of the block before it.
                    examples.append({line.mid(2).trimmed(), QString()});
                } else if (!examples.isEmpty()) {
                    examples.last().output += line + u'\n';
                }
            }
        }
        for (Example& example : examples) {
            // Each output line was stored with a newline, and the end of a block can add empty
            // ones. Trailing newlines are cut, while blank lines inside the output stay.
            while (example.output.endsWith(u'\n')) {
                example.output.chop(1);
            }
        }
        return examples;
    }

    // The page as installed, with tags and entities intact.
    QString m_html;
};

// Sorts targets into three kinds: "#part" needs a matching id, a relative path needs a file beside
// the guide, and an absolute URL in a link is left unchecked, so the test needs no network.
TEST_F(Guide, EveryLinkAndImageResolvesInTheInstalledTree)
{
    // The raw string uses the delimiter "re" because the pattern itself contains a parenthesis
    // followed by a quote, which would end a plain raw string early.
    const QStringList ids = captures(m_html, QStringLiteral(R"re(\bid="([^"]+)")re"));
    EXPECT_EQ(QSet<QString>(ids.begin(), ids.end()).size(), ids.size()) << "duplicate anchors";
    const QDir docDir = QFileInfo(guideFile()).dir();

    const QStringList hrefs = captures(m_html, QStringLiteral(R"re(\bhref="([^"]+)")re"));
    const QStringList sources = captures(m_html, QStringLiteral(R"re(\bsrc="([^"]+)")re"));
    ASSERT_FALSE(hrefs.isEmpty());
    for (const QString& raw : hrefs + sources) {
        const QString target = unescapeHtml(raw);
        SCOPED_TRACE(target.toStdString());
        const QUrl url(target);
        if (target.startsWith(u'#')) {
            EXPECT_TRUE(ids.contains(target.mid(1)));
        } else if (url.isRelative()) {
            // QUrl::path() leaves out any fragment, so for "page.html#part" only the presence of
            // page.html is checked.
            EXPECT_TRUE(QFileInfo(docDir.filePath(url.path())).isFile());
        }
    }
    // The guide opens offline: nothing it shows is fetched from the network.
    for (const QString& source : sources) {
        EXPECT_TRUE(QUrl(unescapeHtml(source)).isRelative()) << source.toStdString();
    }
    // The page's title is the guide's whole heading, its dash and all.
    static const QRegularExpression title(QStringLiteral("<title>(.*)</title>"));
    static const QRegularExpression heading(QStringLiteral("<h1>(.*)</h1>"));
    const QString titleText = title.match(m_html).captured(1);
    // This also guards the comparison below: if neither pattern matched, both captures would be
    // empty and therefore equal.
    EXPECT_TRUE(titleText.startsWith(QStringLiteral("Ravlo Library Manager"))) << titleText.toStdString();
    EXPECT_EQ(titleText, heading.match(m_html).captured(1));
}

// A run from the build tree opens the page rendered there: its screenshots stand beside it too.
TEST(GuideInTheBuildTree, ShowsEveryImageItNames)
{
    QFile page(QStringLiteral(RAVLO_BINARY_DIR "/docs/html/index.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << page.fileName().toStdString();
    const QString html = QString::fromUtf8(page.readAll());
    static const QRegularExpression source(QStringLiteral(R"re(\bsrc="([^"]+)")re"));
    int images = 0;
    for (auto it = source.globalMatch(html); it.hasNext();) {
        const QString target = it.next().captured(1);
        SCOPED_TRACE(target.toStdString());
        EXPECT_TRUE(QFileInfo(QStringLiteral(RAVLO_BINARY_DIR "/docs/html/") + target).isFile());
        ++images;
    }
    // Without the count, a page that names no images would pass with nothing checked.
    EXPECT_GT(images, 0);
}

TEST_F(Guide, UsesOnlyHtmlElements)
{
    // Text such as "lib-<name>.prst" written outside a code span would reach the page as an
    // unknown element, which browsers hide.
    const QSet<QString> known = {
        QStringLiteral("html"),       QStringLiteral("head"),   QStringLiteral("meta"),
        QStringLiteral("title"),      QStringLiteral("style"),  QStringLiteral("body"),
        QStringLiteral("footer"),     QStringLiteral("h1"),     QStringLiteral("h2"),
        QStringLiteral("h3"),         QStringLiteral("h4"),     QStringLiteral("p"),
        QStringLiteral("a"),          QStringLiteral("ul"),     QStringLiteral("ol"),
        QStringLiteral("li"),         QStringLiteral("strong"), QStringLiteral("em"),
        QStringLiteral("code"),       QStringLiteral("pre"),    QStringLiteral("table"),
        QStringLiteral("thead"),      QStringLiteral("tbody"),  QStringLiteral("tr"),
        QStringLiteral("th"),         QStringLiteral("td"),     QStringLiteral("img"),
        QStringLiteral("small"),      QStringLiteral("br"),     QStringLiteral("hr"),
        QStringLiteral("blockquote"),
    };
    QString html = m_html;
    // The style sheet is removed with its contents, so nothing inside it can be taken for a tag.
    // It spans lines, hence the dot option.
    html.remove(QRegularExpression(QStringLiteral("<style>.*</style>"),
                                   QRegularExpression::DotMatchesEverythingOption));
    html.remove(QStringLiteral("<!DOCTYPE html>"));
    // Opening and closing tags both count: "<td>" and "</td>" each give "td". Text still written
    // as "&lt;name&gt;" does not match, because the entities are not decoded here.
    for (const QString& tag : captures(html, QStringLiteral("</?([A-Za-z][A-Za-z0-9]*)"))) {
        EXPECT_TRUE(known.contains(tag.toLower())) << tag.toStdString();
    }
}

TEST_F(Guide, ExplainsEveryAlertUnderItsExactText)
{
    const QString text = visibleText();
    for (const char* alert : {
             "Could not import file",
             "Could not export file",
             "You have to select a default patch in the library",
             "You should not mix various versions of Ravlo firmware in a preset file",
             "Could not access to library directory.",
             "Could not save one or more library files",
         }) {
        // The straight quotes are part of the search, so the words alone, or inside a longer
        // quoted sentence, do not count.
        EXPECT_TRUE(text.contains(QStringLiteral("\"%1\"").arg(QString::fromUtf8(alert)))) << alert;
    }
}

TEST_F(Guide, GivesAnExampleOfEveryCommandOfTheCompanion)
{
    QStringList commands;
    for (const Example& example : consoleExamples()) {
        commands.append(example.command);
    }
    const QStringList companion = commandsOfTheCompanion();
    ASSERT_TRUE(companion.contains(QStringLiteral("info"))) << companion.join(u',').toStdString();
    for (const QString& command : companion) {
        // The trailing space keeps a command from matching a longer word that starts the same way.
        // The trimmed comparison below admits an example that has no arguments.
        const QString prefix = QStringLiteral("ravlo-prst %1 ").arg(command);
        const bool shown = std::any_of(commands.begin(), commands.end(), [&](const QString& line) {
            return line.startsWith(prefix) || line == prefix.trimmed();
        });
        EXPECT_TRUE(shown) << command.toStdString();
    }
}

TEST_F(Guide, CommandExamplesRunAsShown)
{
    // The examples run with the installed companion in a scratch folder holding banks of the names
    // the guide uses; HOME points there too, so the library commands use a scratch library.
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QDir dir(scratch.path());
    ASSERT_TRUE(TestBanks::write(dir.filePath(QStringLiteral("live-set.prst")),
                                 {QStringLiteral("Clean Verse"), QStringLiteral("Warm Rhythm"),
                                  QStringLiteral("Edge Lead"), QStringLiteral("Fuzz Wall"),
                                  QStringLiteral("Solo Boost"), QStringLiteral("Ambient Pad")},
                                 1));
    ASSERT_TRUE(TestBanks::write(dir.filePath(QStringLiteral("set-a.prst")),
                                 {QStringLiteral("Blues Drive"), QStringLiteral("Jazz Clean")}, 2));
    ASSERT_TRUE(TestBanks::write(
        dir.filePath(QStringLiteral("set-b.prst")),
        {QStringLiteral("Metal Chug"), QStringLiteral("Bass Grit"), QStringLiteral("Spring Verb")}, 3));
    ASSERT_TRUE(
        TestBanks::write(dir.filePath(QStringLiteral("old.prst")), {QStringLiteral("Old Favourite")}, 4));
    ASSERT_TRUE(dir.mkpath(QStringLiteral("home/.config")));
    // Three copies of a library document for the merge driver: theirs renamed a patch and added one.
    const auto patchObject = [](int id, const char* name, double modified) {
        // The name is pasted in unescaped, so it must hold no quote, backslash or "%" placeholder.
        // Each arg() call fills the lowest numbered placeholder left, which ties the order of the
        // calls to id, name, modified.
        return QStringLiteral(R"({"id":%1,"name":"%2","hasUserIR":false,"comment":"","version":"1.0.0",)"
                              R"("date":10.0,"guitar":false,"bass":false,"clean":false,"crunch":false,)"
                              R"("drive":false,"higain":false,"rythm":false,"solo":false,"empty":false,)"
                              R"("modified":%3})")
            .arg(id)
            .arg(QString::fromUtf8(name))
            .arg(modified);
    };
    // The file closes when the lambda returns, so its contents are on disk before a command reads
    // them.
    const auto writeDocument = [&](const char* name, const QStringList& patches) {
        QFile file(dir.filePath(QString::fromUtf8(name)));
        return file.open(QIODevice::WriteOnly) &&
               file.write((QStringLiteral(R"({"defaultPatch":null,"patches":[)") + patches.join(u',') +
                           QStringLiteral("]}\n"))
                              .toUtf8()) > 0;
    };
    ASSERT_TRUE(writeDocument("base.json", {patchObject(1, "Clean Verse", 10)}));
    // Ours equals base, so all changes to be merged come from theirs.
    ASSERT_TRUE(writeDocument("ours.json", {patchObject(1, "Clean Verse", 10)}));
    ASSERT_TRUE(
        writeDocument("theirs.json", {patchObject(1, "Clean Chorus", 20), patchObject(2, "Fuzz Wall", 21)}));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // HOME alone is not enough: XDG variables inherited from the session take precedence over it
    // and would lead to the real user's folders.
    env.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("home/.config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("home/.local/share")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), dir.filePath(QStringLiteral("home/.cache")));

    const QList<Example> examples = consoleExamples();
    ASSERT_FALSE(examples.isEmpty());
    // The examples share one folder and run in page order, so a later one can use files that an
    // earlier one wrote.
    for (const Example& example : examples) {
        SCOPED_TRACE(example.command.toStdString());
        // The line is split at spaces without a shell. Quoted arguments, pipes and redirections in
        // an example would reach the program as literal words.
        QStringList args = example.command.split(u' ', Qt::SkipEmptyParts);
        ASSERT_EQ(args.takeFirst(), QStringLiteral("ravlo-prst"));
        const ProcessResult result = run(bin(QStringLiteral("ravlo-prst")), args, env, 60000, dir.path());
        ASSERT_TRUE(result.finished) << result.err.toStdString();
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        // Every line the guide shows is one the program prints, in the same order; the guide may
        // leave lines out.
        QString out = QString::fromUtf8(result.out);
        // The guide writes the user's home folder as /home/me.
        out.replace(dir.filePath(QStringLiteral("home")), QStringLiteral("/home/me"));
        // The first character picks the comparison, so JSON whose top level is an array would be
        // compared line by line.
        if (example.output.startsWith(u'{')) {
            // JSON is compared as JSON, with exact integers: member order and spacing are free.
            const auto parsed = nlohmann::json::parse(out.toStdString(), nullptr, false);
            // Parsing with exceptions off turns malformed output into a discarded value, which
            // fails here with the printed text in the message.
            ASSERT_FALSE(parsed.is_discarded()) << out.toStdString();
            EXPECT_TRUE(jsonShows(parsed, nlohmann::json::parse(example.output.toStdString())))
                << out.toStdString();
        } else {
            // An example without output splits into a single empty line, which is found after the
            // final newline of the printed text or in empty output.
            EXPECT_TRUE(linesInOrder(out.split(u'\n'), example.output.split(u'\n')))
                << "printed:\n"
                << out.toStdString() << "\nshown:\n"
                << example.output.toStdString();
        }
    }
    // The file-writing examples left their files.
    for (const char* written : {"repaired.prst", "lead.prst", "gig.prst"}) {
        // QFileInfo reports size 0 for a missing file, so this checks both existence and content.
        EXPECT_TRUE(QFileInfo(dir.filePath(QString::fromUtf8(written))).size() > 0) << written;
    }
}

// Keeps the page in two forms: m_source for text checks and the file at m_path for groff. The
// temporary folder is deleted with the fixture.
class ManualPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        const ProcessResult gunzip =
            run(QStringLiteral("gzip"), {QStringLiteral("-dc"), man(QStringLiteral("man1/ravlo-prst.1.gz"))});
        ASSERT_TRUE(gunzip.finished);
        ASSERT_EQ(gunzip.exitCode, 0) << gunzip.err.toStdString();
        m_source = QString::fromUtf8(gunzip.out);
        m_path = m_dir.filePath(QStringLiteral("ravlo-prst.1"));
        QFile file(m_path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Comparing the byte count catches a short write, which groff would otherwise format as a
        // truncated page.
        ASSERT_EQ(file.write(gunzip.out), gunzip.out.size());
    }

    QTemporaryDir m_dir;
    QString m_source;
    QString m_path;
};

TEST_F(ManualPage, FormatsWithoutWarnings)
{
    // The -ww option turns on all warnings and -z suppresses the formatted page, leaving just the
    // diagnostics. A warning need not change the exit status, so the error stream must be empty as
    // well.
    const ProcessResult result =
        run(QStringLiteral("groff"), {QStringLiteral("-man"), QStringLiteral("-ww"), QStringLiteral("-z"),
                                      QStringLiteral("-Tutf8"), m_path});
    ASSERT_TRUE(result.finished) << result.err.toStdString();
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, QByteArray()) << result.err.toStdString();
    EXPECT_TRUE(m_source.startsWith(QStringLiteral(".TH RAVLO-PRST 1 ")));
    // Substitutions made at configure time are all filled in.
    EXPECT_FALSE(m_source.contains(u'@')) << "an unsubstituted @VARIABLE@";
}

TEST_F(ManualPage, SynopsisListsEveryCommandOfTheInstalledTool)
{
    const QStringList companion = commandsOfTheCompanion();
    ASSERT_TRUE(companion.contains(QStringLiteral("info"))) << companion.join(u',').toStdString();
    QStringList synopsis;
    for (const QString& line : m_source.split(u'\n')) {
        // ".B ravlo-prst library list" gives "library list". The whole source is scanned, so a
        // line of this form in another section would be counted too.
        if (line.startsWith(QStringLiteral(".B ravlo-prst "))) {
            synopsis.append(line.mid(QStringLiteral(".B ravlo-prst ").size()));
        }
    }
    // Lists are compared, not sets: the synopsis must follow the order of --help, with no command
    // missing, added or repeated.
    EXPECT_EQ(synopsis, companion);
}

TEST_F(ManualPage, SynopsisShowsEveryOptionAndArgumentOfEachCommand)
{
    // The synopsis entries, one per ".br", with the roff macros and escapes taken out.
    const qsizetype start = m_source.indexOf(QStringLiteral(".SH SYNOPSIS\n"));
    // The synopsis runs up to the next section heading. If none follows, end is -1 and the
    // assertion below fails.
    const qsizetype end = m_source.indexOf(QStringLiteral("\n.SH "), start + 1);
    ASSERT_GE(start, 0);
    ASSERT_GT(end, start);
    QStringList entries;
    for (const QString& entry : m_source.mid(start, end - start).split(QStringLiteral("\n.br\n"))) {
        QString plain = entry;
        // Multiline mode anchors the pattern at every line, so ".B ravlo-prst info" becomes
        // "ravlo-prst info". Once "\-" is a plain dash and the lines are joined, options are
        // spelled as in the help.
        plain.replace(QRegularExpression(QStringLiteral("^\\.(SH SYNOPSIS|B|RB|IR|RI|I|BR)( |$)"),
                                         QRegularExpression::MultilineOption),
                      QString());
        plain.replace(QStringLiteral("\\-"), QStringLiteral("-"));
        entries.append(plain.simplified());
    }
    const QStringList usages = CompanionHelp::usages();
    // A lower bound, so that a help text yielding few or no usages cannot pass by leaving the loop
    // little to check.
    ASSERT_GE(usages.size(), 6);
    for (const QString& usage : usages) {
        const QString command = CompanionHelp::commandOf(usage);
        const auto entry = std::find_if(entries.begin(), entries.end(), [&](const QString& e) {
            // The trailing space ends the command name and requires at least one word after it in
            // the entry.
            return e.startsWith(QStringLiteral("ravlo-prst ") + command + u' ');
        });
        ASSERT_NE(entry, entries.end()) << command.toStdString();
        const QSet<QString> shown = CompanionHelp::wordsOf(*entry);
        // The check goes one way: each word of the help usage must be in the synopsis, while extra
        // words there are not reported.
        for (const QString& word : CompanionHelp::wordsOf(usage)) {
            EXPECT_TRUE(shown.contains(word)) << command.toStdString() << ": the synopsis lacks "
                                              << word.toStdString() << "\n  " << entry->toStdString();
        }
    }
}

} // namespace
