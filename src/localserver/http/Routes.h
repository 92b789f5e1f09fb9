#pragma once

#include "localserver/api/AnswerBudget.h"
#include "localserver/api/AnswerText.h"
#include "localserver/http/LocalServer.h"
#include "localserver/store/Accounts.h"

#include "localserver/http/OutsideCalls.h"
#include "localserver/http/SignInThrottle.h"

#include <httplib.h>

#include <functional>
#include <map>

namespace Dravik::VelantoConnect {

/// The largest body that each route takes, checked against the declared length before anything is read.
class BodyLimits
{
public:
    /// What a few numbers and a name need.
    static constexpr long long Few = 64 << 10;
    /// What a list of ids or a media box needs.
    static constexpr long long List = 4 << 20;

    /// `isStreamed` for a route that writes its body out as it arrives rather than holding it.
    void Set(const std::string& path, long long bytes, bool isStreamed = false)
    {
        m_routes[path] = {bytes, isStreamed};
    }
    /// `Few` for a path without a route.
    long long Of(std::string_view path) const
    {
        const auto route = m_routes.find(path);
        return route == m_routes.end() ? Few : route->second.first;
    }
    bool IsStreamed(std::string_view path) const
    {
        const auto route = m_routes.find(path);
        return route != m_routes.end() && route->second.second;
    }

private:
    std::map<std::string, std::pair<long long, bool>, std::less<>> m_routes;
};

/// What the routes work on. It outlives the server.
struct Backend
{
    Database& Store;
    Accounts& Users;
    const ListenOptions& Options;
    BodyLimits& Bodies;
    SignInThrottle& Throttle;
    OutsideCalls& Outside;
    AnswerBudget& Answers;
};

/// Work that fills an answer as a route does, given whether the client who asked has gone.
using LaterWork = std::function<void(httplib::Response&, const std::function<bool()>& hasAskerGone)>;

/// Gives the answer to the request that is being answered on a thread of its own, once `work` has filled it,
/// so that work that waits on someone else holds no worker meanwhile. A `Refusal` that it throws is answered
/// as any route's is. The connection closes after the answer.
void AnswerLater(const httplib::Request& request, LaterWork work);

void AddAccountRoutes(httplib::Server& server, const Backend& backend);
void AddDataRoutes(httplib::Server& server, const Backend& backend);

/// Sets the answer's content. A large text is sent from where it lies, without a copy, and the request's
/// share of the answers' budget is held until it has been sent.
void SetJsonText(httplib::Response& response, QByteArray text);
/// The same for a text in pieces, which go out from where they lie.
void SetJson(httplib::Response& response, AnswerText text);

template <typename T>
void SetJson(httplib::Response& response, const T& record)
{
    SetJsonText(response, Json::ToText(record, JsonStyle::Compact));
}

} // namespace Dravik::VelantoConnect
