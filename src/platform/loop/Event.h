#pragma once

#include "platform/system/Guarded.h"

#include <QObject>
#include <QPointer>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace Dravik::VelantoConnect {

/// A callback without arguments. It may be empty: call it through `Invoke`.
using Action = std::function<void()>;

/// Calls a callback if there is one. It is copied first, so it may replace or destroy its holder.
template <typename... Parameters, typename... Arguments>
void Invoke(std::function<void(Parameters...)> callback, Arguments&&... arguments)
{
    if (callback)
        callback(std::forward<Arguments>(arguments)...);
}

/// A synchronous event. Handlers run by ascending `order`, and in attach order within one order.
///
/// A handler attached during a call first runs in the next one; a handler detached during a call does not
/// run any more. A handler may destroy the event. One that throws is logged, and the others still run.
template <typename... Args>
class Event
{
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    /// The subscription ends when `owner` is destroyed.
    void Attach(const QObject* owner, Handler handler, int order = 0)
    {
        // Sweeping only when the list has to grow keeps attaching many handlers linear.
        if (m_subscriptions.size() == m_subscriptions.capacity())
            DropEnded();
        const auto place = std::ranges::upper_bound(m_subscriptions, order, {},
                                                    [](const auto& entry) { return entry->Order; });
        m_subscriptions.insert(place, std::make_shared<Subscription>(owner, std::move(handler), order));
    }

    template <typename Owner, typename Class, typename... Parameters>
    void Attach(Owner* owner, void (Class::*method)(Parameters...), int order = 0)
    {
        Attach(owner, [owner, method](Args... args) { (owner->*method)(args...); }, order);
    }

    /// Ends every subscription of `owner`.
    void Detach(const QObject* owner)
    {
        for (const auto& subscription : m_subscriptions) {
            if (subscription->Owner == owner)
                subscription->Owner = nullptr;
        }
        DropEnded();
    }

    void Clear()
    {
        for (const auto& subscription : std::exchange(m_subscriptions, {}))
            subscription->Owner = nullptr;
    }

    bool HasHandlers() const
    {
        return std::ranges::any_of(m_subscriptions, [](const auto& entry) { return !entry->Owner.isNull(); });
    }

    void Raise(Args... args)
    {
        DropEnded();
        const auto snapshot = m_subscriptions;
        for (const auto& subscription : snapshot) {
            if (subscription->Owner)
                Guarded([&] { subscription->Call(args...); });
        }
    }

private:
    struct Subscription
    {
        QPointer<const QObject> Owner;
        Handler Call;
        int Order;
    };

    void DropEnded()
    {
        std::erase_if(m_subscriptions, [](const auto& entry) { return entry->Owner.isNull(); });
    }

    std::vector<std::shared_ptr<Subscription>> m_subscriptions;
};

} // namespace Dravik::VelantoConnect
