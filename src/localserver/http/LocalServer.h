#pragma once

#include "localserver/Secrets.h"
#include "localserver/store/Database.h"

#include <functional>

namespace Dravik::VelantoConnect {

struct ListenOptions
{
    QString Host;
    /// 0 takes any free port.
    int Port = 0;
    /// What sign-in names as the data server; empty for the address that the client called.
    QString PublicAddress;
    int WfsTimeoutSeconds = 0;
    /// What all answers being built or sent at once may take of memory together.
    qint64 AnswerBudgetBytes = 512 << 20;
};

/// Answers as the account server and as the data server until the process ends. Calls `onListening` with
/// the port once connections are accepted, and throws when the port cannot be had.
void ServeHttp(Database& database, const DeploymentSecrets& secrets, const ListenOptions& options,
               const std::function<void(int)>& onListening);

} // namespace Dravik::VelantoConnect
