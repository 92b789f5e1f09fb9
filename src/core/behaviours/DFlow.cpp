/*
 * Starts waiting jobs in batches from one coroutine, which the first Add launches and later ones
 * merely feed.
 */
#include "core/behaviours/DFlow.h"

namespace Dravik::VelantoConnect {

void DFlow::Add(Task<> job, bool prioritize)
{
    // An initializer list would copy the task instead of moving it.
    std::vector<Task<>> jobs;
    jobs.push_back(std::move(job));
    Add(std::move(jobs), prioritize);
}

void DFlow::Add(std::vector<Task<>> jobs, bool prioritize)
{
    m_waiting.insert(prioritize ? m_waiting.begin() : m_waiting.end(), std::move_iterator(jobs.begin()),
                     std::move_iterator(jobs.end()));
    if (!std::exchange(m_isRunning, true))
        Tasks().Run(RunBatches());
}

void DFlow::CancelAll()
{
    if (DFlow* flow = Instance()) {
        flow->Tasks().StopAll();
        flow->m_waiting.clear();
        // A stopped run does not reach its own last line, so the flag is lowered here.
        flow->m_isRunning = false;
    }
}

Task<> DFlow::RunBatches()
{
    TaskOwner batch;
    while (!m_waiting.empty()) {
        // With a limit of 3, seven waiting jobs run as 3, 3 and 1.
        for (int started = 0; started < MaxParallelProcess && !m_waiting.empty(); ++started) {
            Task<> job = std::move(m_waiting.front());
            m_waiting.pop_front();
            batch.Run(std::move(job));
        }
        co_await EndOfFrame();
        co_await batch.WhenIdle();
    }
    m_isRunning = false;
}

} // namespace Dravik::VelantoConnect
