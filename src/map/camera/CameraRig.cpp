/*
 * Flies the camera along a path with a single progress tween. Each step sets the ground position,
 * lets the caller's `steer` do its part, then checks the two once-per-flight announcements against
 * the camera as it now stands. Starting a flight first ends the one under way.
 */
#include "map/camera/CameraRig.h"

#include "core/config/UserConfig.h"
#include "core/scenes/SceneListView.h"
#include "core/settings/MapSettings.h"
#include "core/state/EventManager.h"
#include "core/state/Static.h"
#include "model/Records.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr double CloseProgress = 0.9;

} // namespace

CameraRig::CameraRig(MapCamera& camera, const MapMarkerZone& zone)
    : Camera(camera)
    , m_zone(zone)
{}

Vector3 CameraRig::StartPose()
{
    const PresentPtr& present = Static::ActivePresent;
    // A start camera of all zeros counts as not set.
    return present && !present->StartCam.IsZero() ? present->StartCam : UserConfig::Get().DefaultStartCamera;
}

int CameraRig::StoredHeading()
{
    if (const ScenePtr scene = SceneListView::ActiveScene())
        return scene->MapData->CameraRotation;
    return Static::ActivePresent ? Static::ActivePresent->Properties.StartRotation : 0;
}

void CameraRig::StopMovement()
{
    if (!IsFlying())
        return;
    m_planarTweener.Kill();
    OnFlightEnded();
}

void CameraRig::Fly(const FlightPath& path, double seconds, std::function<void(double)> steer)
{
    // The old flight's end hook runs here, before anything of the new flight is set.
    StopMovement();
    m_hasSeenTarget = false;
    m_hasComeClose = false;

    const auto advance = [this, path, steer](double progress) {
        Camera.Position = path.PositionAt(progress);
        steer(progress);
        AnnounceProgress(path.Target(), progress);
    };
    // Linear easing keeps progress equal to the share of time passed, which `steer` expects.
    m_planarTweener = Tween::Progress(this, seconds, advance).SetEase(Ease::Linear).OnComplete([this] {
        EventManager::OnCameraMovementStop.Raise();
        OnFlightEnded();
    });
    EventManager::OnCameraMovementStart.Raise();
}

void CameraRig::AnnounceProgress(Vector2d target, double progress)
{
    const bool seesTarget = !m_hasSeenTarget && Camera.Sees(target);
    const bool comesClose = !m_hasComeClose && progress > CloseProgress;
    // Set before the events go out, so that a handler starting another flight leaves that flight's
    // flags cleared.
    m_hasSeenTarget |= seesTarget;
    m_hasComeClose |= comesClose;

    if (seesTarget)
        EventManager::OnCameraTargetInViewport.Raise();
    if (comesClose)
        EventManager::OnCameraCloseToMarkers.Raise();
}

std::optional<Vector3d> CameraRig::PoseThatFrames(const std::vector<MarkerPtr>& markers,
                                                  const MapMarkerZone& zone, double margin)
{
    GroundBounds bounds;
    for (const MarkerPtr& marker : markers) {
        for (const Vector2 point : marker->Coordinates)
            bounds.Include(point);
    }

    if (bounds.IsEmpty())
        return std::nullopt;
    // Markers all at one point have no extent to fit: (3, 7) gives x 3, the configured altitude
    // and z 7.
    if (bounds.Size().IsZero())
        return Vector3d{bounds.Min.x, double(MapSettings::SinglePinCameraViewAltitude()), bounds.Min.y};
    return zone.PoseThatFrames(bounds, margin);
}

} // namespace Dravik::VelantoConnect
