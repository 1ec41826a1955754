// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CliRunner.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// A temporary folder for the files one test hands to ravlo-prst.
class CliTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;

    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString path(const QString& name) const { return dir.filePath(name); }
    QString write(const QString& name, const QByteArray& bytes) const
    {
        const QString written = writeBytes(dir.path(), name, bytes);
        EXPECT_FALSE(written.isEmpty()) << name.toStdString();
        return written;
    }
};

// Splits a stream into its lines (without their line breaks).
inline QStringList linesOf(const QByteArray& stream)
{
    QStringList lines = QString::fromUtf8(stream).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.constLast().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}
