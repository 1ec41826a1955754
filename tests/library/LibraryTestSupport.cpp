// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LibraryTestSupport.h"

namespace LibraryTestSupport {

// Builds the blocks, patches and recording storage that the library tests share. filePatch joins
// the results of block, impulse and header into a patch with file data, while plainPatch makes one
// with none and a chosen id. names and ids reduce patch lists to values that can be compared with
// an expected order. FakeLibraryStorage appends one entry to calls for each storage call, so calls
// keeps their sequence and kinds gives just that sequence.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values) {
        out.append(static_cast<char>(v));
    }
    return out;
}

SPatch block(const QString& name, const QByteArray& params, const QByteArray& tag)
{
    SPatch patch;
    patch.mrap = tag;
    // The size must follow the parameters: 26 parameter bytes give kFixedSize + 26, and length is
    // then 8 more than that.
    patch.size = SPatch::kFixedSize + static_cast<quint32>(params.size());
    patch.sep = 1;
    patch.pos = 0;
    patch.sep2 = 2;
    patch.name = name;
    patch.data = params;
    patch.length = static_cast<qint64>(patch.size) + 8;
    return patch;
}

SUserIR impulse(quint32 number, const QByteArray& body)
{
    SUserIR ir;
    ir.risu = QByteArrayLiteral("RISU");
    QByteArray data;
    // Writes the number as four bytes, lowest first: 3 becomes 03 00 00 00. The body follows, so
    // size is always 4 more than the body.
    for (int i = 0; i < 4; ++i) {
        data.append(static_cast<char>((number >> (8 * i)) & 0xFF));
    }
    data.append(body);
    ir.data = data;
    ir.size = static_cast<quint32>(data.size());
    ir.length = static_cast<qint64>(ir.size) + 8;
    return ir;
}

SHeaderDesc header(const QByteArray& pm0)
{
    SHeaderDesc h;
    h.tsrp = QByteArrayLiteral("TSRP");
    h.pm0 = pm0;
    h.filler = QByteArray(16, '\x11');
    return h;
}

RavloPatch filePatch(const QString& name, int sound, bool withIR)
{
    QByteArray params;
    for (int i = 0; i < 24; ++i) {
        params.append(static_cast<char>((sound * 31 + i * 7) & 0xFF));
    }
    // The 24 bytes above repeat when sound grows by 256: sounds 1 and 257 both start with 31, 38,
    // 45. The decimal digits keep such blocks apart.
    params.append(QByteArray::number(sound));
    const SUserIR ir = withIR ? impulse(3, QByteArray(12, static_cast<char>(sound))) : SUserIR::placeholder();
    return RavloPatch(block(name, params), ir, header());
}

RavloPatch plainPatch(const QString& name, PatchId id)
{
    RavloPatch patch(name, false);
    patch.id = id;
    return patch;
}

QStringList names(const QList<RavloPatch>& patches)
{
    QStringList out;
    for (const RavloPatch& p : patches) {
        out.append(p.name);
    }
    return out;
}

QStringList names(const RavloLibrary& library)
{
    return names(library.patches());
}

QList<PatchId> ids(const QList<RavloPatch>& patches)
{
    QList<PatchId> out;
    for (const RavloPatch& p : patches) {
        out.append(p.id);
    }
    return out;
}

void FakeLibraryStorage::remove(PatchId patchID)
{
    calls.push_back(Call{Kind::remove, patchID, {}, {}});
}

void FakeLibraryStorage::save(const RavloLibrary& library)
{
    // The document and selections are taken at the time of the call, so later edits to the library
    // do not alter what was recorded.
    calls.push_back(Call{Kind::save, 0, library.document(), library.multiSelections()});
}

void FakeLibraryStorage::delayedSave(const RavloLibrary& library)
{
    calls.push_back(Call{Kind::delayedSave, 0, library.document(), library.multiSelections()});
}

std::vector<FakeLibraryStorage::Kind> FakeLibraryStorage::kinds() const
{
    std::vector<Kind> out;
    for (const Call& c : calls) {
        out.push_back(c.kind);
    }
    return out;
}

} // namespace LibraryTestSupport
