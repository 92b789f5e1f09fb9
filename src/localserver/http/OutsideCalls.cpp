#include "localserver/http/OutsideCalls.h"

#include "localserver/Refusal.h"
#include "localserver/http/Limits.h"

namespace Dravik::VelantoConnect {

OutsideCalls::Turn::Turn(OutsideCalls& calls, int userId)
    : m_calls(calls)
    , m_userId(userId)
{
    const std::scoped_lock lock(calls.m_mutex);
    int& own = calls.m_byUser[userId];
    if (own >= Limits::OutsideCallsPerUser || calls.m_underWay >= Limits::OutsideCallsAtOnce) {
        if (own == 0)
            calls.m_byUser.erase(userId);
        throw Refusal(Refusal::Busy, own >= Limits::OutsideCallsPerUser
                                         ? QString("You have %1 map-service requests under way already; try "
                                                   "again once they have been answered.")
                                               .arg(own)
                                         : QString("The server is waiting for %1 map-service requests "
                                                   "already; try again in a moment.")
                                               .arg(calls.m_underWay));
    }
    ++own;
    ++calls.m_underWay;
}

OutsideCalls::Turn::~Turn()
{
    const std::scoped_lock lock(m_calls.m_mutex);
    if (--m_calls.m_byUser[m_userId] <= 0)
        m_calls.m_byUser.erase(m_userId);
    --m_calls.m_underWay;
}

} // namespace Dravik::VelantoConnect
