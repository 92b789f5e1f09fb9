#pragma once

#include "localserver/http/LocalServer.h"
#include "localserver/store/Accounts.h"

#include "localserver/http/OutsideCalls.h"
#include "localserver/http/SignInThrottle.h"

#include <httplib.h>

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
};

void AddAccountRoutes(httplib::Server& server, const Backend& backend);
void AddDataRoutes(httplib::Server& server, const Backend& backend);

template <typename T>
void SetJson(httplib::Response& response, const T& record)
{
    const QByteArray text = Json::ToText(record, JsonStyle::Compact);
    // Naming the character set also keeps the library from spending seconds on compressing a video.
    response.set_content(text.constData(), text.size(), "application/json; charset=utf-8");
}

} // namespace Dravik::VelantoConnect
