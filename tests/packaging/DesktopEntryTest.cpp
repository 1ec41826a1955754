// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesktopEntry.h"

#include <gtest/gtest.h>

namespace {

// The launch test starts the application the way a desktop launcher reads the Exec key, so the
// reader's quoting and field-code rules are checked on their own first.
struct ExecCase
{
    // The value as it stands after the key's own escapes are undone, so a backslash left here
    // belongs to Exec quoting.
    const char* exec;
    QStringList files;
    // std::nullopt means the value must be refused, which is not the same as an empty argument
    // list.
    std::optional<QStringList> expected;
};

class ExecExpansion : public ::testing::TestWithParam<ExecCase>
{};

TEST_P(ExecExpansion, ExpandsLikeALauncher)
{
    const ExecCase& c = GetParam();
    EXPECT_EQ(DesktopEntry::expandExec(QString::fromUtf8(c.exec), c.files), c.expected);
}

// The first path holds a space, so splitting after the expansion instead of before it would give
// three paths, not two.
const QStringList twoFiles{QStringLiteral("/m/a b.prst"), QStringLiteral("/m/c.prst")};

// %F gives one argument per file and %f just the first; %U gives a URL whose space stays
// unencoded. %i and %c vanish, and %% becomes a single percent sign. A field code inside a longer
// argument, as in --file=%f, is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExecExpansion,
    ::testing::Values(
        ExecCase{"prog %F", twoFiles, QStringList{"prog", "/m/a b.prst", "/m/c.prst"}},
        ExecCase{"prog %F", {}, QStringList{"prog"}},
        ExecCase{"prog %f --x", twoFiles, QStringList{"prog", "/m/a b.prst", "--x"}},
        ExecCase{"prog %U", {QStringLiteral("/m/a b.prst")}, QStringList{"prog", "file:///m/a b.prst"}},
        ExecCase{"\"/opt/my prog\" --ratio=50%% %F",
                 {QStringLiteral("/x")},
                 QStringList{"/opt/my prog", "--ratio=50%", "/x"}},
        ExecCase{"prog \"a \\\"q\\\" \\$HOME\"", {}, QStringList{"prog", "a \"q\" $HOME"}},
        ExecCase{"prog %i %c", {}, QStringList{"prog"}}, ExecCase{"prog \"unterminated", {}, std::nullopt},
        ExecCase{"prog --file=%f", {QStringLiteral("/x")}, std::nullopt}, ExecCase{"", {}, std::nullopt}));

TEST(DesktopEntryText, ReadsOnlyTheMainGroupAndUnescapesValues)
{
    const std::optional<DesktopEntry> entry = DesktopEntry::fromText(
        QStringLiteral("# comment\n[Desktop Entry]\nName=Ravlo\\sLibrary\nMimeType=a/b;c/d;\n"
                       "[Desktop Action New]\nName=Other\n"));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->value(QStringLiteral("Name")), QStringLiteral("Ravlo Library"));
    // The closing ';' ends the last item and does not start an empty third one.
    EXPECT_EQ(entry->list(QStringLiteral("MimeType")),
              (QStringList{QStringLiteral("a/b"), QStringLiteral("c/d")}));
    EXPECT_FALSE(entry->contains(QStringLiteral("Exec")));
    EXPECT_FALSE(entry->commandFor({}));

    // Without the main group there is no entry at all, rather than one without keys.
    EXPECT_FALSE(DesktopEntry::fromText(QStringLiteral("[Other]\nName=x\n")));
}

} // namespace
