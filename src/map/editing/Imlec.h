#pragma once

#include "map/render/MapDrawing.h"
#include "platform/math/Vector.h"

#include <optional>

namespace Dravik::VelantoConnect {

/// The cursor: a ring on the map that shows where a stop would be put on the selected path.
class Imlec
{
public:
    Imlec();
    virtual ~Imlec() = default;

    void Show(Vector2 position) { Place(position); }
    void Hide() { Place(std::nullopt); }
    bool IsShown() const { return m_position.has_value(); }

protected:
    /// In map units.
    virtual float Size(float markerScaleRatio) const { return markerScaleRatio; }

private:
    void Place(std::optional<Vector2> position);
    void Draw(MapPainter& painter) const;

    std::optional<Vector2> m_position;
    MapDrawing m_drawing;
};

/// The pointer: a cursor that stops growing with the altitude once it is one map unit across.
class Isaretci : public Imlec
{
    float Size(float markerScaleRatio) const override { return std::clamp(markerScaleRatio, 0.0f, 1.0f); }
};

} // namespace Dravik::VelantoConnect
