#pragma once

#include <chrono>

/// What one client may take of the server before it is known, and how long it may take. docs/local-server.md
/// lists the same numbers for those who run the server.
namespace Dravik::VelantoConnect::Limits {

using namespace std::chrono_literals;

/// The threads that answer requests. Waiting for a request's head takes none of them.
inline constexpr int WorkerThreads = 16;

/// The request line and the headers, from the first byte (or from the connection) to the blank line.
inline constexpr auto HeadTime = 10s;
inline constexpr int HeadBytes = 32 << 10;
/// A body up to this size is waited for with the head, so that sending it slowly holds no worker either.
inline constexpr int GateBodyBytes = 64 << 10;
/// An open connection between two requests.
inline constexpr auto KeepAliveTime = 5s;
/// How long a worker that has answered waits for the connection's next request before it hands the
/// connection back to the gate, and only while no other connection waits for a worker.
inline constexpr auto WorkerLinger = 2ms;

/// A body may take this long and then must keep arriving at the rate below on average; an answer the same.
inline constexpr auto TransferGrace = 10s;
inline constexpr double MinimumBodyBytesPerSecond = 256 << 10;
inline constexpr double MinimumAnswerBytesPerSecond = 64 << 10;

/// Connections of one client address, open at once; the rest are refused with 503.
inline constexpr int ConnectionsPerAddress = 32;
/// Workers that one client address holds at once; its other requests wait their turn.
inline constexpr int WorkersPerAddress = WorkerThreads / 2;
/// Workers that wait for the rest of a body, of all addresses together: a client with several addresses
/// still leaves the others for the requests that have arrived whole.
inline constexpr int UnreadBodiesAtOnce = WorkerThreads / 2;

/// Calls to outside services (WFS) under way, of one user, and of all users together past a user's first
/// call. A call holds no worker but two threads and two sockets of its own until the service answers, the
/// call's time-out passes or its client hangs up; a user's first call is therefore always taken, and the
/// others are refused at once past these bounds.
inline constexpr int OutsideCallsAtOnce = WorkerThreads / 2;
inline constexpr int OutsideCallsPerUser = 2;

/// A body above this size is held in memory by at most `LargeBodiesAtOnce` requests, one from each address;
/// the others wait, unread, for their turn.
inline constexpr long long LargeBodyBytes = 4 << 20;
inline constexpr int LargeBodiesAtOnce = 2;

} // namespace Dravik::VelantoConnect::Limits
