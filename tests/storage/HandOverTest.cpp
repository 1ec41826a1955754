// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HandOverTestSupport.h"
#include "storage/owner/HandOverMessage.h"
#include "storage/owner/LibraryLock.h"
#include "storage/owner/LibraryOwnership.h"
#include "storage/owner/OwnerChannel.h"
#include "storage/owner/OwnerClient.h"
#include "storage/owner/OwnerServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QtEndian>
#include <atomic>
#include <cstring>
#include <future>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

// Checks how a second program hands its request to the one that already owns a library, from the
// bytes of a message up to the decision who owns the library. The message tests strip the length
// header from a frame and feed the payload to the decoders; the channel tests settle in which
// private folder the socket lies. The server tests send real requests through that socket, and the
// ownership tests combine it with the lock. Client calls block, so where a live server must answer
// they run on a second thread while the test thread serves the event loop.
QByteArray payloadOf(const QByteArray& frame)
{
    return frame.mid(HandOverMessage::kHeaderSize);
}

TEST(HandOverMessage, RequestsAndRepliesComeBackAsTheyWere)
{
    // Covers an empty path list, a list of two, a space in a name and a character outside ASCII,
    // so both the count and the text encoding have to survive the round trip.
    const HandOverRequest requests[] = {
        requestOf(HandOverRequest::Kind::OpenWindow, {}),
        requestOf(HandOverRequest::Kind::OpenFiles,
                  {QStringLiteral("/home/u/a b.prst"), QStringLiteral("/x/é.prst")}),
        requestOf(HandOverRequest::Kind::Import, {QStringLiteral("/tmp/bank.prst")}),
    };
    for (const HandOverRequest& request : requests) {
        const QByteArray frame = HandOverMessage::frame(request);
        // The length in the header counts the payload alone, not the header itself; a reader that
        // has only the header learns from it how many bytes still have to come.
        ASSERT_EQ(HandOverMessage::payloadLength(frame),
                  quint32(frame.size() - HandOverMessage::kHeaderSize));
        EXPECT_EQ(HandOverMessage::requestFromPayload(payloadOf(frame)), request);
        EXPECT_FALSE(HandOverMessage::replyFromPayload(payloadOf(frame))) << "a request is no reply";
    }
    // One reply with numbers and no text and one with text, since the text is optional and must
    // come back empty when none was given.
    const HandOverReply replies[] = {
        {0, 30, 2, {}},
        {1, 0, 0, QStringLiteral("the library could not be saved completely in /l")},
    };
    for (const HandOverReply& reply : replies) {
        const QByteArray frame = HandOverMessage::frame(reply);
        EXPECT_EQ(HandOverMessage::replyFromPayload(payloadOf(frame)), reply);
        // Checked in both directions: the two message types must be told apart by their payload
        // alone, as the header holds nothing but a length.
        EXPECT_FALSE(HandOverMessage::requestFromPayload(payloadOf(frame)));
    }
}

TEST(HandOverMessage, RefusesDamagedOrForeignPayloads)
{
    // Each case below is this one valid payload with a single thing changed, so a refusal can only
    // come from that change.
    const QByteArray good = payloadOf(
        HandOverMessage::frame(requestOf(HandOverRequest::Kind::Import, {QStringLiteral("/a.prst")})));
    QByteArray badMagic = good;
    badMagic[0] = 'X';
    QByteArray badVersion = good;
    // The offsets follow the payload's layout: the magic starts at byte 0, the version is touched
    // at byte 4, the kind is byte 6 and the count is the four big-endian bytes from 7. A change of
    // the layout must move these too, or a case would damage another field than it names.
    badVersion[4] = char(9);
    QByteArray badKind = good;
    badKind[6] = char(7);
    QByteArray hugeCount = good;
    // Claims 4294967280 paths where one follows. The decoder has to refuse this by the bytes
    // really present, without reserving room for the claimed number.
    qToBigEndian<quint32>(0xFFFFFFF0u, hugeCount.data() + 7);
    const std::pair<const char*, QByteArray> cases[] = {
        {"empty", QByteArray()},        {"cut short", good.left(good.size() - 1)},
        {"trailing bytes", good + "x"}, {"other magic", badMagic},
        {"other version", badVersion},  {"unknown kind", badKind},
        {"forged count", hugeCount},
    };
    for (const auto& [what, payload] : cases) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(HandOverMessage::requestFromPayload(payload));
    }
    QByteArray header(4, Qt::Uninitialized);
    // One more than the largest payload allowed, so this pins the bound exactly. It is refused
    // from the header, before any payload is read.
    qToBigEndian<quint32>(HandOverMessage::kMaxPayload + 1, header.data());
    EXPECT_FALSE(HandOverMessage::payloadLength(header)) << "a frame larger than the bound";
    // The explicit size is needed because the text consists of NULs and would otherwise count as
    // empty; two bytes are half of the four-byte length.
    EXPECT_FALSE(HandOverMessage::payloadLength(QByteArray("\0\0", 2))) << "a header cut short";
}

