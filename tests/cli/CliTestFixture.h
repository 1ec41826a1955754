// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CliRunner.h"
#include "format/SPresetFile.h"
#include "library/RavloPatch.h"
#include "support/PresetFileBuilder.h"

#include <QSet>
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

    // A bank of `count` distinct patches named after it; their ids are added to `ids`.
    QString writeDistinctBank(const QString& name, unsigned seed, int count, QSet<quint64>& ids) const
    {
        PresetFileBuilder builder;
        for (int i = 0; i < count; ++i) {
            builder.add(PatchSpec::make(QStringLiteral("%1 %2").arg(name).arg(i), 40, 0, seed + unsigned(i)));
        }
        const QByteArray bytes = builder.build();
        const auto file = SPresetFile::fromData(bytes);
        EXPECT_TRUE(file);
        for (qsizetype i = 0; file && i < file->patches.size(); ++i) {
            ids.insert(RavloPatch(file->patches[i], file->userIRs[i], file->headerDesc).id);
        }
        return write(name + QStringLiteral(".prst"), bytes);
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
