/*
 * Flies the presentation's tilted camera from scene to scene and lets it sway while it rests. A
 * scene is first resolved to a pose and heading, then flown to by hedefe_git, which also sets the
 * time. The heading without sway is kept in m_rotation, apart from the sway angle, so that flights
 * and sway can run together.
 */
#include "map/camera/PresentCamera.h"

#include "core/settings/MapSettings.h"
#include "core/state/Static.h"
#include "map/markers/OtomatikBoyut.h"
#include "model/Records.h"

#include <QGuiApplication>
#include <QLineF>

namespace Dravik::VelantoConnect {

namespace {

constexpr double FramingMargin = 1.8;
constexpr double SwaySeconds = 5;
constexpr double SecondsPerDoubledClimb = 0.25;

} // namespace

PresentCamera::PresentCamera(MapCamera& camera, const MapMarkerZone& zone)
    : CameraRig(camera, zone)
    , m_maximumTransitionSeconds(MapSettings::MaxCameraDuration())
    , m_rotation(StoredHeading())
    , m_targetRotation(m_rotation)
{
    // Without an open presentation the speed keeps its initial value.
    if (Static::ActivePresent)
        m_cameraSpeed = Static::ActivePresent->Properties.CameraSpeed;
    Camera.Pitch = MapCamera::PresenterPitchDegrees;

    JumpToTarget(OpeningPose());

    if (MapSettings::CameraRotate()) {
        // One way takes 5 seconds, so a full swing there and back takes 10.
        Tween::To(this, 0.0, SwayDegrees, SwaySeconds,
                  [this](double angle) {
                      // Kept even when the camera is not turned, so the next heading applied
                      // includes the sway so far.
                      m_rotationTweenerRelativeAngle = angle;
                      // A flight turns the camera in every frame anyway; at rest each redraw of the map
                      // costs a whole frame, so the sway waits until it shows, and always reaches its ends.
                      const bool atAnEnd = angle == 0.0 || angle == SwayDegrees;
                      if (IsFlying() || atAnEnd || SwayShows())
                          ApplyHeading();
                  })
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::Forever, LoopType::Yoyo);
    }
}

bool PresentCamera::SwayShows() const
{
    // Tries the turn on a copy and measures how far the ground under each corner would move. The
    // comparison is with the heading last applied, so steps too small to show add up until they
    // do.
    MapCamera swayed = Camera;
    swayed.Heading = m_rotation + m_rotationTweenerRelativeAngle;
    if (swayed.Heading == Camera.Heading)
        return false;
    // The corners lie farthest from the point that the camera turns about, so they move the most.
    const double width = Camera.Viewport.width();
    const double height = Camera.Viewport.height();
    // At a ratio of 2, half a logical pixel already shows. Without an application object the ratio
    // counts as 1.
    const double devicePixel = 1 / (qGuiApp ? qGuiApp->devicePixelRatio() : 1.0);
    for (const QPointF corner :
         {QPointF(0, 0), QPointF(width, 0), QPointF(0, height), QPointF(width, height)}) {
        const std::optional<QPointF> moved = swayed.Project(Camera.GroundAt(corner));
        if (!moved || QLineF(*moved, corner).length() >= devicePixel)
            return true;
    }
    return false;
}

void PresentCamera::Update()
{
    OtomatikBoyut::boyutuYenile();
}

void PresentCamera::JumpToTarget(Vector3d pose)
{
    StopMovement();
    Camera.SetPose(pose);
    ApplyHeading();
}

void PresentCamera::MoveToTarget(Vector3d pose, double targetHeading)
{
    // Set first, because the flight's steps read it.
    m_targetRotation = targetHeading;
    // The pose holds the altitude in y, while hedefe_git takes it last.
    hedefe_git(pose.x, pose.z, pose.y);
}

void PresentCamera::MoveToMapMarkers(const MapData& data)
{
    // Without markers to frame, the camera stays in place and only turns.
    MoveToTarget(PoseThatFrames(data.MapMarkers, m_zone, FramingMargin).value_or(Camera.Pose()),
                 data.CameraRotation);
}

void PresentCamera::MoveToScene(const MapData& scene)
{
    const Destination destination = DestinationOf(scene, m_zone);
    MoveToTarget(destination.Pose, destination.Heading);
}

PresentCamera::Destination PresentCamera::DestinationOf(const MapData& scene, const MapMarkerZone& zone)
{
    // A camera set for the scene comes before its markers. With neither, the presentation's start
    // pose and heading apply, which needs an open presentation.
    const std::optional<Vector3d> own = scene.ForcedCamera.IsZero()
                                            ? PoseThatFrames(scene.MapMarkers, zone, FramingMargin)
                                            : Vector3d(scene.ForcedCamera);
    Destination destination = own ? Destination{*own, scene.CameraRotation}
                                  : Destination{StartPose(), Static::ActivePresent->Properties.StartRotation};
    // The same limits as in hedefe_git, so the destination told here is the one a flight reaches.
    destination.Pose.y = std::clamp(destination.Pose.y, minimumAltitude, maximumAltitude);
    return destination;
}

Vector3d PresentCamera::OpeningPose()
{
    // A stored camera below the ground would show nothing.
    const Vector3d start = StartPose();
    // Only an altitude of zero or less is replaced; others pass without the limits that flights
    // obey.
    return {start.x, start.y > 0 ? start.y : minimumAltitude, start.z};
}

void PresentCamera::hedefe_git(double x, double z, double altitude)
{
    altitude = std::clamp(altitude, minimumAltitude, maximumAltitude);
    const FlightPath path(Camera, {x, altitude, z});

    // The start heading is copied because each step overwrites m_rotation. Measured from a fixed
    // start, the turn follows progress evenly: from 0 to 90, it is at 45 halfway.
    Fly(path, DurationOf(path, altitude), [this, path, startRotation = m_rotation](double progress) {
        Camera.Altitude = path.AltitudeAt(progress);
        m_rotation = LerpAngle(startRotation, m_targetRotation, progress);
        ApplyHeading();
    });
}

double PresentCamera::DurationOf(const FlightPath& path, double targetAltitude) const
{
    const double atSpeed = std::sqrt(path.GroundDistance()) / m_cameraSpeed;
    // std::clamp requires ordered bounds, but the maximum is a setting; this form is defined for
    // any value of it.
    const double seconds = atSpeed < MinimumTransitionSeconds ? MinimumTransitionSeconds
                                                              : std::min(atSpeed, m_maximumTransitionSeconds);
    // The distance is never below 1, so this singles out flights that go almost straight up or
    // down, whose ground distance says nothing about their length.
    if (path.GroundDistance() > 1)
        return seconds;
    // An altitude change of 1024 adds 10 * 0.25 = 2.5 seconds, even beyond the maximum. Changes
    // below 1 count as 1 and add nothing.
    return seconds
           + std::log2(std::max(std::abs(targetAltitude - Camera.Altitude), 1.0)) * SecondsPerDoubledClimb;
}

float PresentCamera::MapFloat(float x, float in_min, float in_max, float out_min, float out_max)
{
    // Maps 5 in 0 to 10 onto 150 in 100 to 200. Nothing is clamped, so 15 gives 250; the input
    // bounds must differ.
    return (x - in_min) * (out_max - out_min) / (in_max - in_min) + out_min;
}

} // namespace Dravik::VelantoConnect
