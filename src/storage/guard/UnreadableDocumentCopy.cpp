// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/guard/UnreadableDocumentCopy.h"

#include "storage/FileSystem.h"

#include <cerrno>

namespace {

// Far more copies than any library gathers; the bound keeps a folder full of them from a loop
// without end.
constexpr int kMostCopies = 10000;

QString nameOf(int k)
{
    return k == 1 ? UnreadableDocumentCopy::kFirstName
                  : QStringLiteral("ravlolibrary.unreadable-%1.json").arg(k);
}

QString pathOf(const QString& directory, const QString& name)
{
    return directory + QLatin1Char('/') + name;
}

// The first name nothing stands at; with `bytes`, an earlier copy holding them instead.
std::optional<QString> freeName(FileSystem& fileSystem, const QString& directory, const QByteArray* bytes)
{
    for (int k = 1; k <= kMostCopies; ++k) {
        const QString name = nameOf(k);
        const QString path = pathOf(directory, name);
        if (fileSystem.existence(path) == FileExistence::none) {
            return name;
        }
        if (bytes) {
            const auto earlier = fileSystem.readFile(path);
            if (earlier && *earlier == *bytes) {
                return name;
            }
        }
    }
    errno = EEXIST;
    return std::nullopt;
}

} // namespace

std::optional<QString> UnreadableDocumentCopy::keep(FileSystem& fileSystem, const QString& directory,
                                                    const QByteArray& bytes)
{
    const auto name = freeName(fileSystem, directory, &bytes);
    if (!name) {
        return std::nullopt;
    }
    const QString path = pathOf(directory, *name);
    if (fileSystem.existence(path) != FileExistence::none) {
        return name; // kept before, by this run or an earlier one
    }
    if (!fileSystem.writeFile(path, bytes)) {
        return std::nullopt;
    }
    return name;
}

std::optional<QString> UnreadableDocumentCopy::moveAside(FileSystem& fileSystem, const QString& directory,
                                                         const QString& path)
{
    const auto name = freeName(fileSystem, directory, nullptr);
    if (!name || !fileSystem.moveFile(path, pathOf(directory, *name))) {
        return std::nullopt;
    }
    return name;
}
