/*
 * Registers the routes for signing in, finding the data server and looking up a user. The handlers
 * keep a reference to `backend`, which must therefore outlive the server. Sign-in passes the
 * throttle before the password is checked, and its outcome is reported back to the throttle.
 */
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

// A refusal is plain text with no error status set, so clients must tell it from a record by its
// content.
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
                    const QString mail = form.Text("mail");
                    // A closed door is answered as a wrong password; it costs no hashing, and does not
                    // count as a failure, so that waiting it out is enough.
                    if (backend.Throttle.IsLocked(mail, request.remote_addr))
                        return SetJsonOrRefusal(response, std::optional<LoginResponse>());
                    // An empty result counts as a failure for both the mail and the sender's
                    // address; a success is reported for the mail alone.
                    auto login = backend.Users.SignIn(mail, form.Text("pass"));
                    if (login) {
                        backend.Throttle.Succeeded(mail);
                        // Filled in here because the address can depend on the request, which
                        // `SignIn` is not given.
                        login->DataServer = DataServerAddress(backend, request);
                    } else {
                        backend.Throttle.Failed(mail, request.remote_addr);
                    }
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

    // The limit is set by path, so a new route that takes a small form has to be added to this
    // list.
    for (const char* path : {AccountPath::Login, AccountPath::DataServer, AccountPath::User})
        backend.Bodies.Set(path, BodyLimits::Few);
}

} // namespace Dravik::VelantoConnect
