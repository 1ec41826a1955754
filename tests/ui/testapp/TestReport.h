// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

class ContentView;

// Writes the slots of every window's content, one line each: "<window index> <bank>.<number>
// <name>", windows counted from 0 in the order they were opened. Through QSaveFile; false when the
// file could not be written.
bool writeTestReport(const QString& path, const QList<ContentView*>& windows);
