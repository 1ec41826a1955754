// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "format/Diagnostics.h"

#include <QString>
#include <atomic>
#include <cstdio>
#include <mutex>

namespace {
// Guards currentSink: line() and setSink() both hold this lock. As a function-local static it is
// built on first use, so lines printed during static initialisation work too.
std::mutex& sinkMutex()
{
    static std::mutex m;
    return m;
}
Diagnostics::Sink& currentSink()
{
    static Diagnostics::Sink sink;
    return sink;
}
thread_local Diagnostics::ThreadCapture* t_capture = nullptr;
// One bit per muted topic.
std::atomic<unsigned> g_muted{0};
unsigned bitOf(Diagnostics::Topic topic)
{
    // storage has the value 0, so its mask is 1u << 0 = 1.
    return 1u << static_cast<unsigned>(topic);
}
} // namespace

namespace Diagnostics {

// Collectors form a stack through m_previous, so they must be destroyed in reverse order of
// creation and on the thread that made them.
ThreadCapture::ThreadCapture() : m_previous(t_capture)
{
    t_capture = this;
}

ThreadCapture::~ThreadCapture()
{
    t_capture = m_previous;
}

void line(std::string_view text)
{
    // This comes before the lock because the collector is reached through a thread-local pointer.
    if (t_capture) {
        t_capture->m_lines.append(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        return;
    }
    // The background save prints too: one lock keeps lines whole.
    std::lock_guard lock(sinkMutex());
    // The sink runs with the mutex held, so it must not call setSink or print an uncaptured line
    // itself: the mutex is not recursive.
    if (auto& sink = currentSink()) {
        sink(text);
        return;
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void line(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    line(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

void line(Topic topic, std::string_view text)
{
    // Muting is checked before the capture, so a muted line does not reach a ThreadCapture either.
    if ((g_muted.load(std::memory_order_relaxed) & bitOf(topic)) == 0) {
        line(text);
    }
}

void line(Topic topic, const QString& text)
{
    if ((g_muted.load(std::memory_order_relaxed) & bitOf(topic)) == 0) {
        line(text);
    }
}

bool setMuted(Topic topic, bool muted)
{
    // Both calls return the mask as it was before the change, so reading the old state and setting
    // the new one is a single atomic step.
    const unsigned before = muted ? g_muted.fetch_or(bitOf(topic)) : g_muted.fetch_and(~bitOf(topic));
    return (before & bitOf(topic)) != 0;
}

Sink setSink(Sink sink)
{
    std::lock_guard lock(sinkMutex());
    Sink old = std::move(currentSink());
    currentSink() = std::move(sink);
    return old;
}

} // namespace Diagnostics
