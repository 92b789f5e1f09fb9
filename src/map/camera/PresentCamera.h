#pragma once

#include "map/camera/CameraRig.h"

namespace Dravik::VelantoConnect {

/// The presenter's camera. It is pitched, flies from scene to scene, and may sway gently meanwhile.
class PresentCamera : public CameraRig, public SingletonBase<PresentCamera>
{
public:
    static constexpr double minimumAltitude = 1;
    static constexpr double maximumAltitude = 118800;
    static constexpr double MinimumTransitionSeconds = 1;
    static constexpr double SwayDegrees = -5;

    struct Destination
    {
        Vector3d Pose;
        int Heading = 0;
    };
    /// The scene's own camera, or else the framing of its markers, or else the presentation's start.
    static Destination DestinationOf(const MapData& scene, const MapMarkerZone& zone);
    /// Where the camera stands when the presenter opens: the presentation's start, its altitude as it is.
    static Vector3d OpeningPose();

    /// Stands at the presentation's start, and takes its speed and the user's camera settings.
    PresentCamera(MapCamera& camera, const MapMarkerZone& zone);

    void MoveToTarget(Vector3d pose, double targetHeading);
    void MoveToScene(const MapData& scene);
    /// Frames the markers; without any it only turns to the data's heading.
    void MoveToMapMarkers(const MapData& data);
    /// Flies there, turning to the heading that was asked for last.
    void hedefe_git(double x, double z, double altitude);
    /// Takes the altitude as it is.
    void JumpToTarget(Vector3d pose);

    static float MapFloat(float x, float in_min, float in_max, float out_min, float out_max);

private:
    void Update() override;
    void ApplyHeading() { Camera.Heading = m_rotation + m_rotationTweenerRelativeAngle; }
    /// Whether the sway has turned the camera by a pixel or more at the edge of the picture since its
    /// heading was last applied.
    bool SwayShows() const;
    double DurationOf(const FlightPath& path, double targetAltitude) const;

    double m_cameraSpeed = 5;
    double m_maximumTransitionSeconds;
    double m_rotation;
    double m_targetRotation;
    double m_rotationTweenerRelativeAngle = 0;
};

} // namespace Dravik::VelantoConnect
