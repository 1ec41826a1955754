// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "format/Diagnostics.h"
#include "format/SPresetFile.h"
#include "support/DiagnosticCapture.h"

#include <QByteArray>
#include <gtest/gtest.h>
#include <thread>

namespace {

// Checks where diagnostic lines go when captures and muted topics are in play. A line goes to the
// innermost capture of its own thread, and without one it reaches the process-wide sink. Muting
// comes before both, so a muted line arrives nowhere. Worker threads are joined before their
// results are read.
TEST(DiagnosticsThreadCapture, TakesTheLinesOfItsOwnThreadOnlyAndLetsOthersThrough)
{
    DiagnosticCapture sink;
    QList<QString> captured;
    std::thread reader([&] {
        Diagnostics::ThreadCapture capture;
        EXPECT_FALSE(SPresetFile::fromData(QByteArray("short")));
        Diagnostics::line("second");
        captured = capture.take();
        // take() hands over the lines and empties the capture.
        EXPECT_TRUE(capture.lines().isEmpty());
    });
    reader.join();
    Diagnostics::line("from the main thread");
    // The refused preset data must log at least one line of its own before "second"; its wording
    // is left open.
    ASSERT_GE(captured.size(), 2);
    EXPECT_EQ(captured.constLast(), QStringLiteral("second"));
    EXPECT_EQ(sink.lines(), std::vector<std::string>{"from the main thread"});

    {
        Diagnostics::ThreadCapture outer;
        {
            Diagnostics::ThreadCapture inner;
            Diagnostics::line("inner");
            // The inner capture hides the outer one, which receives lines again once this block
            // ends.
            EXPECT_EQ(inner.lines(), QList<QString>{QStringLiteral("inner")});
        }
        Diagnostics::line("outer");
        EXPECT_EQ(outer.lines(), QList<QString>{QStringLiteral("outer")});
    }
    Diagnostics::line("after");
    EXPECT_EQ(sink.lines(), (std::vector<std::string>{"from the main thread", "after"}));
}

// A muted topic is dropped from every thread and from a capture too; other lines pass, and the
// topic speaks again once unmuted.
TEST(DiagnosticsTopics, AMutedTopicIsDroppedFromEveryThreadUntilUnmuted)
{
    DiagnosticCapture sink;
    // setMuted returns the previous state: false here, true at the unmuting, false again at the
    // end.
    EXPECT_FALSE(Diagnostics::setMuted(Diagnostics::Topic::storage, true));
    QList<QString> captured;
    std::thread writer([&] {
        Diagnostics::line(Diagnostics::Topic::storage, "storage from a thread");
        Diagnostics::ThreadCapture capture;
        Diagnostics::line(Diagnostics::Topic::storage, QStringLiteral("storage captured"));
        Diagnostics::line("general captured");
        captured = capture.take();
    });
    writer.join();
    Diagnostics::line(Diagnostics::Topic::storage, "storage muted");
    Diagnostics::line("general");
    // The mute is shared by the whole process, so it must be lifted before later tests run.
    EXPECT_TRUE(Diagnostics::setMuted(Diagnostics::Topic::storage, false));
    Diagnostics::line(Diagnostics::Topic::storage, "storage again");
    EXPECT_EQ(captured, QList<QString>{QStringLiteral("general captured")});
    EXPECT_EQ(sink.lines(), (std::vector<std::string>{"general", "storage again"}));
    EXPECT_FALSE(Diagnostics::setMuted(Diagnostics::Topic::storage, false));
}

} // namespace
