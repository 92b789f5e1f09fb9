#include "localserver/http/LocalServer.h"

#include "localserver/Refusal.h"
#include "localserver/api/UserApi.h"
#include "localserver/http/ConnectionGate.h"
#include "localserver/http/Limits.h"
#include "localserver/http/Routes.h"

#include <malloc.h>

#include <iostream>

namespace Dravik::VelantoConnect {

namespace {

/// Heaps that the threads share. Fewer make 128 clients wait on the heaps' locks; each reserves address space
/// of its own, which a large save needs beside them.
constexpr int MallocArenas = 8;
/// From this size on, a block of memory is mapped on its own.
constexpr int LargeTextBytes = 1 << 20;
/// What a heap keeps free at its top before giving it back.
constexpr int KeptHeapTopBytes = 32 << 20;

/// Set while a worker answers a request whose connection must end with it.
thread_local bool t_isLastOnConnection = false;
/// What the worker answers through, while it answers.
thread_local Connection::Stream* t_stream = nullptr;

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

void AnswerException(const std::string& path, httplib::Response& response, std::exception_ptr exception)
{
    try {
        std::rethrow_exception(exception);
    } catch (const Refusal& refusal) {
        // The application reads the error record only from an answer with a success status.
        response.status = std::max(response.status, 200);
        SetJson(response, DataServerResponse{refusal.ToError()});
    } catch (const JsonMemoryError& error) {
        // Not the request's fault: the server ran out of memory reading it or what it asks for.
        std::cerr << path << ": " << error.what() << std::endl;
        response.status = InternalError;
    } catch (const JsonError&) {
        response.status = BadRequest;
    } catch (const std::exception& error) {
        std::cerr << path << ": " << error.what() << std::endl;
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

    /// The library's own queue of connections that wait to be accepted holds 5, and a client beyond those
    /// waits a second or more before it tries again; many clients at once would wait that long in turns.
    void WidenAcceptQueue() const { ::listen(svr_sock_, SOMAXCONN); }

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
        t_stream = &stream;
        const bool keepOpen = process_request(stream, false, isClosed, nullptr);
        t_stream = nullptr;
        return keepOpen && !isClosed && !t_isLastOnConnection;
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
    server.set_exception_handler(
        [](const httplib::Request& request, httplib::Response& response, std::exception_ptr exception) {
            AnswerException(request.path, response, std::move(exception));
        });
    // The library's default would let a second server share the port unnoticed.
    server.set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
}

/// Writes the status line, the headers and the content of a whole answer, for a connection that closes after
/// it; false when the client does not take it.
bool WriteWholeAnswer(httplib::Stream& stream, httplib::Response& response)
{
    const int status = response.status < 0 ? 200 : response.status;
    const bool isProvided = static_cast<bool>(response.content_provider_);
    const std::size_t length = isProvided ? response.content_length_ : response.body.size();
    const std::string head = "HTTP/1.1 " + std::to_string(status) + (status == 200 ? " OK" : " Error")
                             + "\r\nContent-Type: " + response.get_header_value("Content-Type")
                             + "\r\nContent-Length: " + std::to_string(length)
                             + "\r\nConnection: close\r\n\r\n";
    const auto write = [&stream](const char* data, std::size_t size) {
        return stream.write(data, size) == static_cast<ssize_t>(size);
    };
    if (!write(head.data(), head.size()))
        return false;
    if (!isProvided)
        return write(response.body.data(), response.body.size());
    httplib::DataSink sink;
    std::size_t offset = 0;
    bool isWritten = true;
    sink.write = [&](const char* data, std::size_t size) {
        isWritten = isWritten && write(data, size);
        offset += size;
        return isWritten;
    };
    sink.is_writable = [&] { return isWritten; };
    while (offset < length && isWritten) {
        if (!response.content_provider_(offset, length - offset, sink))
            return false;
    }
    response.content_provider_success_ = isWritten;
    return isWritten;
}

int Bind(GuardedServer& server, const ListenOptions& options)
{
    const std::string host = options.Host.toStdString();
    const int port = options.Port == 0 ? server.bind_to_any_port(host)
                                       : (server.bind_to_port(host, options.Port) ? options.Port : -1);
    if (port >= 0)
        server.WidenAcceptQueue();
    return port;
}

} // namespace

void AnswerLater(const httplib::Request& request, LaterWork work)
{
    t_isLastOnConnection = true;
    t_stream->AnswerLater([path = request.path, work = std::move(work)](Connection::Stream& stream) {
        httplib::Response response;
        try {
            work(response, [&stream] { return stream.HasHungUp(); });
        } catch (...) {
            AnswerException(path, response, std::current_exception());
        }
        if (response.body.empty() && !response.content_provider_ && response.status >= 400)
            ExplainStatus({}, response);
        WriteWholeAnswer(stream, response);
    });
}

namespace {

// Naming the character set also keeps the library from spending seconds on compressing a video.
constexpr auto JsonType = "application/json; charset=utf-8";
/// An answer up to this size is copied into the library's; a larger one goes out this much at a time.
constexpr qsizetype CopiedBytes = 1 << 20;

} // namespace

void SetJsonText(httplib::Response& response, QByteArray text)
{
    constexpr auto Type = JsonType;
    if (text.size() <= CopiedBytes) {
        response.set_content(text.constData(), text.size(), Type);
        return;
    }
    // The writer's room beyond the text would count against the server's address space while it is sent.
    text.squeeze();
    const auto held = std::make_shared<const QByteArray>(std::move(text));
    response.set_content_provider(
        held->size(), Type,
        [held](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            return sink.write(held->constData() + offset, std::min<std::size_t>(length, CopiedBytes));
        },
        [held, share = AnswerBudget::Current()](bool) {});
}

void SetJson(httplib::Response& response, AnswerText text)
{
    if (text.Size() <= CopiedBytes) {
        // Its pieces are copied once, straight into the library's text.
        response.set_content("", 0, JsonType);
        response.body = text.Joined();
        return;
    }
    const auto held = std::make_shared<const AnswerText>(std::move(text));
    response.set_content_provider(
        static_cast<std::size_t>(held->Size()), JsonType,
        [held](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            const auto [piece, at] = held->PieceAt(static_cast<qint64>(offset));
            const auto size = std::min(
                {length, static_cast<std::size_t>(piece.Size - at), static_cast<std::size_t>(CopiedBytes)});
            return sink.write(piece.Text.constData() + piece.From + at, size);
        },
        [held, share = AnswerBudget::Current()](bool) {});
}

void ServeHttp(Database& database, const DeploymentSecrets& secrets, const ListenOptions& options,
               const std::function<void(int)>& onListening)
{
    // Each thread would otherwise get a heap of its own, with 64 MiB of address space reserved for it, and
    // each keeps what it has freed: the server's memory would grow with its threads rather than with what
    // its answers take (`AnswerBudget`).
    mallopt(M_ARENA_MAX, MallocArenas);
    // Large texts, such as a form read or written again, are mapped each on its own and given back as soon
    // as they are freed. The allocator would otherwise raise this bound as such texts come and go, and keep
    // them in the heap of whichever thread freed them: eight and sixteen lists of scenes of another shape at
    // once took the server to 978 MiB, one at a time, and 525 MiB with this. A fixed bound also fixes when a
    // heap gives back its top, which is kept as high as the allocator would have raised it, since giving it
    // back after each request made one client's `get` a third slower.
    mallopt(M_MMAP_THRESHOLD, LargeTextBytes);
    mallopt(M_TRIM_THRESHOLD, KeptHeapTopBytes);
    Accounts accounts(database, secrets);
    BodyLimits limits;
    SignInThrottle throttle;
    OutsideCalls outside;
    AnswerBudget answers(options.AnswerBudgetBytes);
    GuardedServer server(limits);
    Configure(server, limits);
    const Backend backend{database, accounts, options, limits, throttle, outside, answers};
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
