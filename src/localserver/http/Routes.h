#pragma once

#include "localserver/http/LocalServer.h"
#include "localserver/store/Accounts.h"

#include <httplib.h>

namespace Dravik::VelantoConnect {

/// What the routes work on. It outlives the server.
struct Backend
{
    Database& Store;
    Accounts& Users;
    const ListenOptions& Options;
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
