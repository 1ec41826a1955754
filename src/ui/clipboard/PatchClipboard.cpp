// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/clipboard/PatchClipboard.h"

#include "ui/platform/MimeTypes.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QStringList>

namespace PatchClipboard {

// Builds and reads the clipboard form of a list of patches: a JSON payload, the names as text with
// one per line, and a marker format for a cut. The reading functions take the mime data as an
// argument, which current() supplies from the system clipboard.
QMimeData* mimeData(const QList<TransferablePatch>& items, bool cut)
{
    auto* data = new QMimeData;
    data->setData(MimeTypes::transferablePatch, TransferablePatch::listToJsonBytes(items));
    QStringList names;
    for (const TransferablePatch& item : items) {
        names << item.name;
    }
    data->setText(names.join(QLatin1Char('\n')));
    if (cut) {
        data->setData(cutFormat, QByteArrayLiteral("1"));
    }
    return data;
}

void put(const QList<TransferablePatch>& items, bool cut)
{
    // An empty selection must not wipe what the clipboard already holds.
    if (items.isEmpty()) {
        return;
    }
    // The clipboard takes ownership of the mime data.
    QGuiApplication::clipboard()->setMimeData(mimeData(items, cut));
}

QList<TransferablePatch> items(const QMimeData* data)
{
    if (!data || !data->hasFormat(MimeTypes::transferablePatch)) {
        return {};
    }
    return TransferablePatch::listFromJsonBytes(data->data(MimeTypes::transferablePatch));
}

bool isCut(const QMimeData* data)
{
    // Only the presence of the format counts; its value is not read.
    return data && data->hasFormat(cutFormat);
}

// The clipboard keeps ownership, and the pointer may become invalid once its content changes, so
// it should not be stored.
const QMimeData* current()
{
    return QGuiApplication::clipboard()->mimeData();
}

} // namespace PatchClipboard
