// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CompanionHelp.h"
#include "InstalledPrefix.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The installed shell completions of ravlo-prst follow the commands and options the installed
// tool itself lists: bash's is run by a real bash, zsh's is parsed by a real zsh.
namespace {

using namespace InstalledPrefix;

// Checks the installed completions against the usages that CompanionHelp reads from the tool's own
// --help, so a command or option added there but not here fails a test. The bash tests source the
// completion in a real bash, set the variables a completion function reads and compare the offered
// words as sets. The zsh test has zsh parse its file and then searches the text for each command
// and option.
QString bashCompletion()
{
    return data(QStringLiteral("bash-completion/completions/ravlo-prst"));
}

QString zshCompletion()
{
    return data(QStringLiteral("zsh/vendor-completions/_ravlo-prst"));
}

// Gives each test a fresh folder holding one bank file, one file of another type and one
// subfolder, which is the current directory while bash completes. The folder is removed with the
// fixture.
class BashCompletion : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QFile::exists(bashCompletion()));
        // notes.txt is there to be left out: a completion offering every file would show it.
        for (const char* name : {"live.prst", "notes.txt"}) {
            QFile file(m_dir.filePath(QString::fromUtf8(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("banks")));
    }

    // What bash offers with the cursor at the end of the last of the words.
    QSet<QString> complete(const QStringList& words) const
    {
        // The "bash" after the script becomes $0, so $1 is the completion file and, after a shift,
        // the folder to enter. What remains are the words typed. COMP_CWORD is the index of the
        // last one: for "ravlo-prst library li" there are three words and the index is 2.
        static const QString script = QStringLiteral(
            "source \"$1\"; shift; cd \"$1\"; shift; COMP_WORDS=(\"$@\"); COMP_CWORD=$(($# - 1)); "
            "_ravlo_prst; printf '%s\\n' \"${COMPREPLY[@]}\"");
        const ProcessResult result =
            run(QStringLiteral("bash"), QStringList{QStringLiteral("-c"), script, QStringLiteral("bash"),
                                                    bashCompletion(), m_dir.path()} +
                                            words);
        EXPECT_TRUE(result.finished && result.exitCode == 0) << result.err.toStdString();
        // With nothing to offer, printf still prints one empty line; skipping empty parts turns
        // that into an empty set.
        const QStringList lines = QString::fromUtf8(result.out).split(u'\n', Qt::SkipEmptyParts);
        return QSet<QString>(lines.begin(), lines.end());
    }

    QTemporaryDir m_dir;
};

// A set as its sorted words, for the messages of a failed comparison.
std::string words(const QSet<QString>& set)
{
    QStringList list(set.begin(), set.end());
    list.sort();
    return list.join(u' ').toStdString();
}

// The completion is expected to offer --help after every command, so it is added even where the
// usage doesn't name it.
QSet<QString> optionsOf(const QString& usage)
{
    QSet<QString> options;
    for (const QString& word : CompanionHelp::wordsOf(usage)) {
        if (word.startsWith(QStringLiteral("--"))) {
            options.insert(word);
        }
    }
    return options << QStringLiteral("--help");
}

TEST_F(BashCompletion, OffersEveryCommandActionAndOptionTheToolLists)
{
    const QStringList usages = CompanionHelp::usages();
    // Without this lower bound, an empty or misread help text would let the loop below pass
    // without checking anything.
    ASSERT_GE(usages.size(), 6);
    QSet<QString> commands = {QStringLiteral("--help"), QStringLiteral("--version")};
    QSet<QString> actions = {QStringLiteral("--help")};
    for (const QString& usage : usages) {
        const QString command = CompanionHelp::commandOf(usage);
        // Each library usage inserts the same "library", which the set keeps once; its second word
        // goes to the actions instead.
        commands.insert(command.section(u' ', 0, 0));
        const QString ravloPrst = QStringLiteral("ravlo-prst");
        if (command.contains(u' ')) {
            actions.insert(command.section(u' ', 1, 1));
            EXPECT_EQ(words(complete({ravloPrst, QStringLiteral("library"), command.section(u' ', 1, 1),
                                      QStringLiteral("--")})),
                      words(optionsOf(usage)))
                << usage.toStdString();
        } else if (usage.contains(QStringLiteral("--"))) {
            // Usages without options are not asked for "--" here; their command names are still
            // compared below.
            EXPECT_EQ(complete({ravloPrst, command, QStringLiteral("--")}), optionsOf(usage))
                << usage.toStdString();
        }
    }
    // The empty last word stands for a cursor after a space, where nothing has been typed yet, so
    // the whole list is expected.
    EXPECT_EQ(words(complete({QStringLiteral("ravlo-prst"), QString()})), words(commands));
    EXPECT_EQ(words(complete({QStringLiteral("ravlo-prst"), QStringLiteral("library"), QString()})),
              words(actions));
    EXPECT_EQ(complete({QStringLiteral("ravlo-prst"), QStringLiteral("lib")}),
              QSet<QString>{QStringLiteral("library")});
}

