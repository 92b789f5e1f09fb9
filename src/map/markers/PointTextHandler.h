#pragma once

#include "map/render/MapPainter.h"
#include "model/Forward.h"

namespace Dravik::VelantoConnect {

/// The text that a text marker lays on the ground, centred on its position and measured in map units.
class PointTextHandler
{
public:
    /// Shows nothing for a marker that is no text.
    void UpdateView(const MapMarkerData& marker, Vector2 position);
    void UpdatePosition(Vector2 position) { m_position = position; }
    void UpdateColor(Color color);
    void Destroy() { m_letters.clear(); }

    /// Four map points half-way to the text's edges, for framing.
    std::vector<Vector2> GetBounds() const;
    void Draw(MapPainter& painter) const;

private:
    struct Letter
    {
        AtlasPicture Picture;
        /// From the text's centre, in ems.
        Vector2 Offset;
    };

    void LayOut(const QString& text);

    std::vector<Letter> m_letters;
    Vector2 m_sizeInEms;
    Vector2 m_position;
    SpriteStyle m_style;
};

} // namespace Dravik::VelantoConnect
