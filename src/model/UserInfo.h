#pragma once

#include "platform/json/JsonFields.h"

#include <QString>

namespace Dravik::VelantoConnect {

/// What is shown of a user.
struct UserInfo
{
    QString Name;
    /// The user's company or institution.
    QString Foundation;

    JSON_FIELDS(Name, Foundation)
};

} // namespace Dravik::VelantoConnect
