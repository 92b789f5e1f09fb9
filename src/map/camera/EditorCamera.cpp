/*
 * Turns mouse, touch and keypad input into camera movement, and gives other code jumps and flights
 * to a pose. Each frame a pinch is tried first, then clicks and zoom, then the drag. Drags and
 * pinches place the camera directly through Hold, while zooming and double-clicks start flights
 * through MoveToTarget. Jumps and flights both end at the heading in m_rotation, so that has to be
 * set before either.
 */
#include "map/camera/EditorCamera.h"

#include "map/markers/OtomatikBoyut.h"
#include "model/DCache.h"
#include "model/geometry/DMath.h"
#include "platform/input/Input.h"
#include "ui/dialogs/RayBlocker.h"
#include "ui/inspector/windows/InspectWindow.h"

#include <QLineF>

namespace Dravik::VelantoConnect {

namespace {

constexpr double FramingMargin = 1.4;
constexpr double DoubleClickSeconds = 0.2;
constexpr int FramesPerScaleRefresh = 10;
// The zoom factors multiply the altitude, so those below 1 zoom in. From 1000, one step in gives
// 500 and a fine step 850.
constexpr double ZoomInFactor = 0.5;
constexpr double ZoomOutFactor = 2;
constexpr double FineZoomInFactor = 0.85;
constexpr double FineZoomOutFactor = 1.15;

double WithinLimits(double altitude)
{
    return std::clamp(altitude, EditorCamera::MinimumAltitude, EditorCamera::MaximumAltitude);
}

} // namespace

EditorCamera::EditorCamera(MapCamera& camera, const MapMarkerZone& zone)
    : CameraRig(camera, zone)
    , m_rotation(StoredHeading())
{
    Camera.Pitch = 0;
    JumpToTarget(StartPose());
}

void EditorCamera::Start()
{
    if (!DCache::FromPreviewReturn.IsZero()) {
        // Must precede the jump, which copies m_rotation to the camera.
        m_rotation = StoredHeading();
        JumpToTarget(DCache::FromPreviewReturn);
        DCache::ResetEditorCaches();
    }
    OtomatikBoyut::boyutuYenile();
}

void EditorCamera::Update()
{
    ReadInput();
    if (FrameLoop::FrameCount() % FramesPerScaleRefresh == 0)
        OtomatikBoyut::boyutuYenile();
}

void EditorCamera::JumpToTarget(Vector3d pose)
{
    StopMovement();
    Camera.SetPose({pose.x, WithinLimits(pose.y), pose.z});
    Camera.Heading = m_rotation;
}

void EditorCamera::MoveToTarget(Vector3d pose, bool isInput)
{
    // Limited before the path is built, so that the path and the steps below end at the same
    // altitude.
    pose.y = WithinLimits(pose.y);
    const FlightPath path(Camera, pose);
    // A distance of 400 takes 20 / 20 = 1 second; 196 or less takes the minimum of 0.7, and 2500
    // or more the maximum of 2.5.
    const double seconds = std::clamp(std::sqrt(path.GroundDistance()) / TransitionSeconds,
                                      MinimumTransitionSeconds, MaximumTransitionSeconds);

    // For input, each step starts from the current altitude, not from that at take-off, so it
    // closes a share of what is left: from 100 towards 50, progress 0.5 gives 75 and a next step
    // at 0.6 gives 60. The heading closes in the same way. Progress 1 lands on the target.
    Fly(path, seconds, [this, path, pose, isInput](double progress) {
        Camera.Altitude = isInput ? std::lerp(Camera.Altitude, pose.y, progress) : path.AltitudeAt(progress);
        Camera.Heading = LerpAngle(Camera.Heading, m_rotation, progress);
    });
}

void EditorCamera::MoveToMapMarkers(const std::vector<MarkerPtr>& markers, bool jump)
{
    const auto pose = PoseThatFrames(markers, m_zone, FramingMargin);
    if (!pose)
        return;
    if (jump)
        JumpToTarget(*pose);
    else
        MoveToTarget(*pose, false);
}

void EditorCamera::MoveToBoundPosition(const std::vector<Vector2>& points)
{
    // Without points the bounds stay infinite and their center would not be a number.
    if (!points.empty())
        MoveToTarget(m_zone.PoseThatFrames(GroundBounds::Around(points), FramingMargin), false);
}

void EditorCamera::RotateToTarget(int heading)
{
    m_rotation = heading;
    // The target is the pose of this moment, so only the heading has a way to go.
    MoveToTarget(Camera.Pose(), true);
}

void EditorCamera::ZoomIn()
{
    // ReadInput returns early under Left Shift, so the wheel and keypad do not reach the fine
    // step; a direct call does.
    ZoomBy(Input::GetKey(KeyCode::LeftShift) ? FineZoomInFactor : ZoomInFactor);
}

void EditorCamera::ZoomOut()
{
    ZoomBy(Input::GetKey(KeyCode::LeftShift) ? FineZoomOutFactor : ZoomOutFactor);
}

void EditorCamera::ZoomBy(double factor)
{
    // Scales the altitude of this moment, so a second step during a zoom flight does not count
    // from the first one's target.
    MoveToTarget(Camera.Position.x, Camera.Position.y, Camera.Altitude * factor, true);
}

std::vector<Vector3> EditorCamera::GetViewPolygon3D() const
{
    std::vector<Vector3> polygon;
    for (const Vector2d corner : Camera.Footprint().Corners)
        polygon.push_back(DMath::OnGround(Vector2(corner)));
    return polygon;
}

float EditorCamera::GetViewSize() const
{
    const auto corners = Camera.Footprint().Corners;
    // Corners 0 and 1 are the top left and top right, so this is the width of the view along its
    // upper edge.
    return float(Distance(corners[0], corners[1]));
}

bool EditorCamera::IsMouseFree() const
{
    return !LockCam && !RayBlocker::LocksCamera() && !Input::IsPointerOverUi()
           && InspectWindow::TotalWindowCount() == 0;
}

void EditorCamera::ReadInput()
{
    // Left Shift belongs to the selection box.
    if (Input::GetKey(KeyCode::LeftShift) || !CameraDraggable || LockCam || RayBlocker::LocksCamera()) {
        // Forgetting the drag and the pinch keeps the camera from leaping to a pointer that moved
        // on while input was blocked.
        StopDrag();
        m_pinch.reset();
        return;
    }
    if (FollowPinch())
        return;

    if (IsMouseFree()) {
        if (Input::GetMouseButtonDown(MouseButton::Left)) {
            // Set before the double-click test, which clears it again when this is the second
            // click.
            m_dragOrigin = Camera.Pointer();
            DetectDoubleClick();
        }
        ReadZoomInput();
    }

    // A drag that began on the map goes on over the panels.
    if (IsDragging())
        Pan();
    // Checked after Pan, so that movement in the frame of the release still counts.
    if (!Input::GetMouseButton(MouseButton::Left))
        StopDrag();
}

void EditorCamera::ReadZoomInput()
{
    if (Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::LeftAlt))
        return;

