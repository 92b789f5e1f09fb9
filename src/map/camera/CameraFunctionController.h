#pragma once

#include "model/Forward.h"
#include "platform/loop/Behaviour.h"

#include <optional>

namespace Dravik::VelantoConnect {

/// Raises `OnMapMarkerCountChanged` when the active scene gains or loses markers.
class CameraFunctionController : public Behaviour
{
public:
    CameraFunctionController();

private:
    void LateUpdate() override;

    std::weak_ptr<SceneData> m_watchedScene;
    /// Nothing until the first count after a scene change, which is no change.
    std::optional<int> m_markerCount;
};

} // namespace Dravik::VelantoConnect
