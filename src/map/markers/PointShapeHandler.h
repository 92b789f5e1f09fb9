#pragma once

#include "map/markers/MarkerPictures.h"
#include "model/Forward.h"

#include <optional>

namespace Dravik::VelantoConnect {

/// The shape or icon that a shape marker lays on the map. It is measured in map units, so it grows as the
/// camera comes closer.
class PointShapeHandler
{
public:
    /// Shows nothing for a marker that is no shape.
    void UpdateView(const MapMarkerData& marker, Vector2 position);
    void UpdatePosition(Vector2 position) { m_position = position; }
    void UpdateColor(Color color);
    void Destroy() { m_sprite.reset(); }

    /// Four map points around the shape, for framing.
    std::vector<Vector2> GetBounds() const;
    void Draw(MapPainter& painter) const;

private:
    std::optional<Sprite> m_sprite;
    Vector2 m_position;
    SpriteStyle m_style;
};

} // namespace Dravik::VelantoConnect
