#include "localserver/http/LocalServer.h"

#include "localserver/Refusal.h"
#include "localserver/api/UserApi.h"
#include "localserver/http/ConnectionGate.h"
#include "localserver/http/Limits.h"
#include "localserver/http/Routes.h"

#include <iostream>

namespace Dravik::VelantoConnect {

namespace {

/// Set while a worker answers a request whose connection must end with it.
thread_local bool t_isLastOnConnection = false;

enum HttpStatus {
    BadRequest = 400,
    NotFound = 404,
    LengthRequired = 411,
    PayloadTooLarge = 413,
    InternalError = 500
};

/// The size limit is checked against the declared length, which says nothing of a chunked or packed body.
/// It is checked before the body is read, so that nobody holds more than the route can need.
httplib::Server::HandlerResponse RefuseUnfitBody(const BodyLimits& limits, const httplib::Request& request,
                                                 httplib::Response& response)
{
    const bool isMeasured = request.has_header("Content-Length") || request.method == "GET";
    if (!isMeasured || request.has_header("Transfer-Encoding") || request.has_header("Content-Encoding"))
        response.status = LengthRequired;
    else if (request.get_header_value<std::uint64_t>("Content-Length")
             > static_cast<std::uint64_t>(limits.Of(request.path)))
        response.status = PayloadTooLarge;
    else
        return httplib::Server::HandlerResponse::Unhandled;
    // The body that is left unread ends the connection.
    response.set_header("Connection", "close");
    t_isLastOnConnection = true;
    return httplib::Server::HandlerResponse::Handled;
}

void ExplainStatus(const httplib::Request&, httplib::Response& response)
{
    const auto explain = [&](Refusal::Reason reason, const QString& message) {
        SetJson(response, DataServerResponse{{reason, message}});
    };
    switch (response.status) {
    case NotFound:
        return explain(Refusal::NotFound, "There is no such endpoint.");
    case PayloadTooLarge:
        return explain(Refusal::TooLarge, "The request is too large.");
    case InternalError:
        return explain(Refusal::Internal, "The server could not complete the request.");
    default:
        return explain(Refusal::Malformed, "The request could not be read.");
    }
}

void AnswerException(const httplib::Request& request, httplib::Response& response,
                     std::exception_ptr exception)
{
    try {
        std::rethrow_exception(exception);
    } catch (const Refusal& refusal) {
        // The application reads the error record only from an answer with a success status.
        response.status = std::max(response.status, 200);
        SetJson(response, DataServerResponse{refusal.ToError()});
    } catch (const JsonError&) {
        response.status = BadRequest;
    } catch (const std::exception& error) {
        std::cerr << request.path << ": " << error.what() << std::endl;
        response.status = InternalError;
    }
}

/// Waits for requests in a `ConnectionGate` and answers each on one of its workers.
class GuardedServer : public httplib::Server
{
public:
    explicit GuardedServer(const BodyLimits& limits)
        : m_gate([this](Connection::Stream& stream) { return AnswerOne(stream); },
                 [&limits](std::string_view path) { return limits.IsStreamed(path); })
    {
        // Its one thread only hands each new connection to the gate.
        new_task_queue = [] { return new httplib::ThreadPool(1); };
    }

private:
    bool process_and_close_socket(socket_t socket) override
    {
        m_gate.Admit(socket);
        return true;
    }

    bool AnswerOne(Connection::Stream& stream)
    {
        bool isClosed = false;
        t_isLastOnConnection = false;
        return process_request(stream, false, isClosed, nullptr) && !isClosed && !t_isLastOnConnection;
    }

    ConnectionGate m_gate;
};

void Configure(httplib::Server& server, const BodyLimits& limits)
{
    // What the answers announce; the gate keeps to the same.
    server.set_keep_alive_timeout(std::chrono::seconds(Limits::KeepAliveTime).count());
    server.set_keep_alive_max_count(1000);
    server.set_payload_max_length(MaxRequestBytes);
    server.set_pre_routing_handler([&limits](const httplib::Request& request, httplib::Response& response) {
        return RefuseUnfitBody(limits, request, response);
    });
    server.set_error_handler(&ExplainStatus);
    server.set_exception_handler(&AnswerException);
    // The library's default would let a second server share the port unnoticed.
    server.set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
}

int Bind(httplib::Server& server, const ListenOptions& options)
{
    const std::string host = options.Host.toStdString();
    if (options.Port == 0)
        return server.bind_to_any_port(host);
    return server.bind_to_port(host, options.Port) ? options.Port : -1;
}

} // namespace

void ServeHttp(Database& database, const DeploymentSecrets& secrets, const ListenOptions& options,
               const std::function<void(int)>& onListening)
{
    Accounts accounts(database, secrets);
    BodyLimits limits;
    SignInThrottle throttle;
    OutsideCalls outside;
    GuardedServer server(limits);
    Configure(server, limits);
    const Backend backend{database, accounts, options, limits, throttle, outside};
    AddAccountRoutes(server, backend);
    AddDataRoutes(server, backend);

    const int port = Bind(server, options);
    if (port < 0)
        throw std::runtime_error(
            QString("Cannot listen on %1, port %2.").arg(options.Host).arg(options.Port).toStdString());
    onListening(port);
    server.listen_after_bind();
}

} // namespace Dravik::VelantoConnect
