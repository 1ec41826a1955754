// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "support/BoundedChild.h"

#include <QByteArray>
#include <QList>
#include <QString>

// A run of a program with arguments given as bytes, which QProcess cannot pass: it takes text,
// and a name that is not valid UTF-8 cannot be text.
struct RawRun
{
    ChildOutcome outcome;
    QByteArray out;
    QByteArray err;
};

// Runs `program` to its end (bounded), its standard output and error caught in files in `scratch`.
RawRun runRawProgram(const QByteArray& program, const QList<QByteArray>& arguments, const QString& scratch);
