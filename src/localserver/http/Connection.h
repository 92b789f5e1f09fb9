#pragma once

#include <httplib.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace Dravik::VelantoConnect {

using GateClock = std::chrono::steady_clock;

/// The client's address, as text.
std::string PeerAddress(int socket);

/// By when a transfer that began at `start`, and last moved at `moved`, must move more than the `bytes` it
/// has: a slow client keeps its worker only while it keeps the minimum rate on average, and one that stops
/// loses it after the grace, however far ahead it was.
GateClock::time_point TransferDeadline(GateClock::time_point start, GateClock::time_point moved,
                                       long long bytes, double minimumBytesPerSecond);

/// One client's TCP connection, and what it has sent that nobody has read yet. It moves between the gate,
/// which waits for a whole request head, and a worker, which answers that one request.
class Connection
{
public:
    Connection(int socket, std::string address);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    int Socket() const { return m_socket; }
    const std::string& Address() const { return m_address; }

    /// Reads what has arrived without waiting. False once the client has closed or the socket failed.
    bool ReceiveAvailable(std::size_t limit);
    /// The buffered bytes that nobody has taken.
    std::string_view Pending() const { return std::string_view(m_buffer).substr(m_offset); }
    /// Waits up to `wait` for what is pending to hold a request as `HasRequest` has it, reading what arrives;
    /// false when it does not come in that time or the client has closed.
    bool AwaitRequest(std::chrono::microseconds wait, long long bodyBytes);
    /// Finds the end of a request head in what is pending; 0 while it is incomplete.
    std::size_t HeadLength() const;
    /// Whether the pending request is there as far as a worker should get it: its head, and also its body
    /// where that is no larger than `bodyBytes`.
    bool HasRequest(long long bodyBytes) const;
    /// The declared body length of the head that is pending, or -1 without a valid one.
    long long DeclaredBodyLength() const;
    bool HasHeader(std::string_view name) const;
    /// The path that the pending head asks for.
    std::string_view RequestPath() const;

    /// Sends a short answer of its own and asks for the connection to be closed.
    void SendStatusAndClose(int status, std::string_view reason);
    /// Stops sending, so that the client reads the answer before the connection ends.
    void ShutDownWrite();
    /// Throws away what has arrived; false once the client has closed.
    bool Discard();
    /// Whether the client has closed its side or the connection has failed, without waiting. A client that
    /// stops sending once its request is out counts as gone too.
    bool HasHungUp() const;

    /// What a worker reads and writes through while it answers one request.
    class Stream : public httplib::Stream
    {
    public:
        explicit Stream(Connection& connection);

        bool is_readable() const override;
        bool is_writable() const override;
        ssize_t read(char* ptr, size_t size) override;
        ssize_t write(const char* ptr, size_t size) override;
        void get_remote_ip_and_port(std::string& ip, int& port) const override;
        void get_local_ip_and_port(std::string& ip, int& port) const override;
        socket_t socket() const override { return m_connection.m_socket; }

        /// The bytes that `read` has given.
        long long Consumed() const { return m_consumed; }
        bool HasHungUp() const { return m_connection.HasHungUp(); }

        /// Work that gives the answer later, on a thread of its own, so that waiting for someone else, such
        /// as an outside service, holds no worker. It writes the whole answer through the stream that it is
        /// given, and the connection closes after it; what the worker writes meanwhile is thrown away.
        using Later = std::function<void(Stream&)>;
        void AnswerLater(Later later) { m_later = std::move(later); }
        Later TakeLater() { return std::exchange(m_later, {}); }

    private:
        GateClock::time_point ReadDeadline() const;

        Connection& m_connection;
        GateClock::time_point m_started = GateClock::now();
        long long m_consumed = 0;
        GateClock::time_point m_moved = m_started;
        std::optional<GateClock::time_point> m_answerStarted;
        long long m_sent = 0;
        Later m_later;
    };

    /// When the gate gives up on the connection.
    GateClock::time_point Deadline;
    /// Set by the gate for the head that is pending.
    std::size_t HeadSize = 0;
    long long BodyLength = 0;
    bool IsLarge = false;
    /// Handed to a worker before its whole body had arrived.
    bool IsUnread = false;
    /// Between two requests, until the next one begins.
    bool IsIdle = false;
    /// Only what the client still sends is read, and thrown away.
    bool IsDraining = false;

private:
    void Compact();

    int m_socket;
    std::string m_address;
    std::string m_buffer;
    std::size_t m_offset = 0;
};

} // namespace Dravik::VelantoConnect
