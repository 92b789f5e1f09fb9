/*
 * Strips repeats from lists of points, geometries and markers in place. A shared helper walks the
 * list once against a hash set, and each public function supplies the hash and the equality that
 * fit its element type.
 */
#include "geodata/tools/Duplicates.h"

#include <unordered_set>

namespace Dravik::VelantoConnect::DTools {

namespace {

template <typename T, typename Hash, typename Equal>
void KeepFirstOfEqual(std::vector<T>& items, Hash hash, Equal equal)
{
    std::unordered_set<T, Hash, Equal> seen(items.size(), hash, equal);
    // insert reports false for an element already seen, so A, B, A becomes A, B. The set is
    // captured by reference because the algorithm may copy its predicate.
    std::erase_if(items, [&seen](const T& item) { return !seen.insert(item).second; });
}

std::size_t HashOf(Vector2 point)
{
    return qHashMulti(0, point.x, point.y);
}

} // namespace

void RemoveVectorDuplices(std::vector<Vector2>& points)
{
    KeepFirstOfEqual(points, HashOf, std::equal_to<Vector2>());
}

void RemoveNamedMarkerDuplices(std::vector<DGeometry>& geometries)
{
    // The parts of one feature share their name, so the name alone would be a poor hash.
    const auto hash = [](const DGeometry& geometry) {
        // front() may not be called on an empty list, so such a geometry adds 0.
        return geometry.GetHashCode() ^ (geometry.Points.empty() ? 0 : HashOf(geometry.Points.front()));
    };
    KeepFirstOfEqual(geometries, hash, [](const DGeometry& a, const DGeometry& b) {
        return a.ParentPlacemarkName == b.ParentPlacemarkName && a.Equals(b);
    });
}

void RemoveMarkerDuplices(std::vector<MarkerPtr>& markers)
{
    KeepFirstOfEqual(
        markers, [](const MarkerPtr& marker) { return marker->GetHashCode(); },
        [](const MarkerPtr& a, const MarkerPtr& b) { return a->Equals(*b); });
}

} // namespace Dravik::VelantoConnect::DTools