TEST(OwnerChannel, OneSocketPerLibraryWhateverTheSpellingOfItsPath)
{
    // Lives for the whole test, because the socket path is worked out from the environment anew at
    // each call.
    PrivateRuntimeFolder runtime;
    QTemporaryDir temporary;
    const QString a = temporary.filePath(QStringLiteral("a"));
    const QString b = temporary.filePath(QStringLiteral("b"));
    ASSERT_TRUE(QDir().mkdir(a));
    ASSERT_TRUE(QDir().mkdir(b));
    ASSERT_TRUE(QFile::link(a, temporary.filePath(QStringLiteral("link-to-a"))));
    const QString socket = OwnerChannel::socketPath(a);
    EXPECT_TRUE(socket.startsWith(runtime.path() + QLatin1Char('/')));
    // Strictly less, so that a terminating NUL still fits in the address after the encoded path.
    EXPECT_LT(QFile::encodeName(socket).size(), qsizetype(sizeof(sockaddr_un::sun_path)));
    // Two programs may be given the same library through different spellings. If these led to
    // different sockets, the second program would never find the owner.
    EXPECT_EQ(OwnerChannel::socketPath(a + QStringLiteral("/../a/")), socket);
    EXPECT_EQ(OwnerChannel::socketPath(temporary.filePath(QStringLiteral("link-to-a"))), socket);
    EXPECT_NE(OwnerChannel::socketPath(b), socket);
}

