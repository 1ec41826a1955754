// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Why the library could not be saved, backed up or restored, as the window shows it. The storage
// layer words its reasons in English, as they also go to the log and into the record of kept
// changes; the window recognises the reasons it gives and words them in the user's language. The
// system's own error text at the end of a reason (strerror) is kept as the C library gave it, and
// a reason of a kind not known here is shown as it was made.
namespace StorageReasonText {

QString shown(const QString& reason);

} // namespace StorageReasonText
