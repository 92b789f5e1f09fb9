#pragma once

#include "core/behaviours/ScriptableEventDataBase.h"

namespace Dravik::VelantoConnect {

struct ZoomInfo
{
    /// From the camera to the ground, in map units.
    float Distance = 0;
    float Zoom = 1;
};

using IZoomListener = IOnDataChanged<ZoomInfo>;

/// The zoom level on screen, and the camera's distance when it was chosen.
class ZoomScriptableData final : public ZoomInfo, public ScriptableEventDataBase<ZoomInfo>
{
    void OnScriptableDataChanged(const ZoomInfo& info) override { static_cast<ZoomInfo&>(*this) = info; }
};

} // namespace Dravik::VelantoConnect
