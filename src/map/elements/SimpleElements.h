#pragma once

#include "map/elements/MapElement.h"

namespace Dravik::VelantoConnect {

/// The label of a stop on a path. One without title or picture shrinks to a small mark.
class MapLineElement : public MapElement
{
public:
    MapLineElement();

    /// The labels made so far.
    static inline int PivotOrder = 0;

    void SetContext(const MapElementData& data) override;
    std::optional<OverlayRow> OnUpdate(const MapCamera& camera) override;
};

/// A row of the legend.
class MapLejantElement : public MapElement
{
public:
    MapLejantElement();

    void SetContext(const MapElementData& data) override;
    std::optional<OverlayRow> OnUpdate(const MapCamera& camera) override;
};

/// A titled rectangle on the screen around a set of ground points.
class OverlayMapElement : public MapElement
{
public:
    OverlayMapElement();

    void SetContext(const MapElementData& data) override;
    std::optional<OverlayRow> OnUpdate(const MapCamera& camera) override;

private:
    std::vector<Vector2> m_positions;
};

/// A plain card in the description's colour, with its title as it is written.
class MapFavoriteElement : public MapElement
{
public:
    MapFavoriteElement();

    void SetContext(const MapElementData& data) override;
};

} // namespace Dravik::VelantoConnect
