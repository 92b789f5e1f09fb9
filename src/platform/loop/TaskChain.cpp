#include "platform/loop/TaskChain.h"

#include "platform/system/Guarded.h"

#include <vector>

namespace Dravik::VelantoConnect {

namespace Detail {

namespace {

std::vector<std::weak_ptr<TaskChain>>& WaitingChains(FramePhase phase)
{
    static std::vector<std::weak_ptr<TaskChain>> inUpdate;
    static std::vector<std::weak_ptr<TaskChain>> atEndOfFrame;
    return phase == FramePhase::Update ? inUpdate : atEndOfFrame;
}

} // namespace

void TaskChain::Start(std::coroutine_handle<> root)
{
    m_root = root;
    Resume(root);
}

void TaskChain::Stop()
{
    m_stopped = true;
    if (m_executing)
        return;
    m_isWaitOver = {};
    // Each coroutine holds the child it awaits, so the outermost takes all the others with it.
    if (const auto root = std::exchange(m_root, {}))
        root.destroy();
}

void TaskChain::Suspend(std::coroutine_handle<> frame, FramePhase phase, std::function<bool()> isOver)
{
    m_waiting = frame;
    m_isWaitOver = std::move(isOver);
    WaitingChains(phase).push_back(weak_from_this());
}

void TaskChain::Resume(std::coroutine_handle<> frame)
{
    const auto keepAlive = shared_from_this();
    m_executing = true;
    for (m_next = frame; m_next && !m_stopped;)
        std::exchange(m_next, {}).resume();
    m_executing = false;
    if (m_stopped || m_root.done())
        Stop();
}

bool TaskChain::ResumeIfDue()
{
    bool isOver = false;
    m_executing = true;
    if (!Guarded([&] { isOver = m_isWaitOver(); }))
        m_stopped = true;
    m_executing = false;
    if (!isOver && !m_stopped)
        return false;

    m_isWaitOver = {};
    Resume(m_waiting);
    return true;
}

void TaskChain::ResumeDue(FramePhase phase)
{
    std::vector<std::weak_ptr<TaskChain>> stillWaiting;
    for (const auto& entry : std::exchange(WaitingChains(phase), {})) {
        const auto chain = entry.lock();
        if (chain && chain->IsRunning() && !chain->ResumeIfDue())
            stillWaiting.push_back(entry);
    }
    WaitingChains(phase).insert(WaitingChains(phase).begin(), stillWaiting.begin(), stillWaiting.end());
}

} // namespace Detail

} // namespace Dravik::VelantoConnect
