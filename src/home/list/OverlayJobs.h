#pragma once

#include "platform/loop/TaskOwner.h"

#include <vector>

namespace Dravik::VelantoConnect {

/// The home screen's actions. They run on the progress overlay, so that its cancel button stops them, and
/// they end with the screen, so they may use its objects freely.
class OverlayJobs
{
public:
    OverlayJobs() = default;
    Q_DISABLE_COPY_MOVE(OverlayJobs)
    ~OverlayJobs();

    void Run(Task<> job);

private:
    std::vector<TaskHandle> m_jobs;
};

} // namespace Dravik::VelantoConnect
