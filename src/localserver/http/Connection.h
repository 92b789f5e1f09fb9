#pragma once

#include <httplib.h>

#include <chrono>
#include <string>

namespace Dravik::VelantoConnect {

using GateClock = std::chrono::steady_clock;

/// The client's address, as text.
std::string PeerAddress(int socket);

/// How long sending or receiving `bytes` may take.
GateClock::duration TransferTime(long long bytes, double minimumBytesPerSecond);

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

    /// What a worker reads and writes through while it answers one request.
    class Stream : public httplib::Stream
    {
    public:
        Stream(Connection& connection, GateClock::time_point readDeadline);

        bool is_readable() const override;
        bool is_writable() const override;
        ssize_t read(char* ptr, size_t size) override;
        ssize_t write(const char* ptr, size_t size) override;
        void get_remote_ip_and_port(std::string& ip, int& port) const override;
        void get_local_ip_and_port(std::string& ip, int& port) const override;
        socket_t socket() const override { return m_connection.m_socket; }

        /// The bytes that `read` has given.
        long long Consumed() const { return m_consumed; }

    private:
        Connection& m_connection;
        GateClock::time_point m_readDeadline;
        long long m_consumed = 0;
    };

    /// When the gate gives up on the connection.
    GateClock::time_point Deadline;
    /// Set by the gate for the head that is pending.
    std::size_t HeadSize = 0;
    long long BodyLength = 0;
    bool IsLarge = false;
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
