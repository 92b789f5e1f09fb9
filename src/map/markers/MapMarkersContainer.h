#pragma once

#include "map/markers/MapMarker.h"
#include "platform/loop/Behaviour.h"
#include "platform/loop/SingletonBase.h"

namespace Dravik::VelantoConnect {

/// Makes, owns and picks the marker objects of the editor's map.
class MapMarkersContainer : public Behaviour, public Single::SingletonBase<MapMarkersContainer>
{
public:
    /// The colour of a new marker, and of fixed points.
    static inline Color DefaultMarkerColor{0.95f, 0.36f, 0.24f, 1};
    /// Set while the pointer is on a point's drag handle: a press there must select nothing.
    static inline bool BlockSelection = false;

    explicit MapMarkersContainer(const MapCamera& camera);

    /// After every `FinishMapMarkerDraw`.
    Event<> OnMarkerFinished;

    /// An object without points, linked with the record both ways, to be drawn with `AddPoint`.
    MapMarker& Create(MarkerPtr record);
    /// The finished object of a stored point, path (with its stops), polygon or fixed point. Nothing is
    /// saved.
    MapMarker& Spawn(MarkerPtr record);

    /// Every object but the fixed points, in order of creation.
    std::vector<MapMarker*> SpawnedMapMarkers() const { return LiveMarkers(false); }
    std::vector<MapMarker*> FixedPointMarkers() const { return LiveMarkers(true); }
    /// The point under a viewport point (`MapCamera::Pointer`), or null.
    Nokta* PointAt(QPointF viewportPoint) const;
    /// The active point nearest to a ground point; null only when there is none.
    Nokta* NearestPoint(Vector2d ground) const;

private:
    friend class MapMarker;

    void Update() override;
    std::vector<MapMarker*> LiveMarkers(bool fixedPoints) const;
    /// Deletes the removed objects, all in one go, when the next frame begins.
    void DeleteLater() { m_hasRemovedMarkers = true; }
    void DeleteRemoved();
    void ToggleMoveHandler() const;
    template <typename Measure>
    Nokta* Closest(Measure distanceOf) const;

    const MapCamera& m_camera;
    std::vector<std::unique_ptr<MapMarker>> m_markers;
    bool m_hasRemovedMarkers = false;
    MapDrawing m_drawing;
};

} // namespace Dravik::VelantoConnect
