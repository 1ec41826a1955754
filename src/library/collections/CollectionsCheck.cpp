// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/collections/CollectionsCheck.h"

#include "library/collections/CollectionsJson.h"
#include "library/collections/DocumentCollections.h"
#include "library/sync/SyncMembers.h"

#include <QHash>
#include <QSet>
#include <nlohmann/json.hpp>

namespace CollectionsCheck {

namespace {

// Inspects the collections of a library document and gathers one sentence per problem, changing
// nothing. problems stops early when the collections do not read at all; otherwise it checks the
// delete records and then walks the collections once, against the ids and names already passed and
// the ids of the library's patches. A clash between two collections is therefore reported at the
// later one. Names appear in the sentences between the curly quotes added here.
QString quoted(const QString& name)
{
    return QStringLiteral("\u201c%1\u201d").arg(name);
}

// The delete records' member: every entry an {"id": unsigned, "time": finite number}.
std::optional<QString> deletedMemberProblem(const UnknownMembers& members)
{
    const QByteArray* text = members.find(QByteArray(CollectionsJson::kDeletedMember));
    if (!text) {
        return std::nullopt;
    }
    // The last argument turns exceptions off: text that does not parse gives a discarded value,
    // tested next.
    const nlohmann::json value =
        nlohmann::json::parse(text->constData(), text->constData() + text->size(), nullptr, false);
    if (value.is_discarded() || !value.is_array()) {
        return QStringLiteral(
                   "the collections' delete records (\"%1\") are not a list; they are kept as they are")
            .arg(QLatin1String(CollectionsJson::kDeletedMember));
    }
    qsizetype unreadable = 0;
    for (const nlohmann::json& entry : value) {
        // One entry at a time, as a merge reads them.
        unreadable += CollectionsJson::readDeleted(nlohmann::json::array({entry})).isEmpty() ? 1 : 0;
    }
    if (unreadable > 0) {
        return QStringLiteral("%1 of the collections' delete records cannot be read (an id and a time each); "
                              "a merge passes over them")
            .arg(unreadable);
    }
    return std::nullopt;
}

} // namespace

QStringList problems(const LibraryDocument& document)
{
    QStringList found;
    const std::optional<PatchCollections> collections = DocumentCollections::of(document.extra);
    if (!collections) {
        found.append(QStringLiteral("the collections (\"%1\") cannot be read; they are kept as they are")
                         .arg(QLatin1String(CollectionsJson::kMember)));
        return found;
    }
    if (const std::optional<QString> problem = deletedMemberProblem(document.extra)) {
        found.append(*problem);
    }
    QSet<PatchId> patches;
    for (const RavloPatch& patch : document.patches) {
        // Empty slots are no patches: a collection that names the id of one is counted as naming a
        // missing patch.
        if (!patch.empty) {
            patches.insert(patch.id);
        }
    }
    QSet<quint64> ids;
    QHash<QString, QString> names;
    for (const PatchCollection& c : collections->list()) {
        if (ids.contains(c.id)) {
            found.append(QStringLiteral("two collections have the id %1").arg(c.id));
        }
        ids.insert(c.id);
        const QString key = PatchCollections::nameKey(c.name);
        // A nameless collection is not entered in names, so two of them are reported singly and
        // not as sharing a name.
        if (key.isEmpty()) {
            found.append(QStringLiteral("collection %1 has no name").arg(c.id));
        } else if (const auto it = names.constFind(key); it != names.cend()) {
            // The first holder stays in the table: if A, B and C share a name, the sentences pair
            // A with B and A with C.
            found.append(
                QStringLiteral("collections %1 and %2 have one name").arg(quoted(*it), quoted(c.name)));
        } else {
            names.insert(key, c.name);
        }
        if (collections->deleted().find(c.id)) {
            found.append(
                QStringLiteral("collection %1 is also recorded as deleted; a merge with an older copy "
                               "may delete it")
                    .arg(quoted(c.name)));
        }
        qsizetype missing = 0;
        for (const PatchId id : c.patches) {
            // Counts places, not distinct patches: an absent patch listed twice adds 2.
            missing += patches.contains(id) ? 0 : 1;
        }
        if (missing > 0) {
            found.append(QStringLiteral("collection %1 names %2 patch(es) that are not in the library")
                             .arg(quoted(c.name))
                             .arg(missing));
        }
    }
    return found;
}

} // namespace CollectionsCheck