    const double wheel = Input::MouseScroll();
    const auto pressed = [wheel](KeyCode key) {
        // The wheel wins over the keys in the same frame, and a plus or minus typed into a text
        // field does not zoom.
        return wheel == 0 && Input::GetKeyDown(key) && !Input::IsTextFieldFocused();
    };
    if (wheel > 0 || pressed(KeyCode::KeypadPlus))
        ZoomIn();
    else if (wheel < 0 || pressed(KeyCode::KeypadMinus))
        ZoomOut();
}

/// Returns whether two fingers have the camera.
bool EditorCamera::FollowPinch()
{
    const auto& touches = Input::Touches();
    // A pinch may grow out of a drag or begin with a press on the free map; once begun, it goes on
    // over the panels.
    const bool mayBegin = IsDragging() || (Input::GetMouseButtonDown(MouseButton::Left) && IsMouseFree());
    if (touches.size() < 2 || (!m_pinch && !mayBegin)) {
        // If the first finger is the one that stays, it drags on from where it is.
        if (std::exchange(m_pinch, std::nullopt) && Input::GetMouseButton(MouseButton::Left))
            m_dragOrigin = Camera.Pointer();
        return false;
    }

    const QLineF fingers(touches[0].Position, touches[1].Position);
    // A span of at least 1 keeps the division below defined when both fingers meet.
    const Pinch pinch{fingers.center() - Camera.Viewport.topLeft(), std::max(fingers.length(), 1.0)};
    if (m_pinch && (pinch.Center != m_pinch->Center || pinch.Span != m_pinch->Span)) {
        // The ground point must be read before the altitude changes. Fingers spreading from 100 to
        // 200 pixels halve the altitude, and Hold then brings that point under their new center.
        const Vector2d ground = Camera.GroundAt(m_pinch->Center);
        Camera.Altitude = WithinLimits(Camera.Altitude * m_pinch->Span / pinch.Span);
        Hold(ground, pinch.Center);
    }
    m_pinch = pinch;
    // A click before the pinch must not pair with one after it.
    m_firstClickTime.reset();
    StopDrag();
    return true;
}

void EditorCamera::Pan()
{
    const QPointF pointer = Camera.Pointer();
    // Needs a drag under way. A still pointer is left out because Hold would stop a flight, and
    // each step takes the present pointer as the next one's origin.
    if (pointer != *m_dragOrigin)
        Hold(Camera.GroundAt(*std::exchange(m_dragOrigin, pointer)), pointer);
}

void EditorCamera::Hold(Vector2d ground, QPointF viewportPoint)
{
    StopMovement();
    RefreshSpeedMultiplier();
    // GroundAt shifts by exactly as much as Position does, so one addition is enough: if (10, 0)
    // is wanted where (7, 0) lies, the camera moves by (3, 0).
    Camera.Position += ground - Camera.GroundAt(viewportPoint);
    OnViewMoved.Raise();
}

void EditorCamera::DetectDoubleClick()
{
    // A click that comes too late counts as the first of a new pair.
    if (!m_firstClickTime || FrameLoop::Time() - *m_firstClickTime > DoubleClickSeconds) {
        m_firstClickTime = FrameLoop::Time();
        return;
    }

    m_firstClickTime.reset();
    // The tremble of the second click must not end the flight.
    StopDrag();
    const Vector2d target = Camera.GroundUnderPointer();
    MoveToTarget(target.x, target.y, Camera.Altitude * ZoomInFactor, true);
}

} // namespace Dravik::VelantoConnect
