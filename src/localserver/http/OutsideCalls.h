#pragma once

#include <map>
#include <mutex>

namespace Dravik::VelantoConnect {

/// Counts the calls to outside services, such as WFS, that are under way. Such a call waits for as long as
/// the service takes, up to its time-out, on a thread of its own: past a bound for each user, and past one
/// for all of them for a user who has a call under way already (localserver/http/Limits.h), a call is refused
/// at once.
class OutsideCalls
{
public:
    /// Held while one call is under way.
    class Turn
    {
    public:
        /// Throws a `Refusal` when the user has as many calls under way as may be, or has one and everyone
        /// together have.
        Turn(OutsideCalls& calls, int userId);
        ~Turn();
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;

    private:
        OutsideCalls& m_calls;
        int m_userId;
    };

private:
    std::mutex m_mutex;
    int m_underWay = 0;
    std::map<int, int> m_byUser;
};

} // namespace Dravik::VelantoConnect
