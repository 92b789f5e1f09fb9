#pragma once

#include "platform/loop/TaskChain.h"

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace Dravik::VelantoConnect {

namespace Detail {

struct PromiseBase
{
    struct ReturnToCaller : std::suspend_always
    {
        template <typename Promise>
        void await_suspend(std::coroutine_handle<Promise> self) const noexcept
        {
            self.promise().Chain->ContinueWith(self.promise().Caller);
        }
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { Exception = std::current_exception(); }

    TaskChain* Chain = nullptr;
    std::coroutine_handle<> Caller;
    std::exception_ptr Exception;
};

template <typename T>
struct PromiseResult : PromiseBase
{
    void return_value(T value) { Value.emplace(std::move(value)); }
    T Take() { return std::move(*Value); }

    std::optional<T> Value;
};

template <>
struct PromiseResult<void> : PromiseBase
{
    void return_void() const {}
    void Take() const {}
};

} // namespace Detail

/// A piece of long work on the UI thread. It does nothing until another task awaits it or a `TaskOwner`
/// runs it; what else it can await is in Waits.h.
///
/// A coroutine outlives the call that made it. So it takes its arguments by value, and a capturing lambda
/// is never itself a coroutine.
template <typename T = void>
class [[nodiscard]] Task
{
public:
    struct promise_type : Detail::PromiseResult<T>
    {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept
        : m_frame(std::exchange(other.m_frame, {}))
    {}
    Task& operator=(Task&& other) noexcept
    {
        std::swap(m_frame, other.m_frame);
        return *this;
    }
    ~Task()
    {
        if (m_frame)
            m_frame.destroy();
    }

    bool await_ready() const noexcept { return false; }

    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> caller) noexcept
    {
        m_frame.promise().Chain = caller.promise().Chain;
        m_frame.promise().Caller = caller;
        m_frame.promise().Chain->ContinueWith(m_frame);
    }

    T await_resume()
    {
        if (m_frame.promise().Exception)
            std::rethrow_exception(m_frame.promise().Exception);
        return m_frame.promise().Take();
    }

private:
    friend class TaskOwner;

    explicit Task(std::coroutine_handle<promise_type> frame)
        : m_frame(frame)
    {}

    std::coroutine_handle<promise_type> m_frame;
};

} // namespace Dravik::VelantoConnect
