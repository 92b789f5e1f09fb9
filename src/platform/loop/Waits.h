#pragma once

#include "platform/loop/Task.h"

#include <functional>
#include <memory>
#include <optional>

namespace Dravik::VelantoConnect {

/// A pause of a task, looked at once in each frame.
class [[nodiscard]] Wait
{
public:
    explicit Wait(std::function<bool()> isOver, Detail::FramePhase phase = Detail::FramePhase::Update)
        : m_isOver(std::move(isOver))
        , m_phase(phase)
    {}

    bool await_ready() const { return m_phase == Detail::FramePhase::Update && m_isOver(); }

    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> frame)
    {
        frame.promise().Chain->Suspend(frame, m_phase, std::move(m_isOver));
    }

    void await_resume() const noexcept {}

private:
    std::function<bool()> m_isOver;
    Detail::FramePhase m_phase;
};

Wait NextFrame();
Wait EndOfFrame();
/// Lasts at least until the next frame. The clock is never scaled, so this is also the real-time wait.
Wait WaitSeconds(double seconds);
/// Does not pause when the condition already holds.
Wait WaitUntil(std::function<bool()> condition);
/// Pauses until the next frame only when this one has run out of time. For the body of a long loop.
Wait YieldIfBusy();

/// A result that a callback will deliver, for a task to await. Copies share the result.
///
///     Deferred<bool> answer;
///     Ask([answer](bool yes) { answer.Resolve(yes); });
///     const bool yes = co_await answer.Result();
template <typename T>
class Deferred
{
public:
    /// Only the first call counts.
    void Resolve(T value) const
    {
        if (!IsResolved())
            m_value->emplace(std::move(value));
    }

    bool IsResolved() const { return m_value->has_value(); }
    Task<T> Result() const { return Await(m_value); }

private:
    static Task<T> Await(std::shared_ptr<std::optional<T>> value)
    {
        co_await WaitUntil([&value] { return value->has_value(); });
        co_return **value;
    }

    std::shared_ptr<std::optional<T>> m_value = std::make_shared<std::optional<T>>();
};

} // namespace Dravik::VelantoConnect
