#pragma once

namespace Dravik::VelantoConnect {

/// How the user wants the cameras to fly.
class MapSettings
{
public:
    static constexpr float MaxCameraDurationMin = 3;
    static constexpr float MaxCameraDurationMax = 20;
    static constexpr float SinglePinCameraViewAltitudeDefault = 2;
    static constexpr float SinglePinCameraViewAltitudeMin = 1.5f;
    static constexpr float SinglePinCameraViewAltitudeMax = 15;

    /// The longest flight of the presenter's camera, in seconds.
    static float MaxCameraDuration();
    static void SetMaxCameraDuration(float seconds);

    /// The altitude from which a lone marker is framed.
    static float SinglePinCameraViewAltitude();
    static void SetSinglePinCameraViewAltitude(float altitude);

    /// Whether the presenter's camera sways.
    static bool CameraRotate();
    static void SetCameraRotate(bool rotate);
};

} // namespace Dravik::VelantoConnect
