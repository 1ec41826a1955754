// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// One background thread running jobs one after the other, in the order they were posted. The
// thread starts with the first job. Whoever waits with waitIdle() sees everything the finished
// jobs wrote (the queue's mutex orders them).
class SerialWorker
{
public:
    SerialWorker() = default;
    // Runs what is queued, then stops the thread.
    ~SerialWorker();
    SerialWorker(const SerialWorker&) = delete;
    SerialWorker& operator=(const SerialWorker&) = delete;

    void post(std::function<void()> job);
    // Returns once no job is queued or running.
    void waitIdle();
    bool isIdle() const;

private:
    void run();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::function<void()>> m_jobs;
    bool m_running = false;
    bool m_stopping = false;
    std::thread m_thread;
};
