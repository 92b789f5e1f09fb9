#pragma once

#include "platform/json/JsonFields.h"

#include <QString>

namespace Dravik::VelantoConnect {

/// A limit for the size of pictures, in pixels.
struct ImageResolution
{
    int Width = 0;
    int Height = 0;

    JSON_FIELDS(Width, Height)

    QString ToString() const { return QString("%1x%2").arg(Width).arg(Height); }
};

} // namespace Dravik::VelantoConnect
