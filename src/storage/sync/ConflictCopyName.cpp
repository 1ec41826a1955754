// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/sync/ConflictCopyName.h"

#include <QRegularExpression>

namespace ConflictCopyName {

namespace {

const QString kDocumentStem = QStringLiteral("ravlolibrary");
const QString kDocumentExtension = QStringLiteral(".json");
const QString kPatchExtension = QStringLiteral(".prst");

} // namespace

bool isDocumentCopy(const QString& name)
{
    return name.size() > kDocumentStem.size() + kDocumentExtension.size() && name.startsWith(kDocumentStem) &&
           name.endsWith(kDocumentExtension) &&
           QStringView(name).mid(kDocumentStem.size()).contains(u"conflict", Qt::CaseInsensitive);
}

std::optional<QString> patchOriginal(const QString& name)
{
    // Syncthing puts its mark before the extension; the others add a parenthesised phrase (which
    // may itself end with a numbered "(1)") before it.
    static const QRegularExpression copy(
        QStringLiteral(R"(^(.+?)(?:\.sync-conflict-\d{8}-\d{6}-[A-Z0-9]{7}|)"
                       R"( \((?:[^()]*conflict[^()]*)(?:\(\d+\))?\))(\.prst)$)"),
        QRegularExpression::CaseInsensitiveOption);
    if (!name.endsWith(kPatchExtension, Qt::CaseInsensitive)) {
        return std::nullopt;
    }
    const QRegularExpressionMatch match = copy.match(name);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    return match.captured(1) + match.captured(2);
}

QString unmergedDocumentName(qint64 msecsSinceEpoch)
{
    return QStringLiteral("ravlolibrary.unmerged-conflict-%1.json").arg(msecsSinceEpoch);
}

} // namespace ConflictCopyName
