#pragma once

#include "localserver/Refusal.h"

#include <QtGlobal>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace Dravik::VelantoConnect {

/// The memory that all answers being built or sent at once may take together. An answer is measured before
/// it is built (`RequireAnswerFits`), and its request holds a share of that size until the answer has been
/// sent, so that many large answers at once wait for each other rather than exhaust the server's memory.
class AnswerBudget
{
public:
    explicit AnswerBudget(qint64 bytes)
        : m_bytes(bytes)
    {}

    qint64 Bytes() const { return m_bytes; }

    /// Thrown by `RequireAnswerFits` when the budget has no room for an answer at the moment; uncaught, it is
    /// answered as the server being busy.
    class NoRoom : public Refusal
    {
    public:
        explicit NoRoom(qint64 bytes);
        /// What the answer needs.
        qint64 Bytes() const { return m_bytes; }

    private:
        qint64 m_bytes;
    };

    /// What one request holds of the budget, from its answer's measuring until the answer has been sent.
    class Share : public std::enable_shared_from_this<Share>
    {
    public:
        explicit Share(AnswerBudget& budget)
            : m_budget(budget)
        {}
        ~Share();
        Share(const Share&) = delete;
        Share& operator=(const Share&) = delete;

        /// Holds `bytes` in all, when there is room; gives whether there was.
        bool GrowTo(qint64 bytes);
        AnswerBudget& Budget() const { return m_budget; }

    private:
        AnswerBudget& m_budget;
        qint64 m_held = 0;
    };

    /// Makes a share the one that `RequireAnswerFits` grows on this thread, for as long as it lives.
    class Scope
    {
    public:
        explicit Scope(const std::shared_ptr<Share>& share);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        std::shared_ptr<Share> m_outer;
    };

    /// The share of the request that this thread answers, if any.
    static std::shared_ptr<Share> Current();

    /// Waits until `bytes` fit beside what is held, for a short while and only while few others wait, so that
    /// waiting requests keep most workers free; gives whether they fit by then.
    bool WaitForRoom(qint64 bytes);

private:
    const qint64 m_bytes;
    std::mutex m_mutex;
    std::condition_variable m_released;
    qint64 m_held = 0;
    int m_waiting = 0;
};

} // namespace Dravik::VelantoConnect
