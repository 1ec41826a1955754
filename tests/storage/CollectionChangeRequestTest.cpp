// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/owner/CollectionChangeRequest.h"

#include <gtest/gtest.h>

namespace {

QByteArray payloadOf(const QByteArray& frame)
{
    return frame.mid(HandOverMessage::kHeaderSize);
}

// A change goes through the frame and comes back as it was, 64-bit ids and all; a name may be
// anything a command line holds.
TEST(CollectionChangeRequest, TravelsWholeThroughTheFrame)
{
    const CollectionMembersChange::Request changes[] = {
        {true, QStringLiteral("Gig"), {1, 18446744073709551615ull, 1}},
        {false, QStringLiteral("Song: Blue  \u00e9\t"), {42}},
        {true, QStringLiteral("add"), {7}},
    };
    for (const CollectionMembersChange::Request& change : changes) {
        const HandOverRequest request = CollectionChangeRequest::toRequest(change);
        EXPECT_EQ(request.kind, HandOverRequest::Kind::CollectionChange);
        const auto read = HandOverMessage::requestFromPayload(payloadOf(HandOverMessage::frame(request)));
        ASSERT_TRUE(read);
        EXPECT_EQ(CollectionChangeRequest::fromRequest(*read), change);
    }
}

TEST(CollectionChangeRequest, RefusesWhatIsNoWholeChange)
{
    const auto of = [](HandOverRequest::Kind kind, QStringList words) {
        HandOverRequest request;
        request.kind = kind;
        request.paths = std::move(words);
        return request;
    };
    using Kind = HandOverRequest::Kind;
    const std::pair<const char*, HandOverRequest> cases[] = {
        {"an import", of(Kind::Import, {QStringLiteral("add"), QStringLiteral("Gig"), QStringLiteral("1")})},
        {"no patch", of(Kind::CollectionChange, {QStringLiteral("add"), QStringLiteral("Gig")})},
        {"another action",
         of(Kind::CollectionChange, {QStringLiteral("move"), QStringLiteral("Gig"), QStringLiteral("1")})},
        {"an id that is no number",
         of(Kind::CollectionChange, {QStringLiteral("add"), QStringLiteral("Gig"), QStringLiteral("1x")})},
        {"a negative id",
         of(Kind::CollectionChange, {QStringLiteral("remove"), QStringLiteral("Gig"), QStringLiteral("-1")})},
        {"nothing", of(Kind::CollectionChange, {})},
    };
    for (const auto& [what, request] : cases) {
        EXPECT_FALSE(CollectionChangeRequest::fromRequest(request)) << what;
    }
}

// The line a collection change prints travels in the answer; an answer without one keeps the
// bytes it always had, so a tool of the release before reads it as before.
TEST(CollectionChangeRequest, TheAnswerCarriesItsLineAndOtherAnswersKeepTheirBytes)
{
    HandOverReply done;
    done.output = QStringLiteral("Added 2 patches to Gig (5 now)");
    const auto read = HandOverMessage::replyFromPayload(payloadOf(HandOverMessage::frame(done)));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->output, done.output);
    EXPECT_EQ(*read, done);

    HandOverReply counts;
    counts.added = 3;
    counts.alreadyThere = 1;
    const QByteArray frame = HandOverMessage::frame(counts);
    // magic, version, type, three counts and an empty error: nothing after them.
    EXPECT_EQ(payloadOf(frame).size(), 4 + 1 + 1 + 3 * 4 + 4);
    const auto readCounts = HandOverMessage::replyFromPayload(payloadOf(frame));
    ASSERT_TRUE(readCounts);
    EXPECT_TRUE(readCounts->output.isEmpty());
    EXPECT_FALSE(HandOverMessage::replyFromPayload(payloadOf(HandOverMessage::frame(done)) + "x"))
        << "trailing bytes after the line are refused";
}

} // namespace
