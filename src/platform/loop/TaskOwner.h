#pragma once

#include "platform/loop/Event.h"
#include "platform/loop/Task.h"
#include "platform/loop/Waits.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace Dravik::VelantoConnect {

/// Refers to one started task. Dropping the handle does not stop the task.
class TaskHandle
{
public:
    TaskHandle() = default;

    bool IsRunning() const;
    void Stop() const;

private:
    friend class TaskOwner;
    std::weak_ptr<Detail::TaskChain> m_chain;
};

/// Keeps tasks alive. Stopping or destroying it destroys them with all that they await, which aborts their
/// requests. A task that stops itself goes on to its next `co_await` or its end, and no further.
///
/// Declare it as the last member, so that its tasks go before what they use. As a local variable of a
/// task it runs children in parallel: start them, then `co_await owner.WhenIdle()`.
class TaskOwner
{
public:
    TaskOwner() = default;
    TaskOwner(const TaskOwner&) = delete;
    TaskOwner& operator=(const TaskOwner&) = delete;
    ~TaskOwner();

    /// Runs the task now, up to its first wait.
    TaskHandle Run(Task<> task);

    template <typename T>
    TaskHandle Run(Task<T> task)
    {
        return Run(std::move(task), [](const T&) {});
    }

    /// Runs the task and hands its result to `then`, unless it is stopped first.
    template <typename T, typename Callback>
    TaskHandle Run(Task<T> task, Callback then)
    {
        return Run(Then(std::move(task), std::move(then)));
    }

    /// Runs `action` after `seconds`.
    TaskHandle RunAfter(double seconds, Action action);

    void StopAll();
    int RunningCount() const;
    bool IsIdle() const { return RunningCount() == 0; }
    Wait WhenIdle() const;

    /// Raised when an exception has ended one of the tasks. It has been logged already.
    Event<> OnFailed;

private:
    template <typename T, typename Callback>
    static Task<> Then(Task<T> task, Callback then)
    {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            then();
        } else {
            then(co_await task);
        }
    }

    Task<> Supervise(Task<> task);

    std::vector<std::shared_ptr<Detail::TaskChain>> m_chains;
};

} // namespace Dravik::VelantoConnect
