#include "localserver/api/AnswerBudget.h"

namespace Dravik::VelantoConnect {

namespace {

/// How long a request waits for room at most, and how many wait at once; the others are refused at once.
constexpr auto RoomWaitTime = std::chrono::seconds(5);
constexpr int WaitingAtOnce = 4;

thread_local std::shared_ptr<AnswerBudget::Share> t_current;

} // namespace

AnswerBudget::NoRoom::NoRoom(qint64 bytes)
    : Refusal(Refusal::Busy, "The server is busy with other large answers; try again in a moment.")
    , m_bytes(bytes)
{}

AnswerBudget::Share::~Share()
{
    if (m_held == 0)
        return;
    {
        const std::scoped_lock lock(m_budget.m_mutex);
        m_budget.m_held -= m_held;
    }
    m_budget.m_released.notify_all();
}

bool AnswerBudget::Share::GrowTo(qint64 bytes)
{
    const std::scoped_lock lock(m_budget.m_mutex);
    if (bytes <= m_held)
        return true;
    if (m_budget.m_held - m_held + bytes > m_budget.m_bytes)
        return false;
    m_budget.m_held += bytes - m_held;
    m_held = bytes;
    return true;
}

AnswerBudget::Scope::Scope(const std::shared_ptr<Share>& share)
    : m_outer(std::exchange(t_current, share))
{}

AnswerBudget::Scope::~Scope()
{
    t_current = std::move(m_outer);
}

std::shared_ptr<AnswerBudget::Share> AnswerBudget::Current()
{
    return t_current;
}

bool AnswerBudget::WaitForRoom(qint64 bytes)
{
    std::unique_lock lock(m_mutex);
    if (bytes > m_bytes || m_waiting >= WaitingAtOnce)
        return false;
    ++m_waiting;
    const bool fits = m_released.wait_for(lock, RoomWaitTime, [&] { return m_held + bytes <= m_bytes; });
    --m_waiting;
    return fits;
}

} // namespace Dravik::VelantoConnect
