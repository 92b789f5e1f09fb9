#pragma once

#include "localserver/http/Connection.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Dravik::VelantoConnect {

/// Holds connections, on one thread, until a whole request head has arrived within its time, and only then
/// hands them to a worker. So a slow or idle client holds a socket but no worker. Each client address has a
/// bound on its open connections and on the workers that it holds, and requests whose body stays in memory
/// take turns above a size (localserver/http/Limits.h).
class ConnectionGate
{
public:
    /// Answers the one request whose head is pending, reading and writing through the stream. Gives whether
    /// the connection may carry another request.
    using Answer = std::function<bool(Connection::Stream&)>;
    /// Whether a route writes its body out as it arrives rather than holding it.
    using IsStreamed = std::function<bool(std::string_view path)>;

    ConnectionGate(Answer answer, IsStreamed isStreamed);
    ~ConnectionGate();
    ConnectionGate(const ConnectionGate&) = delete;
    ConnectionGate& operator=(const ConnectionGate&) = delete;

    /// Takes over a socket that has just been accepted.
    void Admit(int socket);

private:
    using ConnectionPtr = std::unique_ptr<Connection>;

    void RunGate();
    void RunWorker();
    void Wake();
    /// Reads what a waiting connection has sent; false when it is done with.
    bool Receive(Connection& connection);
    /// Moves a connection with a whole head on to the ready ones; false when it is done with.
    bool TakeHead(ConnectionPtr& connection);
    void Dispatch();
    /// Waits a moment on the worker for the connection's next request, when no other connection waits for a
    /// worker; true when it has arrived whole and may be answered at once, without passing the gate.
    bool TakeNextHere(Connection& connection);
    void Finish(ConnectionPtr connection, bool keepOpen, bool isComplete);
    /// Call with the lock held: gives back the worker's turn of the connection's address.
    void Release(const Connection& connection);
    /// Gives the connection back to the gate, to be read again, drained or closed.
    void Return(ConnectionPtr connection, bool keepOpen, bool isComplete);
    /// Runs the rest of an answer on a thread of its own, and the connection closes after it.
    void AnswerLater(ConnectionPtr connection, Connection::Stream::Later later, bool isComplete);
    /// Call with the lock held.
    void Forget(const Connection& connection);

    Answer m_answer;
    IsStreamed m_isStreamed;

    int m_wakeSocket = -1;
    std::thread m_gateThread;
    std::vector<std::thread> m_workers;
    /// The threads of answers given later, each with whether it is done.
    std::mutex m_laterMutex;
    std::list<std::pair<std::thread, std::shared_ptr<std::atomic<bool>>>> m_laterThreads;

    // Only the gate's thread touches these.
    std::vector<ConnectionPtr> m_waiting;
    std::deque<ConnectionPtr> m_ready;

    std::mutex m_mutex;
    std::condition_variable m_workAdded;
    bool m_isStopping = false;
    std::vector<ConnectionPtr> m_arrived;
    std::deque<ConnectionPtr> m_work;
    std::map<std::string, int> m_openByAddress;
    std::map<std::string, int> m_busyByAddress;
    std::map<std::string, int> m_largeByAddress;
    int m_largeBusy = 0;
    int m_unreadBusy = 0;
};

} // namespace Dravik::VelantoConnect
