#pragma once

#include "map/elements/MapElement.h"

namespace Dravik::VelantoConnect {

/// What shows a point marker: a card with its title and picture, a badge when its name is a number, or a pin
/// when it has neither name nor picture.
class MapPointElement : public MapElement
{
public:
    MapPointElement();

    /// Gives the card a star when the camera comes close.
    bool IsStar = false;

    void SetContext(const MapElementData& data) override;
    std::optional<OverlayRow> OnUpdate(const MapCamera& camera) override;
    void OnCameraCloseToMarkers() override;
    void Draw(MapPainter& painter, bool isMovingLayer) const override;
    void SwitchOn() override;

private:
    void SetTitle(const QString& title);
    void RedrawPin() const;

    Color m_color;
    bool m_showsPin = false;
    bool m_hasPinSettled = false;
};

} // namespace Dravik::VelantoConnect
