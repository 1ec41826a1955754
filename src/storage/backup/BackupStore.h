// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <optional>

// The patch files the backups of one library keep: each distinct file once, named by the SHA-256
// of its bytes in hexadecimal, in a folder named by the hash's first two digits. A stored file is
// written once, never changed and never a link to a file of the library, so nothing done to the
// library reaches it; it is read back only when its bytes still give its name.
class BackupStore
{
public:
    static inline const QString kFolderName = QStringLiteral("files");
    // No preset file is larger; anything larger is not one of ours.
    static constexpr qint64 kLargestFile = qint64(1) << 30;

    struct Stored
    {
        QByteArray hash; // 64 lower-case hexadecimal digits
        qint64 size = 0;
        bool operator==(const Stored&) const = default;
    };

    // What reading a stored file back gave.
    struct ReadBack
    {
        std::optional<QByteArray> bytes;
        // Why there are no bytes: "is missing", "is not a regular file", "has been changed"...
        QString problem;
    };

    explicit BackupStore(const QString& backupsFolder);

    QString folder() const { return m_folder; }
    QString pathOf(const QByteArray& hash) const;
    static bool isHash(const QByteArray& text);
    static QByteArray hashOf(const QByteArray& bytes);

    // The stored files there are; nothing, with the reason, when the store cannot be read. No store
    // yet is an empty set.
    std::optional<QSet<QByteArray>> list(QString& error) const;
    // A stored file, whole: a regular file (never a link) of the size given, whose bytes give its
    // name.
    ReadBack read(const QByteArray& hash, qint64 size) const;

    // Makes the folder of the store and the one for `hash` exist.
    bool makeFolderFor(const QByteArray& hash, QString& error) const;

private:
    QString m_folder;
};
