// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// In a German environment the tool says what went wrong in German on standard error, while what
// scripts read on standard output (summaries, listings, help) stays English.
#include "CliTestFixture.h"
#include "support/RawExec.h"

#include <QDir>
#include <QFile>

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

// A name that is not valid UTF-8 is refused before it becomes text, and still in the user's
// language: the translations load before the arguments are looked at.
TEST_F(ToolLanguage, AnArgumentThatIsNotValidUtf8IsRefusedInTheLanguage)
{
    const QByteArray odd = QFile::encodeName(path(QStringLiteral("bank"))) + "\xff.prst";
    const struct
    {
        const char* lang;
        const char* language;
        const char* start;
        const char* end;
    } cases[] = {
        {"de_DE.UTF-8", "de", "ravlo-prst: Das Argument '",
         "' ist nicht verwendbar: Es ist kein gültiges UTF-8"},
        {"fr_FR.UTF-8", "fr", "ravlo-prst : impossible d’utiliser l’argument '",
         "' : ce n’est pas de l’UTF-8 valide"},
        {"es_ES.UTF-8", "es", "ravlo-prst: no se puede usar el argumento '", "': no es UTF-8 válido"},
        {"C", "de", "ravlo-prst: cannot use the argument '", "': it is not valid UTF-8, and read as text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const Environment language{
            {"LANG", c.lang}, {"LANGUAGE", c.language}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}};
        const RawRun run = runRawProgram(QByteArray(RAVLO_PRST_PATH), {"info", odd}, dir.path());
        ASSERT_TRUE(run.outcome.finished) << "signal " << run.outcome.signal;
        EXPECT_EQ(run.outcome.exitCode, 1) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        const QString err = QString::fromUtf8(run.err);
        EXPECT_TRUE(err.startsWith(QString::fromUtf8(c.start))) << run.err.toStdString();
        EXPECT_TRUE(err.contains(QStringLiteral("bank\\xff.prst") + QString::fromUtf8(c.end)))
            << run.err.toStdString();
        EXPECT_TRUE(err.endsWith(QLatin1Char('\n')));
    }
}

} // namespace
