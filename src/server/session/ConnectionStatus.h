#pragma once

#include "platform/loop/Task.h"

namespace Dravik::VelantoConnect {

/// Keeps asking the data server whether it is there. A change raises
/// `EventManager::OnDataServerConnectionChanged`.
class ConnectionStatus
{
public:
    /// Whether the data server answered the latest test; true before the first.
    static inline bool DataServerConnection = true;

    /// Polls for the rest of the run, in place of the poll of an earlier sign-in.
    static void BeginDataServerConnectionTests();

private:
    static Task<> CheckDataServerConnection();
};

} // namespace Dravik::VelantoConnect