// Others could listen at, or read from, a folder open to them: the channel is not used there, and
// the next candidate is.
TEST(OwnerChannel, UsesNoFolderThatOthersCanEnter)
{
    QTemporaryDir temporary;
    const QString open = temporary.filePath(QStringLiteral("open"));
    ASSERT_TRUE(QDir().mkdir(open));
    // Set explicitly because the mode mkdir gives depends on the umask; 0755 lets group and others
    // enter, which is what must rule the folder out.
    ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0755), 0);
    const QString home = temporary.filePath(QStringLiteral("home"));
    const QString tmp = temporary.filePath(QStringLiteral("tmp"));
    ASSERT_TRUE(QDir().mkdir(home));
    ASSERT_TRUE(QDir().mkdir(tmp));
    // Sets up the candidates in the order they are tried: the runtime folder, then the cache below
    // the home, then the temporary directory. The first is unfit from the start, and the steps
    // below spoil the next ones in turn.
    const ScopedEnvironment environment{{"XDG_RUNTIME_DIR", QFile::encodeName(open)},
                                        {"HOME", QFile::encodeName(home)},
                                        {"TMPDIR", QFile::encodeName(tmp)}};
    const QString inHome = home + QStringLiteral("/.cache/ravlo-run");
    const QString inTemporary = tmp + QStringLiteral("/ravlo-%1").arg(::geteuid());
    const auto permissionsOf = [](const QString& path) {
        struct stat status
        {};
        // Uses lstat so that a link is judged itself and not by what it leads to. The mask drops
        // the file type bits, and a missing path gives 0, which matches none of the expected
        // modes.
        return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0u;
    };

    EXPECT_EQ(OwnerChannel::privateFolder(false), QString()) << "nothing is made for a mere reader";
    EXPECT_FALSE(QFileInfo::exists(inHome));
    EXPECT_EQ(OwnerChannel::privateFolder(true), inHome) << "the owner makes its own private folder";
    EXPECT_EQ(permissionsOf(inHome), 0700u);
    EXPECT_EQ(OwnerChannel::privateFolder(false), inHome);

    // Spoils the second candidate after it was already in use, so the permissions have to be
    // checked at each call and not only when the folder is made.
    ASSERT_EQ(::chmod(QFile::encodeName(inHome).constData(), 0777), 0);
    EXPECT_EQ(OwnerChannel::privateFolder(true), inTemporary) << "a folder opened to others is passed over";
    EXPECT_EQ(permissionsOf(inTemporary), 0700u);
    ASSERT_TRUE(QDir(inTemporary).removeRecursively());
    // The link bears the expected name but leads to the folder others can enter. The name has to
    // be given up and the next one, with the suffix -1, taken.
    ASSERT_TRUE(QFile::link(open, inTemporary));
    EXPECT_EQ(OwnerChannel::privateFolder(true), inTemporary + QStringLiteral("-1"))
        << "a link in its place is passed over";
    // With true the folder may be made, as an owner does before it listens; the call without it
    // below only looks and must pass over the same candidates to reach the same path.
    const QString socket = OwnerChannel::socketPath(temporary.path(), true);
    EXPECT_EQ(QFileInfo(socket).path(), inTemporary + QStringLiteral("-1"));
    EXPECT_EQ(OwnerChannel::socketPath(temporary.path()), socket)
        << "the others look where the owner listens";
    // A chmod that followed the link would have turned this into 0700.
    EXPECT_EQ(permissionsOf(open), 0755u) << "what the link leads to is left as it was";
}

// A home whose path leaves no room for the socket's name after it (an address holds about a
// hundred bytes) is passed over for the temporary directory.
TEST(OwnerChannel, EverySocketPathFitsAnAddress)
{
    QTemporaryDir temporary;
    // The slash, these 90 letters and "/.cache/ravlo-run" already make 108 bytes, the whole of a
    // Linux socket address, before the temporary folder's own path and the socket's name are
    // added.
    const QString deep = temporary.filePath(QString(90, QLatin1Char('h')));
    ASSERT_TRUE(QDir().mkdir(deep));
    const QString tmp = temporary.filePath(QStringLiteral("tmp"));
    ASSERT_TRUE(QDir().mkdir(tmp));
    // No value means unset, so the runtime folder is no candidate here and the home is the first
    // one looked at.
    const ScopedEnvironment environment{{"XDG_RUNTIME_DIR", std::nullopt},
                                        {"HOME", QFile::encodeName(deep)},
                                        {"TMPDIR", QFile::encodeName(tmp)}};
    const QString socket = OwnerChannel::socketPath(temporary.path(), true);
    EXPECT_EQ(QFileInfo(socket).path(), tmp + QStringLiteral("/ravlo-%1").arg(::geteuid()));
    EXPECT_LT(QFile::encodeName(socket).size(), qsizetype(sizeof(sockaddr_un::sun_path)));
    EXPECT_FALSE(QFileInfo::exists(deep + QStringLiteral("/.cache"))) << "nothing made where it does not fit";
}

TEST(OwnerServer, AnswersOneRequestPerConnection)
{
    PrivateRuntimeFolder runtime;
    const QString socket = runtime.path() + QStringLiteral("/owner");
    QList<HandOverRequest> seen;
    OwnerServer server([&seen](const HandOverRequest& request, const OwnerServer::Answer& answer) {
        seen << request;
        // Sends back the number of paths received, so the 2 in the expected reply proves that the
        // request arrived whole and that the reply belongs to it.
        answer({0, int(request.paths.size()), 1, {}});
    });
    ASSERT_TRUE(server.listen(socket)) << server.errorString().toStdString();
    const HandOverRequest request =
        requestOf(HandOverRequest::Kind::Import, {QStringLiteral("/a.prst"), QStringLiteral("/b.prst")});
    const OwnerClient::Result result =
        whileServing([&] { return OwnerClient::send(socket, request, 5000, 20000); });
    ASSERT_EQ(result.outcome, OwnerClient::Outcome::Answered);
    EXPECT_EQ(result.reply, (HandOverReply{0, 2, 1, {}}));
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen.constFirst(), request);
}

