// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/RavloPatch.h"

#include <QRandomGenerator>
#include <QStringDecoder>
#include <QTimeZone>
#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

// 2001-01-01 00:00:00 UTC in milliseconds since the Unix epoch.
constexpr qint64 kReferenceMSecs = 978307200000LL;

// Builds patch records from the blocks of a preset file or from a JSON object, and turns them back
// into JSON. An id is a hash of the blocks when a patch block is present and a random number
// otherwise. Dates and change times share one scale, seconds counted from kReferenceMSecs, and
// every conversion to or from QDateTime goes through that constant. The JSON form leaves the raw
// blocks out, so a patch that passes through toJson and fromJson comes back without them.
QString versionFrom(const SHeaderDesc& header)
{
    // All five bytes count, a leading byte order mark included.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    // decode() returns a lazy object in Qt 6; the conversion to QString runs the decoder. With
    // auto here, hasError() would be asked before a byte was read.
    QString text = decoder.decode(header.pm0);
    if (decoder.hasError()) {
        return QStringLiteral("xxxxx");
    }
    return text;
}

const json& member(const json& object, const char* key)
{
    // at() throws out_of_range for a missing member.
    return object.at(key);
}

bool boolMember(const json& object, const char* key)
{
    const json& v = member(object, key);
    if (!v.is_boolean()) {
        // get<bool>() would throw a type error by itself, but without naming the member.
        throw json::type_error::create(302, std::string("member \"") + key + "\" is not a boolean", &v);
    }
    return v.get<bool>();
}

QString stringMember(const json& object, const char* key)
{
    const json& v = member(object, key);
    if (!v.is_string()) {
        throw json::type_error::create(302, std::string("member \"") + key + "\" is not a string", &v);
    }
    return QString::fromStdString(v.get_ref<const std::string&>());
}

} // namespace

PatchId randomPatchId()
{
    // The mask clears the top bit, so a random id also fits a signed 64-bit integer. Ids made by
    // hashing are not masked and may use all 64 bits.
    return QRandomGenerator::global()->generate64() & 0x7FFFFFFFFFFFFFFFULL;
}

RavloPatch::RavloPatch(const QString& name_, bool userIR)
    : id(randomPatchId()), name(name_), hasUserIR(userIR), date(nowSeconds())
{}

RavloPatch::RavloPatch(const SPatch& patch, const SUserIR& userIR, const SHeaderDesc& header)
    : id(staticSimpleHash(patch, userIR, std::nullopt)), name(patch.name), hasUserIR(userIR.size != 0),
      version(versionFrom(header)), date(nowSeconds()), patchData(patch), userIRData(userIR),
      headerData(header)
{}

RavloPatch::RavloPatch(const RavloPatch& from, const QString& newName) : RavloPatch(from)
{
    // The delegated copy has already taken over everything, date, flags and change time included;
    // only the id and the names differ from here on.
    if (from.patchData && from.userIRData) {
        id = staticSimpleHash(from.patchData, from.userIRData, newName);
        patchData->name = newName;
        name = newName;
    } else {
        id = randomPatchId();
    }
}

// Dates compare as exact doubles, so records made a millisecond apart are not equal.
bool RavloPatch::operator==(const RavloPatch& o) const
{
    return hasUserIR == o.hasUserIR && name == o.name && comment == o.comment && version == o.version &&
           guitar == o.guitar && bass == o.bass && clean == o.clean && crunch == o.crunch &&
           drive == o.drive && higain == o.higain && rythm == o.rythm && solo == o.solo && date == o.date;
}

QDateTime RavloPatch::dateTime() const
{
    // A document may hold any number; keep the conversion defined for absurd ones.
    constexpr double kLimit = 1.0e14; // seconds, about three million years
    // The limit of 1.0e14 seconds becomes 1.0e17 milliseconds, far below the qint64 maximum of
    // about 9.2e18, so neither the cast nor adding the reference overflows. A date of 1.5 gives
    // 1500 ms after the reference.
    const double clamped = std::clamp(date, -kLimit, kLimit);
    return QDateTime::fromMSecsSinceEpoch(kReferenceMSecs + static_cast<qint64>(clamped * 1000.0),
                                          QTimeZone::utc());
}

void RavloPatch::setDateTime(const QDateTime& when)
{
    // The change time is left alone; a caller that wants the edit to win a merge also calls
    // touch().
    date = secondsFrom(when);
}

