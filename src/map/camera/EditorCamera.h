#pragma once

#include "map/camera/CameraRig.h"

#include <optional>

namespace Dravik::VelantoConnect {

/// The editor's camera. It looks straight down; the user drags, pinches, scrolls and double-clicks it.
class EditorCamera : public CameraRig, public SingletonBase<EditorCamera>
{
public:
    static constexpr double MinimumAltitude = 1;
    static constexpr double MaximumAltitude = 131072;
    /// A flight lasts the root of its distance divided by this, within the two bounds.
    static constexpr double TransitionSeconds = 20;
    static constexpr double MinimumTransitionSeconds = 0.7;
    static constexpr double MaximumTransitionSeconds = 2.5;

    /// Cleared by whatever else is being dragged.
    static inline bool CameraDraggable = true;
    /// Stops all input, as an open dialog does.
    static inline bool LockCam = false;

    EditorCamera(MapCamera& camera, const MapMarkerZone& zone);

    /// On every step of a drag, and after every flight.
    Event<> OnViewMoved;

    void JumpToTarget(Vector3d pose);
    void JumpToTarget(double x, double z, double altitude) { JumpToTarget({x, altitude, z}); }
    /// A flight that answers the user's input eases straight to its altitude and never rises on the way.
    void MoveToTarget(Vector3d pose, bool isInput);
    void MoveToTarget(double x, double z, double altitude, bool isInput)
    {
        MoveToTarget({x, altitude, z}, isInput);
    }
    /// Does nothing for markers without coordinates.
    void MoveToMapMarkers(const std::vector<MarkerPtr>& markers, bool jump);
    void MoveToBoundPosition(const std::vector<Vector2>& points);
    void RotateToTarget(int heading);
    /// Finer steps while Left Shift is held.
    void ZoomIn();
    void ZoomOut();

    /// The ground under the corners of the map, clockwise from the top left. All these are in map units.
    std::vector<Vector3> GetViewPolygon3D() const;
    Vector2 GetViewCenter() const { return Vector2(Camera.Position); }
    Vector2 GetMouseTarget() const { return Vector2(Camera.GroundUnderPointer()); }
    float GetViewSize() const;

    /// The map units that a drag of one pixel covers, as of the last drag or refresh.
    double SpeedMultiplier = 1;
    void RefreshSpeedMultiplier() { SpeedMultiplier = Camera.UnitsPerPixel(); }

    bool IsMouseFree() const;
    bool IsDragging() const { return m_dragOrigin.has_value(); }
    void StopDrag() { m_dragOrigin.reset(); }

private:
    struct Pinch
    {
        QPointF Center;
        double Span = 0;
    };

    void Start() override;
    void Update() override;
    void OnFlightEnded() override { OnViewMoved.Raise(); }

    void ReadInput();
    void ReadZoomInput();
    bool FollowPinch();
    void Pan();
    void DetectDoubleClick();
    void ZoomBy(double factor);
    /// Moves the camera so that the ground point lies under the viewport point.
    void Hold(Vector2d ground, QPointF viewportPoint);

    int m_rotation = 0;
    std::optional<QPointF> m_dragOrigin;
    std::optional<Pinch> m_pinch;
    std::optional<double> m_firstClickTime;
};

} // namespace Dravik::VelantoConnect
