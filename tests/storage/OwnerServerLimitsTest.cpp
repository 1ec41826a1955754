// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HandOverTestSupport.h"
#include "storage/owner/HandOverMessage.h"
#include "storage/owner/LibraryLock.h"
#include "storage/owner/LibraryOwnership.h"
#include "storage/owner/OwnerChannel.h"
#include "storage/owner/OwnerClient.h"
#include "storage/owner/OwnerServer.h"
#include "support/OtherUser.h"

#include <QDir>
#include <QElapsedTimer>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

sockaddr_un addressOf(const QString& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    return address;
}

// A connection of our own, made without Qt. Blocking unless asked otherwise; -1 when refused.
int rawConnect(const QString& path, bool nonBlocking = false)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | (nonBlocking ? SOCK_NONBLOCK : 0), 0);
    if (fd < 0) {
        return -1;
    }
    const sockaddr_un address = addressOf(path);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Whether the owner has closed the connection: the end of the stream, with nothing before it.
bool closedByOwner(int fd, std::chrono::milliseconds within)
{
    const auto until = std::chrono::steady_clock::now() + within;
    do {
        char byte = 0;
        const ssize_t n = ::recv(fd, &byte, 1, MSG_DONTWAIT);
        if (n == 0 || (n < 0 && errno == ECONNRESET)) {
            return true;
        }
        if (n > 0) {
            return false; // an answer came
        }
        if (within > 0ms) {
            std::this_thread::sleep_for(10ms);
        }
    } while (std::chrono::steady_clock::now() < until);
    return false;
}

void closeAll(const std::vector<int>& fds)
{
    for (const int fd : fds) {
        ::close(fd);
    }
}

// The owner of a library in a temporary folder, and the lock another program holds.
class OwnerLimits : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(holder.tryLock(), LibraryLock::State::Held);
        ASSERT_TRUE(server.listen(socket)) << server.errorString().toStdString();
    }

    // A real hand-over through the channel, as `library import --wait` makes it.
    LibraryOwnership::Claim handOver(std::chrono::milliseconds wait)
    {
        LibraryLock lock(library.path());
        return whileServing([&] {
            return LibraryOwnership::claim(lock, request, LibraryOwnership::Waits{wait, std::nullopt});
        });
    }

    PrivateRuntimeFolder runtime;
    QTemporaryDir library;
    LibraryLock holder{library.path()};
    const QString socket = OwnerChannel::socketPath(library.path(), true);
    const HandOverRequest request = requestOf(HandOverRequest::Kind::Import, {QStringLiteral("/bank.prst")});
    int handled = 0;
    OwnerServer server{[this](const HandOverRequest&, const OwnerServer::Answer& answer) {
        ++handled;
        answer({0, 3, 0, {}});
    }};
};

// Before, every idle connection held its place for ever; about 20,000 of them made the owner
// close its socket for good.
TEST_F(OwnerLimits, ThousandsOfIdleConnectionsNeitherStopNorStarveTheOwner)
{
    constexpr int kIdle = 5000;
    auto opening = std::async(std::launch::async, [this] {
        std::vector<int> fds;
        for (int i = 0; i < kIdle; ++i) {
            const int fd = rawConnect(socket);
            if (fd >= 0) {
                fds.push_back(fd);
            }
        }
        return fds;
    });
    int most = 0;
    while (opening.wait_for(0ms) != std::future_status::ready) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        most = std::max(most, server.connectionCount());
    }
    const std::vector<int> idle = opening.get();
    EXPECT_EQ(int(idle.size()), kIdle) << "every connection was taken by the kernel";
    EXPECT_LE(most, OwnerServer::kMaxConnections);
    EXPECT_TRUE(server.isListening());

    // The idle ones are still open on this side; the owner has let them go and answers.
    QElapsedTimer took;
    took.start();
    const LibraryOwnership::Claim claim = handOver(OwnerServer::kMessageTimeout + 10s);
    EXPECT_EQ(claim.outcome, LibraryOwnership::Outcome::HandedOver);
    EXPECT_EQ(claim.reply.added, 3);
    EXPECT_EQ(handled, 1);
    EXPECT_LT(took.elapsed(), (OwnerServer::kMessageTimeout + 5s).count());
    closeAll(idle);
}

