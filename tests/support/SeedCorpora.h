// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <utility>

// The seed corpora a make-seeds program writes for its fuzz targets: <root>/<target>/<name>, the
// folder the fuzzing run then gives to fuzz_<target>. A seed that cannot be written is told on
// standard error and fails the program, after the others are written.
class SeedCorpora
{
public:
    // The root from the program's only argument; nothing, once the usage is printed, otherwise.
    static std::optional<SeedCorpora> fromArguments(int argc, char** argv);

    explicit SeedCorpora(QString root) : m_root(std::move(root)) {}

    void write(const QString& target, const QString& name, const QByteArray& bytes);

    int written() const { return m_written; }
    // The program's exit status: 0 when every seed was written.
    int exitStatus() const { return m_failed ? 1 : 0; }

private:
    QString m_root;
    int m_written = 0;
    bool m_failed = false;
};