TEST_F(BashCompletion, OffersBankFilesAndFoldersWhereTheCommandTakesThem)
{
    const QSet<QString> banks = {QStringLiteral("live.prst"), QStringLiteral("banks")};
    const QString ravloPrst = QStringLiteral("ravlo-prst");
    struct Case
    {
        QStringList words;
        QSet<QString> expected;
    };
    // Each case ends with the word under the cursor. In the one ending in "li", the 5 is already
    // taken as the value of --wait, so a file is completed and the prefix drops "banks".
    const Case cases[] = {
        {{ravloPrst, QStringLiteral("info"), QString()}, banks},
        {{ravloPrst, QStringLiteral("verify"), QString()}, banks},
        {{ravloPrst, QStringLiteral("library"), QStringLiteral("import"), QString()}, banks},
        {{ravloPrst, QStringLiteral("library"), QStringLiteral("import"), QStringLiteral("--wait"),
          QStringLiteral("5"), QStringLiteral("li")},
         {QStringLiteral("live.prst")}},
        // The library option takes a folder, never a file.
        {{ravloPrst, QStringLiteral("library"), QStringLiteral("list"), QStringLiteral("--library"),
          QString()},
         {QStringLiteral("banks")}},
        // A number is asked for: nothing to offer.
        {{ravloPrst, QStringLiteral("library"), QStringLiteral("import"), QStringLiteral("--wait"),
          QString()},
         {}},
        {{ravloPrst, QStringLiteral("library"), QStringLiteral("list"), QString()}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(words(complete(c.words)), words(c.expected)) << c.words.join(u' ').toStdString();
    }
}

// With -n zsh reads the file without executing it, so this proves the syntax and the text, not
// what is offered at a prompt.
TEST(ZshCompletion, ParsesAndNamesEveryCommandActionAndOption)
{
    const QByteArray text = readAll(zshCompletion());
    // zsh's completion system reads this first line to learn which command the file serves.
    ASSERT_TRUE(text.startsWith("#compdef ravlo-prst\n"));
    const ProcessResult parsed = run(QStringLiteral("zsh"), {QStringLiteral("-n"), zshCompletion()});
    ASSERT_TRUE(parsed.finished) << parsed.err.toStdString();
    EXPECT_EQ(parsed.exitCode, 0) << parsed.err.toStdString();
    EXPECT_EQ(parsed.err, QByteArray());
    for (const QString& usage : CompanionHelp::usages()) {
        const QString command = CompanionHelp::commandOf(usage);
        // The last word of the command is looked up as the start of a quoted entry: "library
        // import" needs "'import:" in the file.
        EXPECT_TRUE(text.contains(QStringLiteral("'%1:").arg(command.section(u' ', -1)).toUtf8()))
            << usage.toStdString();
        for (const QString& option : optionsOf(usage)) {
            if (option != QStringLiteral("--help")) {
                // An option must be followed at once by its bracketed description, as in
                // "--wait[", so a longer option with the same beginning doesn't count.
                EXPECT_TRUE(text.contains((option + u'[').toUtf8()))
                    << usage.toStdString() << option.toStdString();
            }
        }
    }
}

} // namespace