// Before, the first accept that failed for want of a descriptor stopped the owner listening for
// good: every later import exited "in use".
TEST_F(OwnerLimits, RunningOutOfDescriptorsDoesNotStopTheOwnerForGood)
{
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &old), 0);
    const auto openNow =
        rlim_t(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System).size());
    const rlimit low{openNow + 24, old.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    // Connections of this process take every descriptor left, so the owner's accept has none.
    auto exhausting = std::async(std::launch::async, [this] {
        std::vector<int> fds;
        for (int tries = 0; tries < 2000; ++tries) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
            if (fd < 0) {
                if (errno == EMFILE) {
                    break;
                }
                continue;
            }
            const sockaddr_un address = addressOf(socket);
            if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
                ::close(fd);
                std::this_thread::sleep_for(1ms);
                continue;
            }
            fds.push_back(fd);
        }
        return fds;
    });
    while (exhausting.wait_for(0ms) != std::future_status::ready) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    const std::vector<int> held = exhausting.get();
    // Long enough for several accepts that fail.
    const auto until = std::chrono::steady_clock::now() + 5 * OwnerServer::kAcceptRetryDelay;
    while (std::chrono::steady_clock::now() < until) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    const int probe = ::socket(AF_UNIX, SOCK_STREAM, 0);
    EXPECT_LT(probe, 0) << "the descriptors were not used up";
    closeAll(held);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &old), 0);

    EXPECT_TRUE(server.isListening());
    const LibraryOwnership::Claim claim = handOver(OwnerServer::kMessageTimeout + 10s);
    EXPECT_EQ(claim.outcome, LibraryOwnership::Outcome::HandedOver);
    EXPECT_EQ(handled, 1);
}

// Before, a message that never ended held its connection and its buffer (up to 64 MB each) for
// ever.
TEST_F(OwnerLimits, AMessageMustArriveWholeInTimeAndWithinItsSize)
{
    constexpr int kPartial = OwnerServer::kMaxConnections + 8;
    std::vector<int> partial;
    QByteArray start(HandOverMessage::kHeaderSize, Qt::Uninitialized);
    qToBigEndian<quint32>(HandOverMessage::kMaxPayload, start.data());
    start += QByteArray(qsizetype(HandOverMessage::kMaxPayload) / 2, 'x');
    auto sending = std::async(std::launch::async, [&] {
        for (int i = 0; i < kPartial; ++i) {
            const int fd = rawConnect(socket);
            if (fd < 0) {
                continue;
            }
            partial.push_back(fd);
            // Not waiting for the owner to read it: what it takes in, it takes.
            ::send(fd, start.constData(), size_t(start.size()), MSG_DONTWAIT | MSG_NOSIGNAL);
        }
    });
    int most = 0;
    while (sending.wait_for(0ms) != std::future_status::ready) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        most = std::max(most, server.connectionCount());
    }
    // Served until the owner has closed every one of them, or long past their time.
    std::vector<bool> closed(partial.size(), false);
    const auto closedCount = [&] { return int(std::count(closed.begin(), closed.end(), true)); };
    QElapsedTimer waited;
    waited.start();
    int openAfterASecond = -1;
    while (closedCount() < int(partial.size()) &&
           waited.elapsed() < (OwnerServer::kMessageTimeout + 5s).count()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        most = std::max(most, server.connectionCount());
        for (std::size_t i = 0; i < partial.size(); ++i) {
            closed[i] = closed[i] || closedByOwner(partial[i], 0ms);
        }
        if (openAfterASecond < 0 && waited.elapsed() >= 1000) {
            openAfterASecond = server.connectionCount();
        }
    }
    EXPECT_EQ(closedCount(), int(partial.size())) << "a message cut short still holds its connection";
    EXPECT_EQ(server.connectionCount(), 0);
    EXPECT_LE(most, OwnerServer::kMaxConnections);
    EXPECT_GT(openAfterASecond, 0) << "a message on its way is given its time";
    closeAll(partial);
    EXPECT_EQ(handled, 0);

    // A whole message that comes in slowly, within its time, is served.
    const QByteArray frame = HandOverMessage::frame(request);
    const int slow = rawConnect(socket);
    ASSERT_GE(slow, 0);
    auto trickle = std::async(std::launch::async, [&] {
        for (qsizetype i = 0; i < frame.size(); i += 5) {
            ::send(slow, frame.constData() + i, size_t(std::min<qsizetype>(5, frame.size() - i)),
                   MSG_NOSIGNAL);
            std::this_thread::sleep_for(20ms);
        }
        // The answer's first byte, before the end of the stream.
        pollfd ready{slow, POLLIN, 0};
        char byte = 0;
        return ::poll(&ready, 1, 5000) == 1 && ::recv(slow, &byte, 1, 0) == 1;
    });
    while (trickle.wait_for(0ms) != std::future_status::ready) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    EXPECT_TRUE(trickle.get()) << "the answer came";
    EXPECT_EQ(handled, 1);
    ::close(slow);
}

