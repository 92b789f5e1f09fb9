#pragma once

#include "model/Forward.h"
#include "platform/math/Vector.h"

#include <vector>

namespace Dravik::VelantoConnect {

/// The commands that change what is selected. All but `Clear` end in a refresh of the marker panel.
struct MarkerSelection
{
    /// The selected markers, or stops, or fixed points: only one kind is selected at a time.
    static std::vector<MarkerPtr> All();

    /// Does nothing while Left Shift is held, with which the user adds to a selection.
    static void DeselectAll();
    static void Clear();
    /// Selects all: the stops of the selected stop's path, or else the scene's markers.
    static void tumunu_sec();
    static void Add(const std::vector<MarkerPtr>& markers);
    /// Selects or deselects the scene's markers that have a coordinate inside the ring.
    static void ApplyLasso(const std::vector<Vector2>& ring, bool selects);

    static void moveCameraToSelectedMarker();
};

} // namespace Dravik::VelantoConnect
