// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/RawExec.h"

#include <QFile>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

// A file that cannot be opened reads as empty bytes, so an empty result may also mean that the
// child never got as far as making it.
QByteArray contentOf(const QByteArray& path)
{
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

RawRun runRawProgram(const QByteArray& program, const QList<QByteArray>& arguments, const QString& scratch)
{
    const QByteArray outPath = QFile::encodeName(scratch + QStringLiteral("/raw-run-out"));
    const QByteArray errPath = QFile::encodeName(scratch + QStringLiteral("/raw-run-err"));
    RawRun run;
    run.outcome = runBoundedChild(
        [&] {
            // The copies on 1 and 2 stay open across the exec, while the original descriptors
            // close.
            const int out = ::open(outPath.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            const int err = ::open(errPath.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0) {
                return 120;
            }
            // `held` owns the bytes that `argv` points into, so it must outlive the call, and the
            // loop takes references.
            QList<QByteArray> held{program};
            held += arguments;
            std::vector<char*> argv;
            for (QByteArray& argument : held) {
                argv.push_back(argument.data());
            }
            // execv finds the end of the list by this null pointer.
            argv.push_back(nullptr);
            ::execv(argv.front(), argv.data());
            // Reached when execv failed; 120 means the output could not be set up.
            return 121;
        },
        60);
    run.out = contentOf(outPath);
    run.err = contentOf(errPath);
    return run;
}
