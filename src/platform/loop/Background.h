#pragma once

#include "platform/loop/Task.h"
#include "platform/loop/Waits.h"

#include <QThreadPool>

#include <future>

namespace Dravik::VelantoConnect {

/// Runs `work` on a pool thread and gives its result, or throws what it threw. Stopping the task does not
/// stop the work, so `work` must own all that it uses.
template <typename Work>
Task<std::invoke_result_t<Work>> InBackground(Work work)
{
    const auto job = std::make_shared<std::packaged_task<std::invoke_result_t<Work>()>>(std::move(work));
    auto result = job->get_future();
    QThreadPool::globalInstance()->start([job] { (*job)(); });
    co_await WaitUntil(
        [&result] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    co_return result.get();
}

} // namespace Dravik::VelantoConnect
