#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace Dravik::VelantoConnect {

/// A lock that its waiters get in the order in which they asked for it. A plain mutex lets a thread that
/// comes along take it before those that have waited, so under load some wait many turns while others wait
/// none.
class Turns
{
public:
    void lock()
    {
        std::unique_lock guard(m_mutex);
        const std::uint64_t ticket = m_next++;
        m_changed.wait(guard, [&] { return m_serving == ticket; });
    }
    void unlock()
    {
        {
            const std::scoped_lock guard(m_mutex);
            ++m_serving;
        }
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::uint64_t m_next = 0;
    std::uint64_t m_serving = 0;
};

} // namespace Dravik::VelantoConnect
