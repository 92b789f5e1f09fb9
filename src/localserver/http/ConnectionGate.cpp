/*
 * One thread polls the open sockets until a request can be handed over, and a set of worker
 * threads answers it. A connection travels by unique pointer from m_arrived to m_waiting, m_ready
 * and m_work, then to the worker that pops it, and back to m_arrived if it is kept or must be
 * drained. Dispatch counts a turn as it hands out work and Release takes the same amounts off, so
 * the two must stay mirror images. m_mutex guards the queues and counts that threads share, and a
 * write to the wake socket makes the gate look at them again.
 */
#include "localserver/http/ConnectionGate.h"

#include "localserver/http/Limits.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

namespace Dravik::VelantoConnect {

namespace {

/// How long a refused client is given to take its answer while what it still sends is thrown away.
constexpr auto DrainTime = std::chrono::seconds(2);

} // namespace

ConnectionGate::ConnectionGate(Answer answer, IsStreamed isStreamed)
    : m_answer(std::move(answer))
    , m_isStreamed(std::move(isStreamed))
    , m_wakeSocket(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
    if (m_wakeSocket < 0)
        throw std::runtime_error("The server cannot wait for connections.");
    // The threads start in the body, not the initialiser list, because m_mutex and the queues are
    // declared after m_gateThread and would not exist yet. The check above comes first, so a throw
    // leaves no running thread behind.
    m_gateThread = std::thread(&ConnectionGate::RunGate, this);
    for (int index = 0; index < Limits::WorkerThreads; ++index)
        m_workers.emplace_back(&ConnectionGate::RunWorker, this);
}

ConnectionGate::~ConnectionGate()
{
    {
        // The flag is set under the lock so that a worker between testing its wait condition and
        // falling asleep cannot miss the notification.
        const std::scoped_lock lock(m_mutex);
        m_isStopping = true;
    }
    m_workAdded.notify_all();
    Wake();
    m_gateThread.join();
    for (std::thread& worker : m_workers)
        worker.join();
    // Only the workers start these, and each ends within its own time.
    for (auto& [thread, isDone] : m_laterThreads)
        thread.join();
    // Closed last, since workers and later answers still call Wake through Return until they are
    // joined.
    close(m_wakeSocket);
}

void ConnectionGate::Admit(int socket)
{
    const int on = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    auto connection = std::make_unique<Connection>(socket, PeerAddress(socket));
    connection->Deadline = GateClock::now() + Limits::HeadTime;
    std::unique_lock lock(m_mutex);
    // The reference points into the map, so it is used only while the lock is held. A refused
    // connection is not counted, and so must not reach Forget. The refusal is sent after
    // unlocking, so that a send does not hold up the other threads.
    int& open = m_openByAddress[connection->Address()];
    if (open >= Limits::ConnectionsPerAddress) {
        lock.unlock();
        connection->SendStatusAndClose(503, "Service Unavailable");
        return;
    }
    ++open;
    m_arrived.push_back(std::move(connection));
    lock.unlock();
    Wake();
}

void ConnectionGate::Wake()
{
    // The eventfd adds the writes up, so several wakes before the gate looks become one. A write
    // that fails because the counter is full loses nothing, as the socket is readable then anyway.
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(m_wakeSocket, &one, sizeof one);
}

void ConnectionGate::RunGate()
{
    std::vector<pollfd> polled;
    while (true) {
        // Slot 0 is the wake socket, so m_waiting[i] belongs to polled[i + 1]. m_waiting must keep
        // its order and size until the loop below has read the results.
        polled.assign(1, pollfd{.fd = m_wakeSocket, .events = POLLIN, .revents = 0});
        auto next = GateClock::now() + std::chrono::seconds(1);
        for (const ConnectionPtr& connection : m_waiting) {
            polled.push_back({.fd = connection->Socket(), .events = POLLIN, .revents = 0});
            next = std::min(next, connection->Deadline);
        }
        // Rounded up, because with 0.4 ms left a truncated wait of 0 would spin until the
        // deadline. A deadline already past is raised to 0, since poll takes a negative timeout as
        // no limit.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - GateClock::now());
        poll(polled.data(), polled.size(), static_cast<int>(std::max<long long>(wait.count(), 0)));

        // Reading resets the counter, and it must come before m_arrived is taken. The other way
        // round, a connection added in between would have its wake swallowed and would sit until
        // the next poll ended.
        std::uint64_t wakes = 0;
        [[maybe_unused]] const ssize_t read = ::read(m_wakeSocket, &wakes, sizeof wakes);
        std::vector<ConnectionPtr> arrived;
        {
            const std::scoped_lock lock(m_mutex);
            if (m_isStopping)
                return;
            arrived.swap(m_arrived);
        }

        const auto now = GateClock::now();
        std::vector<ConnectionPtr> waiting;
        for (std::size_t index = 0; index < m_waiting.size(); ++index) {
            ConnectionPtr& connection = m_waiting[index];
            const bool hasInput = (polled[index + 1].revents & (POLLIN | POLLHUP | POLLERR)) != 0;
            bool isKept = !hasInput || Receive(*connection);
            // On success TakeHead moves the pointer away and leaves it null, hence the null checks
            // below. On failure the pointer stays, so that the connection can still be forgotten.
            if (isKept && !connection->IsDraining && connection->HasRequest(Limits::GateBodyBytes))
                isKept = TakeHead(connection);
            if (isKept && connection && now >= connection->Deadline) {
                // A request that has begun hears why it ends; an idle connection just closes.
                if (!connection->IsDraining && !connection->Pending().empty())
                    connection->SendStatusAndClose(408, "Request Timeout");
                isKept = false;
            }
            if (!connection)
                continue;
            if (isKept) {
                waiting.push_back(std::move(connection));
            } else {
                const std::scoped_lock lock(m_mutex);
                Forget(*connection);
            }
        }
        // The connections that were not kept are left in the old vector and are destroyed with it
        // at the end of this pass.
        m_waiting.swap(waiting);

        // Bytes already in a connection's buffer do not make poll report its socket, so a request
        // that is already there has to be found here.
        for (ConnectionPtr& connection : arrived) {
            // A client may send its next request along with the last.
            if (!connection->IsDraining && connection->HasRequest(Limits::GateBodyBytes)
                && !TakeHead(connection)) {
                const std::scoped_lock lock(m_mutex);
                Forget(*connection);
            } else if (connection) {
                m_waiting.push_back(std::move(connection));
            }
        }
        // Runs on every pass, because a ready connection may have been waiting only for a turn
        // that a worker has since given back.
        Dispatch();
    }
}

bool ConnectionGate::Receive(Connection& connection)
{
    if (connection.IsDraining)
        return connection.Discard();

    const bool wasEmpty = connection.Pending().empty();
    // A client may close its side once it has sent the whole request.
    if (!connection.ReceiveAvailable(Limits::HeadBytes + Limits::GateBodyBytes + 1))
        return connection.HasRequest(Limits::GateBodyBytes);
    // Only the first bytes after an idle spell start the head's time. Later ones leave the
    // deadline alone, so sending a byte now and then does not extend it.
    if (connection.IsIdle && wasEmpty && !connection.Pending().empty()) {
        connection.IsIdle = false;
        connection.Deadline = GateClock::now() + Limits::HeadTime;
    }
    if (connection.HeadLength() == 0 && connection.Pending().size() > Limits::HeadBytes) {
        connection.SendStatusAndClose(431, "Request Header Fields Too Large");
        connection.Deadline = GateClock::now() + DrainTime;
    }
    return true;
}

// Needs a whole head pending. The values set here stay as they are until Release, which reads the
// flags to undo what Dispatch counted.
bool ConnectionGate::TakeHead(ConnectionPtr& connection)
{
    connection->HeadSize = connection->HeadLength();
    connection->BodyLength = connection->DeclaredBodyLength();
    if (connection->BodyLength < 0) {
        connection->SendStatusAndClose(400, "Bad Request");
        return false;
    }
    connection->IsLarge =
        connection->BodyLength > Limits::LargeBodyBytes && !m_isStreamed(connection->RequestPath());
    // With a head of 300 bytes, a declared body of 5000 and 1300 bytes pending, 1300 is less than
    // 5300, so the worker will have to wait for the rest.
    connection->IsUnread = static_cast<long long>(connection->Pending().size())
                           < static_cast<long long>(connection->HeadSize) + connection->BodyLength;
    m_ready.push_back(std::move(connection));
    return true;
}

void ConnectionGate::Dispatch()
{
    int added = 0;
    {
        const std::scoped_lock lock(m_mutex);
        // Goes from the oldest on and skips what has no turn, so one busy address or one large
        // body does not block those behind it. An address gets one large body at a time, whatever
        // the overall bound leaves free.
        for (auto ready = m_ready.begin(); ready != m_ready.end();) {
            Connection& connection = **ready;
            const std::string& address = connection.Address();
            const bool hasTurn =
                m_busyByAddress[address] < Limits::WorkersPerAddress
                && (!connection.IsUnread || m_unreadBusy < Limits::UnreadBodiesAtOnce)
                && (!connection.IsLarge
                    || (m_largeBusy < Limits::LargeBodiesAtOnce && !m_largeByAddress.contains(address)));
            if (!hasTurn) {
                ++ready;
                continue;
            }
            ++m_busyByAddress[address];
            m_unreadBusy += connection.IsUnread ? 1 : 0;
            if (connection.IsLarge) {
                ++m_largeByAddress[address];
                ++m_largeBusy;
            }
            m_work.push_back(std::move(*ready));
            ready = m_ready.erase(ready);
            ++added;
        }
    }
    // Each connection wakes one worker; waking them all would have the others find nothing.
    for (int index = 0; index < added; ++index)
        m_workAdded.notify_one();
}

void ConnectionGate::RunWorker()
{
    while (true) {
        ConnectionPtr connection;
        {
            std::unique_lock lock(m_mutex);
            m_workAdded.wait(lock, [&] { return m_isStopping || !m_work.empty(); });
            if (m_isStopping)
                return;
            connection = std::move(m_work.front());
            m_work.pop_front();
        }
        // Goes round again only when TakeNextHere has found another request. The other two
        // branches move the pointer away, which ends the loop, and the stream must not be used
        // after that because it refers to the connection.
        while (connection) {
            Connection::Stream stream(*connection);
            bool keepOpen = false;
            try {
                keepOpen = m_answer(stream);
            } catch (...) {
                keepOpen = false;
            }
            // With a head of 300 and a body of 1000, a handler that stopped after 1100 bytes has
            // left 200 unread, and the connection cannot carry another request. Each round has a
            // new stream, so the count starts at zero.
            const long long whole = static_cast<long long>(connection->HeadSize) + connection->BodyLength;
            const bool isComplete = stream.Consumed() >= whole;
            if (Connection::Stream::Later later = stream.TakeLater())
                AnswerLater(std::move(connection), std::move(later), isComplete);
            else if (!keepOpen || !isComplete || !TakeNextHere(*connection))
                Finish(std::move(connection), keepOpen, isComplete);
        }
    }
}

bool ConnectionGate::TakeNextHere(Connection& connection)
{
    // Only a turn that counts nothing beyond the worker carries over to the next request as it stands.
    if (connection.IsLarge || connection.IsUnread)
        return false;
    {
        // The lock is dropped before the wait below, so lingering for one client does not stop the
        // gate or the other workers.
        const std::scoped_lock lock(m_mutex);
        if (m_isStopping || !m_work.empty())
            return false;
    }
    if (!connection.AwaitRequest(Limits::WorkerLinger, Limits::GateBodyBytes))
        return false;
    const long long body = connection.DeclaredBodyLength();
    const std::size_t head = connection.HeadLength();
    // Anything that the gate would hold back or refuse goes through the gate.
    if (body < 0 || body > Limits::GateBodyBytes || connection.HasHeader("expect")
        || static_cast<long long>(connection.Pending().size()) < static_cast<long long>(head) + body)
        return false;
    // RunWorker works out from these two whether the next request was read to its end, so the last
    // request's values must not remain. The turn already counted simply goes on.
    connection.HeadSize = head;
    connection.BodyLength = body;
    return true;
}

void ConnectionGate::AnswerLater(ConnectionPtr connection, Connection::Stream::Later later, bool isComplete)
{
    // The worker goes back to the others at once.
    {
        // Released before the connection is moved into the job. It still counts as open for its
        // address until Return forgets it or the gate has drained it.
        const std::scoped_lock lock(m_mutex);
        Release(*connection);
    }
    Wake();
    auto isDone = std::make_shared<std::atomic<bool>>(false);
    // Shared, because the lambda is copied into the thread. If the thread cannot start, the copy
    // here still reaches the connection and the work.
    auto job = std::make_shared<std::pair<ConnectionPtr, Connection::Stream::Later>>(std::move(connection),
                                                                                     std::move(later));
    // isComplete comes from the worker's stream, since the new one counts from zero. The inner
    // block ends that stream before Return gives the connection away, and isDone is set last so
    // that a join on it waits only for the thread to exit.
    const auto answer = [this, isDone, isComplete, job] {
        {
            Connection::Stream stream(*job->first);
            job->second(stream);
        }
        Return(std::move(job->first), false, isComplete);
        *isDone = true;
    };
    {
        const std::scoped_lock lock(m_laterMutex);
        // Finished threads are joined whenever a new one is added, so the list does not keep
        // growing until shutdown.
        std::erase_if(m_laterThreads, [](auto& entry) {
            if (!*entry.second)
                return false;
            entry.first.join();
            return true;
        });
        try {
            m_laterThreads.emplace_back(std::thread(answer), isDone);
            return;
        } catch (const std::system_error&) {}
    }
    // Without a thread of its own it is answered on the worker's, which holds no turn meanwhile.
    answer();
}

void ConnectionGate::Finish(ConnectionPtr connection, bool keepOpen, bool isComplete)
{
    {
        // Release must come before Return: once the gate has the connection back, TakeHead may
        // overwrite the flags that Release reads.
        const std::scoped_lock lock(m_mutex);
        Release(*connection);
    }
    Return(std::move(connection), keepOpen, isComplete);
}

void ConnectionGate::Release(const Connection& connection)
{
    const std::string& address = connection.Address();
    // Entries go at zero. For the large bodies this matters beyond memory, as Dispatch asks only
    // whether the address is present.
    if (--m_busyByAddress[address] == 0)
        m_busyByAddress.erase(address);
    m_unreadBusy -= connection.IsUnread ? 1 : 0;
    if (connection.IsLarge) {
        if (--m_largeByAddress[address] == 0)
            m_largeByAddress.erase(address);
        --m_largeBusy;
    }
}

void ConnectionGate::Return(ConnectionPtr connection, bool keepOpen, bool isComplete)
{
    const auto now = GateClock::now();
    // Tested before keepOpen, so an unread rest wins over a handler that would go on. If 400 of
    // 1000 body bytes were read, the other 600 are still to come.
    if (!isComplete) {
        // The rest of the body would be read as the next request.
        connection->ShutDownWrite();
        connection->Deadline = now + DrainTime;
    } else if (keepOpen) {
        // A client that has already sent part of its next request gets the time for a head, not
        // the longer or shorter idle time.
        connection->IsIdle = connection->Pending().empty();
        connection->Deadline = now + (connection->IsIdle ? Limits::KeepAliveTime : Limits::HeadTime);
    }
    {
        const std::scoped_lock lock(m_mutex);
        if (isComplete && !keepOpen)
            Forget(*connection);
        else
            m_arrived.push_back(std::move(connection));
    }
    // Needed even when the connection was forgotten, because the turn given back may let a ready
    // one go.
    Wake();
}

// Call once for each connection that Admit counted. It looks the address up with find, so an
// unknown one adds no entry.
void ConnectionGate::Forget(const Connection& connection)
{
    if (const auto open = m_openByAddress.find(connection.Address());
        open != m_openByAddress.end() && --open->second <= 0)
        m_openByAddress.erase(open);
}

} // namespace Dravik::VelantoConnect
