#pragma once

#include "map/camera/FlightPath.h"
#include "map/camera/MapMarkerZone.h"
#include "model/Forward.h"
#include "platform/loop/Behaviour.h"
#include "platform/motion/Tween.h"

namespace Dravik::VelantoConnect {

/// A camera's speed, ground position and height, as a plain record.
struct CameraMovementController
{
    float Speed = 0;
    Vector2d Planar;
    double Altitude = 0;
};

/// What the editor's and the presenter's cameras share: one flight at a time, and its events. A pose is
/// (x, altitude, z) in map units.
class CameraRig : public Behaviour
{
public:
    /// Ends the flight where it is, without a stop event.
    void StopMovement();
    bool IsFlying() const { return m_planarTweener.IsPlaying(); }
    Vector3 GetCameraTransform() const { return Vector3(Camera.Pose()); }

    /// The presentation's start camera, or the configured one.
    static Vector3 StartPose();
    /// The heading of the active scene, or else the one that the presentation starts with.
    static int StoredHeading();

    MapCamera& Camera;

protected:
    CameraRig(MapCamera& camera, const MapMarkerZone& zone);

    /// Moves over the ground along the path. `steer` sets altitude and heading for the share of the time
    /// that has passed.
    void Fly(const FlightPath& path, double seconds, std::function<void(double)> steer);
    /// After a flight has arrived or was cut short.
    virtual void OnFlightEnded() {}

    /// Nothing when the markers have no coordinate.
    static std::optional<Vector3d> PoseThatFrames(const std::vector<MarkerPtr>& markers,
                                                  const MapMarkerZone& zone, double margin);

    const MapMarkerZone& m_zone;

private:
    void AnnounceProgress(Vector2d target, double progress);

    Tween m_planarTweener;
    bool m_hasSeenTarget = false;
    bool m_hasComeClose = false;
};

} // namespace Dravik::VelantoConnect
