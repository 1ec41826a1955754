// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "format/SHeaderDesc.h"
#include "format/SPatch.h"
#include "format/SPresetFile.h"
#include "format/SUserIR.h"
#include "library/LibraryDocument.h"
#include "library/LibraryStorage.h"
#include "library/MultiSelections.h"
#include "library/RavloLibrary.h"
#include "library/RavloPatch.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <ostream>
#include <vector>

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '[' << texts.join(QStringLiteral(", ")).toStdString() << ']';
}

namespace LibraryTestSupport {

QByteArray bytes(std::initializer_list<int> values);

// A patch block holding `params` after the fixed part; its size follows from them.
SPatch block(const QString& name, const QByteArray& params,
             const QByteArray& tag = QByteArrayLiteral("MRAP"));
// An IR record with an IR number and the impulse bytes after it.
SUserIR impulse(quint32 number, const QByteArray& body);
SHeaderDesc header(const QByteArray& pm0 = QByteArrayLiteral("1.2.3"));

// A patch as read from a file: parameters derived from `sound`, so equal sounds give equal blocks.
RavloPatch filePatch(const QString& name, int sound, bool withIR = false);
// A patch without blocks, with a chosen id.
RavloPatch plainPatch(const QString& name, PatchId id);

QStringList names(const QList<RavloPatch>& patches);
QStringList names(const RavloLibrary& library);
QList<PatchId> ids(const QList<RavloPatch>& patches);

// Records every call the library makes on its storage, with what the library held at that moment.
class FakeLibraryStorage : public LibraryStorage
{
public:
    enum class Kind
    {
        remove,
        save,
        delayedSave,
    };
    struct Call
    {
        Kind kind;
        PatchId id = 0;                  // remove
        LibraryDocument document;        // save, delayedSave
        MultiSelections multiSelections; // save, delayedSave
    };

    void remove(PatchId patchID) override;
    void save(const RavloLibrary& library) override;
    void delayedSave(const RavloLibrary& library) override;

    std::vector<Kind> kinds() const;

    std::vector<Call> calls;
};

} // namespace LibraryTestSupport
