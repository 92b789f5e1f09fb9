#pragma once

#include "model/Forward.h"
#include "platform/loop/Behaviour.h"
#include "platform/loop/SingletonBase.h"

namespace Dravik::VelantoConnect {

/// The presenter's map module: draws the active scene and flies the camera to it.
class SunumHaritaModulu : public Behaviour, public SingletonBase<SunumHaritaModulu>
{
public:
    /// Makes the markers larger, or smaller.
    static void tiklandi_arti_gosterge_boyutu();
    static void tiklandi_eksi_gosterge_boyutu();

private:
    void Start() override;
    void LateUpdate() override;
    void onRefresh() override;

    static void DrawPOIs();
    static void HandleCameraMovement(const MapData& scene);
};

} // namespace Dravik::VelantoConnect
