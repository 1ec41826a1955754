// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace MimeTypes {

// The drag payload of a patch (a TransferablePatch as JSON). Only the application's own lists
// accept it.
inline const QString transferablePatch = QStringLiteral("application/x-ravlo-transferable-patch+json");

// Files dropped from a file manager.
inline const QString uriList = QStringLiteral("text/uri-list");

} // namespace MimeTypes
