#pragma once

#include "core/config/DataServerConfig.h"
#include "model/messages/DataServerMessage.h"
#include "platform/loop/Task.h"
#include "server/ServerReply.h"

#include <functional>
#include <optional>
#include <utility>

namespace Dravik::VelantoConnect {

/// One request with its record types erased, so that the sending is compiled once. See DataServer.h.
struct DataServerCall
{
    QString EndPoint;
    bool IsSlow = false;
    bool IsSecret = false;
    std::function<void(JsonWriter&)> WriteFields;
    /// Throws `JsonError` for an answer that does not fit.
    std::function<DError(const QByteArray&)> ReadAnswer;
};

/// Knows where the team's data server is, and carries requests to it.
class DataServerController
{
public:
    /// The team's addresses; none before the first sign-in.
    static inline std::optional<VelantoConnect::DataServerConfig> DataServerConfig;
    /// The address that answered at sign-in.
    static inline QString DataServerAdress;

    /// A server that stays silent must not hold the progress overlay for ever.
    static inline double TimeoutSeconds = 30;
    static inline double SlowTimeoutSeconds = 30 * 60;

    /// Gives the outcome and, after a failure, its text.
    static Task<std::pair<OperationStatus, QString>> Process(DataServerCall call);

    /// Tries the LAN address, then the WAN address, and notes in the configuration which one answered.
    static Task<std::optional<QString>> FindAvailableAdress();

    /// Tells the user that the session has ended, and quits when the box is closed.
    static void ReportInvalidSession();
};

} // namespace Dravik::VelantoConnect
