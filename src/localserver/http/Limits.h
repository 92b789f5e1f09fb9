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

/// A body may take this long and then as long as it needs at the rate below; an answer the same.
inline constexpr auto TransferGrace = 10s;
inline constexpr double MinimumBodyBytesPerSecond = 256 << 10;
inline constexpr double MinimumAnswerBytesPerSecond = 64 << 10;

/// Connections of one client address, open at once; the rest are refused with 503.
inline constexpr int ConnectionsPerAddress = 32;
/// Workers that one client address holds at once; its other requests wait their turn.
inline constexpr int WorkersPerAddress = WorkerThreads / 2;

/// A body above this size is held in memory by at most `LargeBodiesAtOnce` requests, one from each address;
/// the others wait, unread, for their turn.
inline constexpr long long LargeBodyBytes = 4 << 20;
inline constexpr int LargeBodiesAtOnce = 2;

} // namespace Dravik::VelantoConnect::Limits
