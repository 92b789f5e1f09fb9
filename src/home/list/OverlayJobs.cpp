/*
 * Keeps handles to the screen's running jobs so that none outlives it.
 */
#include "home/list/OverlayJobs.h"

#include "ui/progress/DProgress.h"

namespace Dravik::VelantoConnect {

OverlayJobs::~OverlayJobs()
{
    for (const TaskHandle& job : m_jobs) {
        if (job.IsRunning()) {
            // A stopped job cannot reach its own DProgress::End, so the overlay is ended for it.
            job.Stop();
            DProgress::End();
        }
    }
}

void OverlayJobs::Run(Task<> job)
{
    // Finished handles are dropped first, so the list does not grow.
    std::erase_if(m_jobs, [](const TaskHandle& earlier) { return !earlier.IsRunning(); });
    m_jobs.push_back(DProgress::Run(std::move(job)));
}

} // namespace Dravik::VelantoConnect
