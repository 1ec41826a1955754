// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "format/Diagnostics.h"
#include "format/SPresetFile.h"
#include "support/DiagnosticCapture.h"

#include <QByteArray>
#include <gtest/gtest.h>
#include <thread>

namespace {

TEST(DiagnosticsThreadCapture, TakesTheLinesOfItsOwnThreadOnlyAndLetsOthersThrough)
{
    DiagnosticCapture sink;
    QList<QString> captured;
    std::thread reader([&] {
        Diagnostics::ThreadCapture capture;
        EXPECT_FALSE(SPresetFile::fromData(QByteArray("short")));
        Diagnostics::line("second");
        captured = capture.take();
        EXPECT_TRUE(capture.lines().isEmpty());
    });
    reader.join();
    Diagnostics::line("from the main thread");
    ASSERT_GE(captured.size(), 2);
    EXPECT_EQ(captured.constLast(), QStringLiteral("second"));
    EXPECT_EQ(sink.lines(), std::vector<std::string>{"from the main thread"});

    {
        Diagnostics::ThreadCapture outer;
        {
            Diagnostics::ThreadCapture inner;
            Diagnostics::line("inner");
            EXPECT_EQ(inner.lines(), QList<QString>{QStringLiteral("inner")});
        }
        Diagnostics::line("outer");
        EXPECT_EQ(outer.lines(), QList<QString>{QStringLiteral("outer")});
    }
    Diagnostics::line("after");
    EXPECT_EQ(sink.lines(), (std::vector<std::string>{"from the main thread", "after"}));
}

} // namespace