// The socket's folder keeps other users out; should one reach the socket all the same (its folder
// opened by mistake), it is not served.
TEST_F(OwnerLimits, AProgramOfAnotherUserIsNotServed)
{
    const std::optional<uid_t> other = OtherUser::unusedId();
    if (!other) {
        GTEST_SKIP() << "needs root, to run a child as another user";
    }
    ASSERT_EQ(::chmod(QFile::encodeName(runtime.path()).constData(), 0777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(socket).constData(), 0777), 0);
    const QByteArray frame = HandOverMessage::frame(request);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::alarm(20);
        if (!OtherUser::becomeInChild(*other)) {
            ::_exit(3);
        }
        const int fd = rawConnect(socket);
        if (fd < 0) {
            ::_exit(2);
        }
        ::send(fd, frame.constData(), size_t(frame.size()), MSG_NOSIGNAL);
        ::_exit(closedByOwner(fd, 10s) ? 0 : 1);
    }
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    ASSERT_EQ(::chmod(QFile::encodeName(runtime.path()).constData(), 0700), 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: answered, 2: could not connect, 3: could not change user";
    EXPECT_EQ(handled, 0);
    EXPECT_EQ(handOver(10s).outcome, LibraryOwnership::Outcome::HandedOver) << "its own user is served";
    EXPECT_EQ(handled, 1);
}

// An import of more files than one message holds goes in parts, each within the size, in order;
// the counts of the parts add up.
TEST(HandOverParts, ALargeImportGoesInPartsThatEachFit)
{
    QStringList paths;
    for (int i = 0; i < 12000; ++i) {
        paths
            << QStringLiteral("/home/someone/banks/a rather long folder name/bank number %1.prst").arg(i, 6);
    }
    const HandOverRequest large = requestOf(HandOverRequest::Kind::Import, paths);
    ASSERT_GT(HandOverMessage::frame(large).size(), qsizetype(HandOverMessage::kMaxPayload));
    const QList<HandOverRequest> parts = HandOverMessage::split(large);
    ASSERT_GT(parts.size(), 1);
    QStringList joined;
    for (const HandOverRequest& part : parts) {
        EXPECT_EQ(part.kind, HandOverRequest::Kind::Import);
        EXPECT_LE(HandOverMessage::frame(part).size(),
                  HandOverMessage::kHeaderSize + qsizetype(HandOverMessage::kMaxPayload));
        EXPECT_TRUE(HandOverMessage::payloadLength(HandOverMessage::frame(part)));
        joined += part.paths;
    }
    EXPECT_EQ(joined, paths);
    const HandOverRequest windows = requestOf(HandOverRequest::Kind::OpenFiles, paths.mid(0, 20));
    EXPECT_EQ(HandOverMessage::split(windows), QList<HandOverRequest>{windows});

    PrivateRuntimeFolder runtime;
    QTemporaryDir library;
    LibraryLock holder(library.path());
    ASSERT_EQ(holder.tryLock(), LibraryLock::State::Held);
    QStringList seen;
    OwnerServer server([&seen](const HandOverRequest& got, const OwnerServer::Answer& answer) {
        seen += got.paths;
        answer({0, int(got.paths.size()) - 1, 1, {}});
    });
    ASSERT_TRUE(server.listen(OwnerChannel::socketPath(library.path(), true)));
    LibraryLock lock(library.path());
    const LibraryOwnership::Claim claim =
        whileServing([&] { return LibraryOwnership::claim(lock, large, std::chrono::seconds(30)); });
    EXPECT_EQ(claim.outcome, LibraryOwnership::Outcome::HandedOver);
    EXPECT_EQ(seen, paths);
    EXPECT_EQ(claim.reply.added, int(paths.size() - parts.size()));
    EXPECT_EQ(claim.reply.alreadyThere, int(parts.size()));
}

// An owner that takes the request but never answers (stopped, or stuck): an explicit wait bounds
// everything, and the outcome says the work may have been done.
TEST(HandOverWaits, AnOwnerThatNeverAnswersEndsTheWaitOnTimeWithTheResultUnknown)
{
    PrivateRuntimeFolder runtime;
    QTemporaryDir library;
    LibraryLock holder(library.path());
    ASSERT_EQ(holder.tryLock(), LibraryLock::State::Held);
    const HandOverRequest request = requestOf(HandOverRequest::Kind::Import, {QStringLiteral("/bank.prst")});
    OwnerServer server([](const HandOverRequest&, const OwnerServer::Answer&) {});
    ASSERT_TRUE(server.listen(OwnerChannel::socketPath(library.path(), true)));
    LibraryLock lock(library.path());
    const struct
    {
        const char* what;
        bool serving; // false: the owner's event loop does not run at all, as a stopped process's
    } cases[] = {{"takes it and keeps silent", true}, {"does not even read", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto wait = 700ms;
        QElapsedTimer took;
        took.start();
        const auto ask = [&] {
            return LibraryOwnership::claim(lock, request, LibraryOwnership::Waits{wait, std::nullopt});
        };
        const LibraryOwnership::Claim claim = c.serving ? whileServing(ask) : ask();
        EXPECT_EQ(claim.outcome, LibraryOwnership::Outcome::HandedOverUnknown);
        EXPECT_LT(took.elapsed(), wait.count() + 1000);
        EXPECT_GE(took.elapsed(), wait.count() - 100);
    }
}

} // namespace
