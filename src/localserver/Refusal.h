#pragma once

#include "model/messages/DataServerMessage.h"

#include <stdexcept>

namespace Dravik::VelantoConnect {

/// Ends a request with an error reply, and rolls back whatever it has written.
class Refusal : public std::runtime_error
{
public:
    /// The error numbers. The application gives a meaning only to `InvalidSession`.
    enum Reason {
        UnknownApplication = 3001,
        WrongPassword = 3002,
        InvalidSession = DError::InvalidSession,
        Malformed = 4000,
        NotOwner = 4003,
        /// Also for what exists but is not shared with the user.
        NotFound = 4004,
        TooLarge = 4013,
        Internal = 5000,
        ServiceFailed = 5002,
        /// Too many calls to outside services are under way; a later one may pass.
        Busy = 5003,
    };

    Refusal(Reason reason, const QString& message)
        : std::runtime_error(message.toStdString())
        , m_reason(reason)
    {}

    DError ToError() const { return {m_reason, QString::fromUtf8(what())}; }

private:
    Reason m_reason;
};

} // namespace Dravik::VelantoConnect
