#pragma once

#include "platform/math/Vector.h"

#include <QString>

#include <vector>

namespace Dravik::VelantoConnect {

/// A named place whose projection is to be checked.
struct GPS_Referans
{
    QString Name;
    double latitude = 0;
    double longitude = 0;
    Vector3 Position;
};

/// A diagnostic aid: projects reference places with the textbook Mercator formula and logs where they land.
class GPS_Converter
{
public:
    static void Place(std::vector<GPS_Referans>& references);
};

} // namespace Dravik::VelantoConnect
