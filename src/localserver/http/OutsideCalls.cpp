/*
 * Counts a call in when a Turn is constructed and out when it is destroyed. One mutex guards the
 * total and the count for each user, so both are checked and changed together. A refused
 * constructor throws before it adds to either, and as no destructor runs for it, nothing is taken
 * off later.
 */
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
    // A user's first call is never refused: calls hold no worker, so however many others wait on their
    // services, the server has room for it.
    const bool isFull = own > 0 && calls.m_underWay >= Limits::OutsideCallsAtOnce;
    if (own >= Limits::OutsideCallsPerUser || isFull) {
        // Copied because own refers into the map, and the message still needs the number after an
        // erase.
        const int held = own;
        if (own == 0)
            calls.m_byUser.erase(userId);
        throw Refusal(Refusal::Busy, held >= Limits::OutsideCallsPerUser
                                         ? QString("You have %1 map-service requests under way already; try "
                                                   "again once they have been answered.")
                                               .arg(held)
                                         : QString("The server is waiting for %1 map-service requests "
                                                   "already; try again once yours has been answered.")
                                               .arg(calls.m_underWay));
    }
    ++own;
    ++calls.m_underWay;
}

OutsideCalls::Turn::~Turn()
{
    const std::scoped_lock lock(m_calls.m_mutex);
    // The entry goes with the user's last call, so the map does not grow with everyone who ever
    // made one.
    if (--m_calls.m_byUser[m_userId] <= 0)
        m_calls.m_byUser.erase(m_userId);
    --m_calls.m_underWay;
}

} // namespace Dravik::VelantoConnect
