#include "platform/loop/TaskOwner.h"

namespace Dravik::VelantoConnect {

namespace {

Task<> Delay(double seconds)
{
    co_await WaitSeconds(seconds);
}

} // namespace

bool TaskHandle::IsRunning() const
{
    const auto chain = m_chain.lock();
    return chain && chain->IsRunning();
}

void TaskHandle::Stop() const
{
    if (const auto chain = m_chain.lock())
        chain->Stop();
}

TaskOwner::~TaskOwner()
{
    // The clean-up of a stopped task may start another.
    while (!m_chains.empty())
        StopAll();
}

TaskHandle TaskOwner::Run(Task<> task)
{
    if (m_chains.size() == m_chains.capacity())
        std::erase_if(m_chains, [](const auto& chain) { return !chain->IsRunning(); });

    const auto chain = m_chains.emplace_back(std::make_shared<Detail::TaskChain>());
    TaskHandle handle;
    handle.m_chain = chain;

    Task<> root = Supervise(std::move(task));
    root.m_frame.promise().Chain = chain.get();
    // The task may destroy this owner before its first wait, so nothing of it is touched from here on.
    chain->Start(std::exchange(root.m_frame, {}));
    return handle;
}

TaskHandle TaskOwner::RunAfter(double seconds, Action action)
{
    return Run(Delay(seconds), std::move(action));
}

void TaskOwner::StopAll()
{
    for (const auto& chain : std::exchange(m_chains, {}))
        chain->Stop();
}

int TaskOwner::RunningCount() const
{
    return static_cast<int>(std::ranges::count_if(m_chains, &Detail::TaskChain::IsRunning));
}

Wait TaskOwner::WhenIdle() const
{
    return WaitUntil([this] { return IsIdle(); });
}

Task<> TaskOwner::Supervise(Task<> task)
{
    try {
        co_await task;
    } catch (...) {
        LogCurrentException();
        OnFailed.Raise();
    }
}

} // namespace Dravik::VelantoConnect
