#pragma once

#include "model/tree/MapMarkerData.h"

#include <unordered_map>
#include <unordered_set>

namespace Dravik::VelantoConnect {

/// Hashes and compares markers as `MapMarkerData::Equals` does. The record's own hash is that of its name,
/// which thousands of markers may share.
struct SameMarker
{
    std::size_t operator()(const MarkerPtr& marker) const
    {
        const Vector2 first = marker->Coordinates.empty() ? Vector2{} : marker->Coordinates.front();
        return qHashMulti(marker->GetHashCode(), first.x, first.y, marker->Coordinates.size());
    }

    bool operator()(const MarkerPtr& a, const MarkerPtr& b) const { return a == b || a->Equals(*b); }
};

using MarkerSet = std::unordered_set<MarkerPtr, SameMarker, SameMarker>;
template <typename Value>
using MarkerMap = std::unordered_map<MarkerPtr, Value, SameMarker, SameMarker>;

} // namespace Dravik::VelantoConnect
