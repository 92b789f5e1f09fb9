#pragma once

#include <coroutine>
#include <functional>
#include <memory>

namespace Dravik::VelantoConnect::Detail {

enum class FramePhase { Update, EndOfFrame };

/// A running task together with the children it is awaiting. Every resumption passes through here, which
/// is what lets a chain be stopped at any moment, also from inside.
class TaskChain : public std::enable_shared_from_this<TaskChain>
{
public:
    /// Takes over the outermost coroutine and runs it up to its first wait.
    void Start(std::coroutine_handle<> root);
    /// Destroys the coroutines: at once, or, when one of them is executing, as soon as it suspends.
    void Stop();
    bool IsRunning() const { return m_root && !m_stopped; }

    void ContinueWith(std::coroutine_handle<> frame) { m_next = frame; }
    void Suspend(std::coroutine_handle<> frame, FramePhase phase, std::function<bool()> isOver);

    /// Resumes the chains whose waits are over, in the order in which they began to wait.
    static void ResumeDue(FramePhase phase);

private:
    void Resume(std::coroutine_handle<> frame);
    /// False while the wait goes on.
    bool ResumeIfDue();

    std::coroutine_handle<> m_root;
    std::coroutine_handle<> m_next;
    std::coroutine_handle<> m_waiting;
    std::function<bool()> m_isWaitOver;
    bool m_executing = false;
    bool m_stopped = false;
};

} // namespace Dravik::VelantoConnect::Detail
