#include "localserver/http/PostedForm.h"
#include "localserver/http/Routes.h"

namespace Dravik::VelantoConnect {

namespace {

using httplib::ContentReader;
using httplib::Request;
using httplib::Response;

/// This program is the data server too.
QString DataServerAddress(const Backend& backend, const Request& request)
{
    if (!backend.Options.PublicAddress.isEmpty())
        return backend.Options.PublicAddress;
    return "http://" + QString::fromStdString(request.get_header_value("Host"));
}

template <typename T>
void SetJsonOrRefusal(Response& response, const std::optional<T>& record)
{
    if (record)
        SetJson(response, *record);
    else
        response.set_content(AccountRefusal, "text/plain");
}

} // namespace

void AddAccountRoutes(httplib::Server& server, const Backend& backend)
{
    server.Get(AccountPath::ConnectionTest,
               [](const Request&, Response& response) { response.set_content("OK", "text/plain"); });

    server.Get(AccountPath::Version, [](const Request&, Response& response) {
        response.set_content(R"({"Windows":1,"MacOSX":1,"Linux":1})", "application/json");
    });

    server.Post(AccountPath::Login,
                [&](const Request& request, Response& response, const ContentReader& body) {
                    const PostedForm form(request, body);
                    auto login = backend.Store.InTransaction(
                        [&] { return backend.Users.SignIn(form.Text("mail"), form.Text("pass")); });
                    if (login)
                        login->DataServer = DataServerAddress(backend, request);
                    SetJsonOrRefusal(response, login);
                });

    server.Post(AccountPath::DataServer, [&](const Request& request, Response& response) {
        SetJson(response, GetDataServerResponse{.DataServer = DataServerAddress(backend, request)});
    });

    server.Post(
        AccountPath::User, [&](const Request& request, Response& response, const ContentReader& body) {
            const int id = PostedForm(request, body).Int("userid");
            SetJsonOrRefusal(response, backend.Store.InTransaction([&] { return backend.Users.Find(id); }));
        });
}

} // namespace Dravik::VelantoConnect
