// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <string_view>
#include <utility>

// Every diagnostic line of the program goes through here: one line, no prefix, to standard output.
// Tests install a sink to capture the lines and compare them exactly.
namespace Diagnostics {

void line(std::string_view text);
void line(const QString& text);
inline void line(const char* text)
{
    line(std::string_view(text));
}

// Where a line comes from, for a front end that keeps some lines to itself: the tool says in one
// line of its own why a save failed, where the storage prints a line for every file.
enum class Topic
{
    storage,
};
void line(Topic topic, std::string_view text);
void line(Topic topic, const QString& text);
inline void line(Topic topic, const char* text)
{
    line(topic, std::string_view(text));
}
// The lines of a muted topic are dropped, from every thread; no topic is muted unless a front end
// asks. Returns whether it was muted before.
bool setMuted(Topic topic, bool muted);

using Sink = std::function<void(std::string_view)>;
// Replaces the destination of the lines; an empty sink restores standard output. Returns the old one.
Sink setSink(Sink sink);

// While one lives, the lines this thread prints are collected into it instead of going out; the
// collector decides later what to print and in which order (readers running on several threads
// at once keep their lines apart this way). An inner collector takes the lines while it lives.
class ThreadCapture
{
public:
    ThreadCapture();
    ~ThreadCapture();
    ThreadCapture(const ThreadCapture&) = delete;
    ThreadCapture& operator=(const ThreadCapture&) = delete;

    const QList<QString>& lines() const { return m_lines; }
    QList<QString> take() { return std::exchange(m_lines, {}); }

private:
    friend void line(std::string_view text);
    QList<QString> m_lines;
    ThreadCapture* m_previous = nullptr;
};

} // namespace Diagnostics