double RavloPatch::touchedTime(double modified)
{
    const double now = nowSeconds();
    if (!SyncMembers::isSet(modified)) {
        return now;
    }
    // A record changed on a machine whose clock runs ahead still gets a later time. With now 100
    // and modified 50 the result is 100; with modified 160 it is the next double above 160.
    return std::max(now, std::nextafter(modified, std::numeric_limits<double>::infinity()));
}

double RavloPatch::nowSeconds()
{
    return secondsFrom(QDateTime::currentDateTimeUtc());
}

double RavloPatch::secondsFrom(const QDateTime& when)
{
    // Subtracting as integers is exact; only the division brings in fractions, so 1500 ms after
    // the reference gives 1.5.
    return static_cast<double>(when.toMSecsSinceEpoch() - kReferenceMSecs) / 1000.0;
}

quint64 RavloPatch::staticSimpleHash(const std::optional<SPatch>& patch, const std::optional<SUserIR>& userIR,
                                     const std::optional<QString>& overrideName)
{
    if (!patch) {
        // Random on each call, even when a user IR is given: two results for a patch without
        // blocks say nothing about whether the patches are the same.
        return randomPatchId();
    }
    quint64 h = patch->simpleHash(overrideName);
    if (userIR) {
        h ^= userIR->simpleHash();
    }
    return h;
}

quint64 RavloPatch::staticSimpleHash(const std::optional<RavloPatch>& patch,
                                     const std::optional<QString>& overrideName)
{
    if (!patch) {
        // The typed empty optionals pick the three-argument overload, which then gives a random
        // number.
        return staticSimpleHash(std::optional<SPatch>(), std::optional<SUserIR>(), overrideName);
    }
    return staticSimpleHash(patch->patchData, patch->userIRData, overrideName);
}

RavloPatch RavloPatch::fromJson(const json& object)
{
    if (!object.is_object()) {
        throw json::type_error::create(302, "patch is not an object", &object);
    }
    RavloPatch p;
    const json& id = member(object, "id");
    // Only an exact non-negative integer is an id: negative, fractional and text values fail.
    if (!id.is_number_unsigned()) {
        throw json::type_error::create(302, "member \"id\" is not an unsigned 64-bit integer", &id);
    }
    // The whole unsigned range is taken, because a hashed id may have its top bit set.
    p.id = id.get<quint64>();
    p.name = stringMember(object, "name");
    p.hasUserIR = boolMember(object, "hasUserIR");
    p.comment = stringMember(object, "comment");
    p.version = stringMember(object, "version");
    const json& date = member(object, "date");
    // Whole numbers pass too: a date written as 5 reads as 5.0.
    if (!date.is_number()) {
        throw json::type_error::create(302, "member \"date\" is not a number", &date);
    }
    p.date = date.get<double>();
    p.guitar = boolMember(object, "guitar");
    p.bass = boolMember(object, "bass");
    p.clean = boolMember(object, "clean");
    p.crunch = boolMember(object, "crunch");
    p.drive = boolMember(object, "drive");
    p.higain = boolMember(object, "higain");
    p.rythm = boolMember(object, "rythm");
    p.solo = boolMember(object, "solo");
    p.empty = boolMember(object, "empty");
    // The one known member that may be absent, hence find() and a null pointer instead of
    // member(), which throws.
    const auto modified = object.find(SyncMembers::kModified);
    p.modified = SyncMembers::modifiedFrom(modified == object.end() ? nullptr : &*modified);
    // Keys that isPatchKey claims are not kept here, so a member added to fromJson and toJson has
    // to be known there as well.
    p.extra = UnknownMembers::of(object, [](const std::string& key) { return SyncMembers::isPatchKey(key); });
    return p;
}

json RavloPatch::toJson() const
{
    json object{
        {"id", id},
        {"name", name.toStdString()},
        {"hasUserIR", hasUserIR},
        {"comment", comment.toStdString()},
        {"version", version.toStdString()},
        // A number that JSON cannot hold would be written as null and make the library unreadable.
        {"date", std::isfinite(date) ? date : 0.0},
        {"guitar", guitar},
        {"bass", bass},
        {"clean", clean},
        {"crunch", crunch},
        {"drive", drive},
        {"higain", higain},
        {"rythm", rythm},
        {"solo", solo},
        {"empty", empty},
    };
    // A record that was never changed is written without the member, and reads back as never
    // changed.
    if (SyncMembers::isSet(modified)) {
        object[std::string(SyncMembers::kModified)] = modified;
    }
    extra.addTo(object);
    return object;
}
