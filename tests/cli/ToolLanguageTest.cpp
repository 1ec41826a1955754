// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// In a German environment the tool says what went wrong in German on standard error, while what
// scripts read on standard output (summaries, listings, help) stays English.
#include "CliTestFixture.h"

#include <QDir>

namespace {

// The language variables of this process, which the tool inherits, set for one test.
class Environment
{
public:
    Environment(std::initializer_list<std::pair<const char*, const char*>> values)
    {
        for (const auto& [name, value] : values) {
            m_saved.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
            qputenv(name, value);
        }
    }
    ~Environment()
    {
        for (const Saved& saved : m_saved) {
            if (saved.wasSet) {
                qputenv(saved.name, saved.value);
            } else {
                qunsetenv(saved.name);
            }
        }
    }

private:
    struct Saved
    {
        const char* name;
        bool wasSet;
        QByteArray value;
    };
    std::vector<Saved> m_saved;
};

using ToolLanguage = CliTest;

TEST_F(ToolLanguage, ErrorsAreGermanAndStandardOutputStaysEnglish)
{
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("banks"))));
    write(QStringLiteral("banks/bad.prst"), QByteArrayLiteral("not a bank"));
    const QStringList import{QStringLiteral("library"), QStringLiteral("import"), QStringLiteral("--library"),
                             path(QStringLiteral("lib")), path(QStringLiteral("banks"))};
    const QStringList usageError{QStringLiteral("extract")};
    {
        const Environment german{
            {"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "de"}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}};
        const CliResult refused = runCli(import);
        EXPECT_EQ(refused.exitCode, 1) << refused.describe().toStdString();
        EXPECT_TRUE(refused.err.contains("bad.prst ist keine Preset-Datei"))
            << refused.describe().toStdString();
        EXPECT_TRUE(
            refused.out.startsWith("0 files read, 0 patches added, 0 already in the library, 1 file refused"))
            << refused.describe().toStdString();

        const CliResult usage = runCli(usageError);
        EXPECT_EQ(usage.exitCode, 2);
        EXPECT_TRUE(usage.err.startsWith("ravlo-prst extract: Argument fehlt\n"))
            << usage.describe().toStdString();

        // The list of commands: German as the answer to a wrong command line, English as --help.
        const CliResult bare = runCli({});
        EXPECT_EQ(bare.exitCode, 2);
        EXPECT_TRUE(bare.err.startsWith("Aufruf: ravlo-prst BEFEHL [ARGUMENTE]\n"))
            << bare.describe().toStdString();
        EXPECT_TRUE(bare.err.contains("      Eine Preset-Datei beschreiben\n"))
            << bare.describe().toStdString();
        const CliResult help = runCli({QStringLiteral("--help")});
        EXPECT_TRUE(help.out.startsWith("Usage: ravlo-prst COMMAND")) << help.describe().toStdString();
        EXPECT_TRUE(help.out.contains("      Describe a preset file\n")) << help.describe().toStdString();
    }
    // The C locale keeps every text as written, whatever LANGUAGE asks for.
    const Environment plain{{"LANG", "C"}, {"LANGUAGE", "de"}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}};
    const CliResult usage = runCli(usageError);
    EXPECT_TRUE(usage.err.startsWith("ravlo-prst extract: missing argument\n"))
        << usage.describe().toStdString();
    const CliResult refused = runCli(import);
    EXPECT_TRUE(refused.err.contains("bad.prst is not a preset file")) << refused.describe().toStdString();
}

} // namespace
