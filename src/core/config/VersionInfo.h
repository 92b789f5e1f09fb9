#pragma once

#include "platform/json/JsonFields.h"

namespace Dravik::VelantoConnect {

enum class VersionComparisonResult { NoUpdates, HasUpdates };

/// The build number for each desktop system.
struct VersionInfo
{
    VersionComparisonResult Result = VersionComparisonResult::NoUpdates;
    int Windows = 0;
    int MacOSX = 0;
    int Linux = 0;

    JSON_FIELDS(Result, Windows, MacOSX, Linux)

    /// Puts the record's JSON on the system clipboard, for publishing it on the account server.
    void CopyVersionInfo() const;
};

} // namespace Dravik::VelantoConnect
