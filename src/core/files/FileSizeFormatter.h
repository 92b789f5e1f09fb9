#pragma once

#include <QString>

#include <cstdint>

namespace Dravik::VelantoConnect {

class FileSizeFormatter
{
public:
    /// Such as "1.5 MB", in the device's number format. More than half of a unit is counted in that unit.
    static QString FormatSize(std::int64_t bytes);
};

} // namespace Dravik::VelantoConnect