TEST(OwnerServer, AnAnswerGivenLaterStillReachesTheAskingProgram)
{
    PrivateRuntimeFolder runtime;
    const QString socket = runtime.path() + QStringLiteral("/owner");
    // Keeps the answer function beyond the handler's return. The server must therefore hold the
    // connection open until it is called, not until the handler is done.
    OwnerServer::Answer later;
    OwnerServer server(
        [&later](const HandOverRequest&, const OwnerServer::Answer& answer) { later = answer; });
    ASSERT_TRUE(server.listen(socket));
    auto future = std::async(std::launch::async, [&] {
        return OwnerClient::send(socket, requestOf(HandOverRequest::Kind::OpenWindow, {}), 5000, 20000);
    });
    // The handler runs while events are served here, so this ends once the request has been read
    // and the answer function stored.
    while (!later) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    later({0, 5, 0, {}});
    // Calling the answer is not enough: events are served on until the client has its result, so
    // that the reply can be written out.
    while (future.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    const OwnerClient::Result result = future.get();
    ASSERT_EQ(result.outcome, OwnerClient::Outcome::Answered);
    EXPECT_EQ(result.reply.added, 5);
}

TEST(OwnerServer, DropsAConnectionThatSendsGarbageAndKeepsServing)
{
    PrivateRuntimeFolder runtime;
    const QString socket = runtime.path() + QStringLiteral("/owner");
    int handled = 0;
    OwnerServer server([&handled](const HandOverRequest&, const OwnerServer::Answer& answer) {
        ++handled;
        answer({});
    });
    ASSERT_TRUE(server.listen(socket));
    QByteArray garbage(4, Qt::Uninitialized);
    // Announces 8 bytes, so the payload is "not a re": complete by its length, but no valid
    // request. The remaining five bytes are surplus.
    qToBigEndian<quint32>(8, garbage.data());
    garbage += "not a request";
    QByteArray oversized(4, Qt::Uninitialized);
    // Only a header, with no payload after it. The server has to hang up on the length alone;
    // waiting for the announced bytes would leave the client connected until its wait runs out.
    qToBigEndian<quint32>(HandOverMessage::kMaxPayload + 1, oversized.data());
    for (const QByteArray& bytes : {garbage, oversized}) {
        const bool closed = whileServing([&] {
            QLocalSocket client;
            client.connectToServer(socket);
            if (!client.waitForConnected(5000)) {
                return false;
            }
            client.write(bytes);
            client.waitForBytesWritten(5000);
            // The owner hangs up without an answer.
            while (client.state() == QLocalSocket::ConnectedState && client.waitForReadyRead(10000)) {
                if (!client.readAll().isEmpty()) {
                    return false;
                }
            }
            // The loop also ends when ten seconds pass without data; the socket is then still
            // connected, and the result is false.
            return client.state() != QLocalSocket::ConnectedState;
        });
        EXPECT_TRUE(closed);
    }
    EXPECT_EQ(handled, 0);
    // A proper request after both bad ones shows that dropping a connection did not stop the
    // server; the count goes from 0 to exactly 1.
    const OwnerClient::Result after = whileServing([&] {
        return OwnerClient::send(socket, requestOf(HandOverRequest::Kind::OpenWindow, {}), 5000, 20000);
    });
    EXPECT_EQ(after.outcome, OwnerClient::Outcome::Answered);
    EXPECT_EQ(handled, 1);
}

// A program that gave up waiting has reported a failure: its request, read only afterwards, is
// not carried out behind its back.
TEST(OwnerServer, ARequestWhoseSenderHasGoneIsNotCarriedOut)
{
    PrivateRuntimeFolder runtime;
    const QString socket = runtime.path() + QStringLiteral("/owner");
    int handled = 0;
    OwnerServer server([&handled](const HandOverRequest&, const OwnerServer::Answer& answer) {
        ++handled;
        answer({});
    });
    ASSERT_TRUE(server.listen(socket));
    {
        QLocalSocket client;
        // Connects although no events are served yet: the system queues the connection for the
        // listening socket. The server thus meets the request only after the client has left.
        client.connectToServer(socket);
        ASSERT_TRUE(client.waitForConnected(5000));
        client.write(HandOverMessage::frame(requestOf(HandOverRequest::Kind::OpenWindow, {})));
        ASSERT_TRUE(client.waitForBytesWritten(5000));
        client.abort();
    }
    // Gives the server several turns to accept the connection, read the frame and notice that the
    // sender is gone; a single turn might not reach the point where a handler would be called.
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_EQ(handled, 0);
}

// The socket file of an owner that was killed stays behind; the next owner (holding the lock)
// takes the name over, and until then nobody is reached through it.
TEST(OwnerServer, ASocketLeftByADeadOwnerIsUnreachableAndTakenOver)
{
    PrivateRuntimeFolder runtime;
    const QString socket = runtime.path() + QStringLiteral("/owner");
    const QByteArray path = QFile::encodeName(socket);
    // Stands in for the dead owner: a socket that is bound and then closed leaves its file behind,
    // since the system removes the name only when it is unlinked.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Copies the path without its NUL; the address was zeroed above, so the byte after it ends the
    // text.
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    ASSERT_TRUE(QFileInfo::exists(socket));

    // Needs no event loop, as nobody listens behind the file and the connection is refused by the
    // system.
    EXPECT_EQ(OwnerClient::send(socket, requestOf(HandOverRequest::Kind::OpenWindow, {}), 1000, 1000).outcome,
              OwnerClient::Outcome::Unreachable);
    OwnerServer server([](const HandOverRequest&, const OwnerServer::Answer& answer) {
        answer({0, 1, 0, {}});
    });
    ASSERT_TRUE(server.listen(socket)) << server.errorString().toStdString();
    const OwnerClient::Result result = whileServing([&] {
        return OwnerClient::send(socket, requestOf(HandOverRequest::Kind::OpenWindow, {}), 5000, 20000);
    });
    EXPECT_EQ(result.outcome, OwnerClient::Outcome::Answered);
    server.close();
    EXPECT_FALSE(QFileInfo::exists(socket)) << "a closed owner leaves no socket";
}

TEST(OwnerServer, AnOwnerThatGoesAwayWithoutAnsweringIsNoAnswer)
{
    PrivateRuntimeFolder runtime;
    const QString socket = runtime.path() + QStringLiteral("/owner");
    // The handler never answers, and the server is held by pointer so that it can be destroyed
    // while the client is still waiting.
    auto server = std::make_unique<OwnerServer>([](const HandOverRequest&, const OwnerServer::Answer&) {});
    ASSERT_TRUE(server->listen(socket));
    std::atomic<bool> asked{false};
    auto future = std::async(std::launch::async, [&] {
        // Set just before the call, so it tells that the thread has started, not that the request
        // was sent. The loop below therefore also makes at least 50 rounds.
        asked = true;
        return OwnerClient::send(socket, requestOf(HandOverRequest::Kind::OpenWindow, {}), 5000, 20000);
    });
    // Served until the request has arrived, then the owner is gone.
    for (int i = 0; i < 50 || !asked; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    server.reset();
    while (future.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // Leaves open which other outcome it is, since that can depend on how far the exchange had
    // come; the caller must only never take it for an answer.
    EXPECT_NE(future.get().outcome, OwnerClient::Outcome::Answered);
}

// Gives each ownership test a library folder, a private channel folder and a request of its own,
// so neither locks nor sockets are shared between tests.
class Ownership : public ::testing::Test
{
protected:
    PrivateRuntimeFolder runtime;
    QTemporaryDir library;
    const HandOverRequest request = requestOf(HandOverRequest::Kind::Import, {QStringLiteral("/bank.prst")});
};

// With a wait of zero the claim has to succeed at its first attempt, and the lock stays with the
// caller's object afterwards.
TEST_F(Ownership, AFreeLibraryIsOwnedAtOnce)
{
    LibraryLock lock(library.path());
    const LibraryOwnership::Claim claim =
        LibraryOwnership::claim(lock, request, std::chrono::milliseconds(0));
    EXPECT_EQ(claim.outcome, LibraryOwnership::Outcome::Owner);
    EXPECT_TRUE(lock.isHeld());
}

TEST_F(Ownership, AHolderThatCannotBeReachedIsInUseOnceTheWaitIsOver)
{
    // Holder and claimant are two lock objects in one process, so these tests rely on the lock
    // excluding other objects and not just other processes.
    LibraryLock holder(library.path());
    ASSERT_EQ(holder.tryLock(), LibraryLock::State::Held);
    LibraryLock lock(library.path());
    const LibraryOwnership::Claim claim =
        LibraryOwnership::claim(lock, request, std::chrono::milliseconds(200));
    EXPECT_EQ(claim.outcome, LibraryOwnership::Outcome::InUse);
    EXPECT_FALSE(lock.isHeld());
}

TEST_F(Ownership, AHolderThatLetsGoWhileWeWaitLeavesTheLibraryToUs)
{
    LibraryLock holder(library.path());
    ASSERT_EQ(holder.tryLock(), LibraryLock::State::Held);
    LibraryLock lock(library.path());
    auto future = std::async(
        std::launch::async, [&] { return LibraryOwnership::claim(lock, request, std::chrono::seconds(60)); });
    // Gives the claim time to meet the held lock first, so that it has to try again after the
    // release. The 60 seconds are only a ceiling.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    holder.unlock();
    EXPECT_EQ(future.get().outcome, LibraryOwnership::Outcome::Owner);
    EXPECT_TRUE(lock.isHeld());
}

TEST_F(Ownership, AListeningHolderGetsTheRequestAndItsAnswerComesBack)
{
    LibraryLock holder(library.path());
    ASSERT_EQ(holder.tryLock(), LibraryLock::State::Held);
    QList<HandOverRequest> seen;
    OwnerServer server([&seen](const HandOverRequest& got, const OwnerServer::Answer& answer) {
        seen << got;
        answer({0, 7, 3, {}});
    });
    // Listens at the path worked out from the library's folder, the same one a claimant derives by
    // itself; this has to happen before the claim starts looking.
    ASSERT_TRUE(server.listen(OwnerChannel::socketPath(library.path(), true)));
    LibraryLock lock(library.path());
    const LibraryOwnership::Claim claim =
        whileServing([&] { return LibraryOwnership::claim(lock, request, std::chrono::seconds(60)); });
    EXPECT_EQ(claim.outcome, LibraryOwnership::Outcome::HandedOver);
    EXPECT_EQ(claim.reply, (HandOverReply{0, 7, 3, {}}));
    EXPECT_EQ(seen, QList<HandOverRequest>{request});
    // A request handed over must leave the claimant without the lock: the holder did the work and
    // still owns the library.
    EXPECT_FALSE(lock.isHeld());
}

TEST_F(Ownership, AnUnusableLockFileIsAFailureWithItsReason)
{
    // A directory under the lock file's name cannot be opened as a lock file. This must be told
    // apart from a lock held by someone else, which would give InUse, and the error has to name
    // the file.
    ASSERT_TRUE(QDir().mkdir(library.filePath(LibraryLock::kFileName)));
    LibraryLock lock(library.path());
    const LibraryOwnership::Claim claim = LibraryOwnership::claim(lock, request, std::chrono::seconds(60));
    EXPECT_EQ(claim.outcome, LibraryOwnership::Outcome::Failed);
    EXPECT_TRUE(claim.error.contains(LibraryLock::kFileName));
}

} // namespace
