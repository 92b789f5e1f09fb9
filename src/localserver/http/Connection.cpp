/*
 * Owns one client socket and the bytes received from it that nobody has read yet. Bytes are
 * gathered in `m_buffer` until `HasRequest` finds that a worker can start; `Stream` then gives the
 * HTTP library the buffered bytes first and the socket's after them. `m_offset` marks how far the
 * buffer has been read. Transfers on the socket do not block: waiting is done in `poll` or `ppoll`
 * against a deadline, so a slow client cannot hold a thread for good. At the end the write side is
 * shut and the remaining input discarded.
 */
#include "localserver/http/Connection.h"

#include "localserver/http/Limits.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>

namespace Dravik::VelantoConnect {

namespace {

// Also the size of read-out data that `Compact` lets stand at the front of the buffer.
constexpr std::size_t ReceiveChunk = 16 << 10;
/// How long a writable or readable socket is waited for at most in one step.
constexpr auto StepLimit = std::chrono::seconds(30);

/// Waits until the socket is ready for `events` or the deadline has passed.
bool WaitFor(int socket, short events, GateClock::time_point deadline)
{
    while (true) {
        // Rounded up, so that a last fraction of a millisecond is still waited for instead of
        // counting as expired.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - GateClock::now());
        if (left.count() <= 0)
            return false;
        pollfd entry{.fd = socket, .events = events, .revents = 0};
        const int result = poll(&entry, 1, static_cast<int>(std::min<long long>(left.count(), 1000)));
        // Errors and hang-ups also end the wait with true; the caller's next `recv` or `send` then
        // reports them.
        if (result > 0)
            return true;
        if (result < 0 && errno != EINTR)
            return false;
    }
}

// Leaves `ip` and `port` as they were when the socket has no such address, for example because the
// peer has already gone. `PeerAddress` then gives an empty text.
void AddressOf(int socket, bool isPeer, std::string& ip, int& port)
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    const int result = isPeer ? getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length)
                              : getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    if (result != 0)
        return;
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto& ipv4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &ipv4.sin_addr, text, sizeof text);
        port = ntohs(ipv4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& ipv6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &ipv6.sin6_addr, text, sizeof text);
        port = ntohs(ipv6.sin6_port);
    }
    ip = text;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size()
           && std::equal(prefix.begin(), prefix.end(), text.begin(),
                         [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

} // namespace

std::string PeerAddress(int socket)
{
    std::string ip;
    int port = 0;
    AddressOf(socket, true, ip, port);
    return ip;
}

// The earlier of two limits: the time the bytes so far may take at the minimum rate, plus the
// grace, and the grace since bytes last moved. With 5,000 bytes at 1,000 per second the first is
// start + grace + 5 s; if nothing has moved since 2 s after the start, the second, start + 2 s +
// grace, decides.
GateClock::time_point TransferDeadline(GateClock::time_point start, GateClock::time_point moved,
                                       long long bytes, double minimumBytesPerSecond)
{
    const auto atRate =
        start
        + std::chrono::duration_cast<GateClock::duration>(
            Limits::TransferGrace
            + std::chrono::duration<double>(static_cast<double>(bytes) / minimumBytesPerSecond));
    return std::min(atRate, moved + Limits::TransferGrace);
}

// Takes over the socket, which the destructor closes; the caller must not close it too.
Connection::Connection(int socket, std::string address)
    : m_socket(socket)
    , m_address(std::move(address))
{}

Connection::~Connection()
{
    close(m_socket);
}

// Takes what has already arrived, up to `limit` unread bytes. False means that the client has
// finished sending or the connection failed; true means that more may come or the limit is
// reached.
bool Connection::ReceiveAvailable(std::size_t limit)
{
    Compact();
    while (m_buffer.size() - m_offset < limit) {
        const std::size_t start = m_buffer.size();
        // The buffer grows before the call and is cut back to what came. With a limit of 20,000
        // and 16,384 bytes unread, only 3,616 more are asked for.
        m_buffer.resize(start + std::min(ReceiveChunk, limit - (start - m_offset)));
        const ssize_t count = recv(m_socket, m_buffer.data() + start, m_buffer.size() - start, MSG_DONTWAIT);
        m_buffer.resize(start + static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
        if (count == 0)
            return false;
        if (count < 0)
            return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    }
    return true;
}

bool Connection::AwaitRequest(std::chrono::microseconds wait, long long bodyBytes)
{
    const auto deadline = GateClock::now() + wait;
    while (!HasRequest(bodyBytes)) {
        const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(deadline - GateClock::now());
        if (left.count() <= 0)
            return false;
        // The whole wait goes into the nanoseconds, which `ppoll` accepts only below
        // 1,000,000,000, so `wait` must stay under a second.
        const timespec timeout{.tv_sec = 0, .tv_nsec = static_cast<long>(left.count())};
        pollfd entry{.fd = m_socket, .events = POLLIN, .revents = 0};
        const int result = ppoll(&entry, 1, &timeout, nullptr);
        if (result < 0 && errno != EINTR)
            return false;
        // The extra byte lets the check below tell a request over the limit from one that just
        // fills it. A client that has stopped sending may still have sent a whole request, so the
        // buffer is judged once more.
        if (result > 0 && !ReceiveAvailable(Limits::HeadBytes + static_cast<std::size_t>(bodyBytes) + 1))
            return HasRequest(bodyBytes);
        if (Pending().size() > Limits::HeadBytes + static_cast<std::size_t>(bodyBytes))
            return HasRequest(bodyBytes);
    }
    return true;
}

// The length of the request line and headers with the blank line that ends them, or 0 while that
// line has not come. "GET / HTTP/1.1\r\n\r\n" gives 18: the first line feed is at 15, and the
// blank line adds two more characters.
std::size_t Connection::HeadLength() const
{
    const std::string_view pending = Pending();
    // Lines may end in a bare line feed.
    for (std::size_t end = pending.find('\n'); end != std::string_view::npos;
         end = pending.find('\n', end + 1)) {
        if (end + 1 < pending.size() && pending[end + 1] == '\n')
            return end + 2;
        if (end + 2 < pending.size() && pending[end + 1] == '\r' && pending[end + 2] == '\n')
            return end + 3;
    }
    return 0;
}

// Also true for requests whose body is not worth waiting for: a bad length or one above
// `bodyBytes`. A body sent without a length, as in chunks, counts as 0 here, and `Stream` reads it
// from the socket later. With a head of 100 bytes and a length of 50, it takes 150 pending bytes.
bool Connection::HasRequest(long long bodyBytes) const
{
    const std::size_t head = HeadLength();
    if (head == 0)
        return false;
    // A client that waits to hear that it may go on gets its answer from a worker.
    const long long body = DeclaredBodyLength();
    return body < 0 || body > bodyBytes || HasHeader("expect")
           || static_cast<long long>(Pending().size()) >= static_cast<long long>(head) + body;
}

bool Connection::HasHeader(std::string_view name) const
{
    std::string_view head = Pending().substr(0, HeadLength());
    while (!head.empty()) {
        const std::size_t end = std::min(head.find('\n'), head.size());
        const std::string_view line = head.substr(0, end);
        head.remove_prefix(std::min(end + 1, head.size()));
        // The colon must follow at once, so a longer name that merely begins with `name` does not
        // match.
        if (StartsWithNoCase(line, name) && line.size() > name.size() && line[name.size()] == ':')
            return true;
    }
    return false;
}

// Gives 0 when no length is declared and -1 when it cannot be relied on: not a number, negative,
// too large for the type, or declared more than once, even with equal values.
long long Connection::DeclaredBodyLength() const
{
    std::string_view head = Pending().substr(0, HeadLength());
    long long length = 0;
    int found = 0;
    while (!head.empty()) {
        const std::size_t end = std::min(head.find('\n'), head.size());
        std::string_view line = head.substr(0, end);
        head.remove_prefix(std::min(end + 1, head.size()));
        if (!StartsWithNoCase(line, "content-length:"))
            continue;
        line.remove_prefix(std::strlen("content-length:"));
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.remove_suffix(1);
        const auto [rest, error] = std::from_chars(line.data(), line.data() + line.size(), length);
        // `from_chars` stops at the first character that does not fit, so "12abc" would pass as 12
        // without the check that the whole text was used.
        if (error != std::errc() || rest != line.data() + line.size() || length < 0)
            return -1;
        ++found;
    }
    return found > 1 ? -1 : length;
}

// For "GET /a/b?x=1 HTTP/1.1" this gives "/a/b", and nothing while the head is incomplete. The
// view points into the buffer, so it must not be kept across a call that receives or discards.
std::string_view Connection::RequestPath() const
{
    std::string_view line = Pending().substr(0, HeadLength());
    // The `min` calls here turn "not found" into the end of the text, since removing more than
    // there is would be undefined.
    line.remove_prefix(std::min(line.find_first_not_of("\r\n"), line.size()));
    line = line.substr(0, line.find_first_of("\r\n"));
    const std::size_t start = std::min(line.find(' '), line.size());
    line.remove_prefix(std::min(start + 1, line.size()));
    return line.substr(0, line.find_first_of(" ?#"));
}

void Connection::SendStatusAndClose(int status, std::string_view reason)
{
    const std::string answer = "HTTP/1.1 " + std::to_string(status) + " " + std::string(reason)
                               + "\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
    // A client that reads nothing loses the answer rather than holding anyone up.
    send(m_socket, answer.data(), answer.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    // Only the write side is closed. Closing the socket with input still unread can make TCP reset
    // the connection, and the client could lose the answer.
    ShutDownWrite();
}

void Connection::ShutDownWrite()
{
    shutdown(m_socket, SHUT_WR);
    IsDraining = true;
}

// Throws away what has come, buffered bytes included. False means that the client has closed or
// the connection failed, so there is nothing left to drain.
bool Connection::Discard()
{
    m_buffer.clear();
    m_offset = 0;
    char sink[ReceiveChunk];
    while (true) {
        const ssize_t count = recv(m_socket, sink, sizeof sink, MSG_DONTWAIT);
        if (count == 0)
            return false;
        if (count < 0)
            return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    }
}

// Looks without waiting and reads nothing. A client that has only shut its sending side counts as
// gone too.
bool Connection::HasHungUp() const
{
    pollfd entry{.fd = m_socket, .events = POLLRDHUP, .revents = 0};
    return poll(&entry, 1, 0) != 0 && (entry.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) != 0;
}

void Connection::Compact()
{
    // An emptied buffer is reset at no cost. Otherwise the unread bytes are moved to the front
    // only once more than a chunk before them has been read, which avoids a move on every receive.
    if (m_offset == m_buffer.size()) {
        m_buffer.clear();
        m_offset = 0;
    } else if (m_offset > ReceiveChunk) {
        m_buffer.erase(0, m_offset);
        m_offset = 0;
    }
}

Connection::Stream::Stream(Connection& connection)
    : m_connection(connection)
{}

// `m_consumed` includes the bytes taken from the buffer, so what arrived before the worker started
// counts towards the rate.
GateClock::time_point Connection::Stream::ReadDeadline() const
{
    return TransferDeadline(m_started, m_moved, m_consumed, Limits::MinimumBodyBytesPerSecond);
}

bool Connection::Stream::is_readable() const
{
    // Buffered bytes must be checked first: the socket may stay silent when the whole request is
    // already here.
    return !m_connection.Pending().empty()
           || WaitFor(m_connection.m_socket, POLLIN, std::min(ReadDeadline(), GateClock::now() + StepLimit));
}

bool Connection::Stream::is_writable() const
{
    return WaitFor(m_connection.m_socket, POLLOUT, GateClock::now() + StepLimit);
}

ssize_t Connection::Stream::read(char* ptr, size_t size)
{
    // Gives buffered bytes alone, even if fewer than `size`; the caller reads again for the rest.
    // `m_moved` stays, as nothing came from the network.
    if (const std::string_view pending = m_connection.Pending(); !pending.empty()) {
        const std::size_t count = std::min(size, pending.size());
        std::memcpy(ptr, pending.data(), count);
        m_connection.m_offset += count;
        m_consumed += static_cast<long long>(count);
        return static_cast<ssize_t>(count);
    }
    while (WaitFor(m_connection.m_socket, POLLIN, ReadDeadline())) {
        const ssize_t count = recv(m_connection.m_socket, ptr, size, MSG_DONTWAIT);
        // Zero is the end of the client's input and is passed on as such, not treated as an error.
        if (count >= 0) {
            m_consumed += count;
            m_moved = GateClock::now();
            return count;
        }
        if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            return -1;
    }
    return -1;
}

ssize_t Connection::Stream::write(const char* ptr, size_t size)
{
    // The library is told that everything was written, though nothing is sent while `m_later` is
    // set.
    if (m_later)
        return static_cast<ssize_t>(size);
    // A client that takes its answer too slowly gives the worker back.
    if (!m_answerStarted)
        m_answerStarted = m_moved = GateClock::now();
    std::size_t sent = 0;
    // Sends everything or fails with -1; a partial `send` just goes round again. The deadline is
    // worked out anew before each wait, so it moves on as bytes are taken.
    while (sent < size) {
        const ssize_t count =
            send(m_connection.m_socket, ptr + sent, size - sent, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (count > 0) {
            sent += static_cast<std::size_t>(count);
            m_sent += count;
            m_moved = GateClock::now();
            continue;
        }
        if (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            return -1;
        if (!WaitFor(
                m_connection.m_socket, POLLOUT,
                TransferDeadline(*m_answerStarted, m_moved, m_sent, Limits::MinimumAnswerBytesPerSecond)))
            return -1;
    }
    return static_cast<ssize_t>(size);
}

void Connection::Stream::get_remote_ip_and_port(std::string& ip, int& port) const
{
    AddressOf(m_connection.m_socket, true, ip, port);
}

void Connection::Stream::get_local_ip_and_port(std::string& ip, int& port) const
{
    AddressOf(m_connection.m_socket, false, ip, port);
}

} // namespace Dravik::VelantoConnect
