// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "format/Diagnostics.h"

#include <QString>
#include <cstdio>
#include <mutex>

namespace {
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
} // namespace

namespace Diagnostics {

void line(std::string_view text)
{
    // The background save prints too: one lock keeps lines whole.
    std::lock_guard lock(sinkMutex());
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

Sink setSink(Sink sink)
{
    std::lock_guard lock(sinkMutex());
    Sink old = std::move(currentSink());
    currentSink() = std::move(sink);
    return old;
}

} // namespace Diagnostics
