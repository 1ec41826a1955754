// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/SerialWorker.h"

// Passes jobs from the posting threads to one thread through m_jobs, with m_mutex guarding the
// queue and both flags. post() wakes run() through m_wake, and run() signals m_idle when a job
// ends with the queue empty. The destructor sets m_stopping and joins.
SerialWorker::~SerialWorker()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void SerialWorker::post(std::function<void()> job)
{
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
        if (!m_thread.joinable()) {
            m_thread = std::thread([this] { run(); });
        }
    }
    m_wake.notify_one();
}

void SerialWorker::waitIdle()
{
    std::unique_lock lock(m_mutex);
    // m_running covers the job already taken off the queue. Called from inside a job, this would
    // wait for itself forever.
    m_idle.wait(lock, [this] { return m_jobs.empty() && !m_running; });
}

bool SerialWorker::isIdle() const
{
    std::lock_guard lock(m_mutex);
    return m_jobs.empty() && !m_running;
}

void SerialWorker::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        if (m_jobs.empty()) {
            return; // stopping, nothing left
        }
        std::function<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_running = true;
        // Unlocked while the job runs, so the job itself and other threads can post().
        lock.unlock();
        job();
        lock.lock();
        m_running = false;
        if (m_jobs.empty()) {
            m_idle.notify_all();
        }
    }
}
