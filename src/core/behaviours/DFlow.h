#pragma once

#include "platform/loop/Behaviour.h"
#include "platform/loop/SingletonBase.h"

#include <deque>

namespace Dravik::VelantoConnect {

/// A queue of long jobs that runs them in batches. A batch starts when all of the one before has ended.
/// The jobs end with the queue.
class DFlow : public Behaviour, public Single::SingletonBase<DFlow>
{
public:
    using Behaviour::Behaviour;

    int MaxParallelProcess = 3;

    /// Prioritised jobs go, in their own order, before those that are waiting.
    void Add(Task<> job, bool prioritize = false);
    void Add(std::vector<Task<>> jobs, bool prioritize = false);

    static void CancelAll();

private:
    Task<> RunBatches();

    std::deque<Task<>> m_waiting;
    bool m_isRunning = false;
};

} // namespace Dravik::VelantoConnect
