#pragma once

#include "map/markers/MapMarkersContainer.h"

namespace Dravik::VelantoConnect {

/// The editor's settings: the colours of a newly drawn marker.
struct EditorAyarlari
{
    /// The map makes markers of its own, and so holds the value.
    static inline Color& DefaultMarkerColor = MapMarkersContainer::DefaultMarkerColor;
    static constexpr Color DefaultOutlineColor = Color::White();
};

} // namespace Dravik::VelantoConnect
