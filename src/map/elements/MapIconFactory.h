#pragma once

#include "map/camera/MapCamera.h"
#include "map/tiles/ZoomScriptableData.h"
#include "map/view/OverlayModel.h"
#include "model/tree/MapData.h"
#include "platform/loop/Behaviour.h"

namespace Dravik::VelantoConnect {

/// Shows a scene's public places, such as museums and parks, as small icons once the camera is close.
class MapIconFactory : public Behaviour
{
public:
    static constexpr int zoomLevelForVisibility = 15;

    MapIconFactory(const MapCamera& camera, const ZoomScriptableData& zoomData);

    OverlayModel Views;

    /// Replaces the icons. One whose category has no picture is left out.
    void Show(const std::vector<MapIconData>& icons);

private:
    struct MapIconViewPair
    {
        Vector2 Coordinate;
        OverlayLook Look;
    };

    void LateUpdate() override;

    const MapCamera& m_camera;
    const ZoomScriptableData& m_zoomData;
    std::vector<MapIconViewPair> m_instantiatedViews;
};

} // namespace Dravik::VelantoConnect
