#pragma once

#include "editor/mapping/MapInput.h"
#include "map/editing/Imlec.h"
#include "map/markers/Cizgi.h"
#include "map/markers/MapMarker.h"

namespace Dravik::VelantoConnect {

enum class MapStatus { ReadyForNewMarker, BeginningMarker, WorkingOnMarker };

/// Draws points, paths and polygons with the mouse, and puts stops on the selected path.
///
/// A right press starts a drawing and later takes its last point back; left clicks add points. A click on
/// the only point makes a pin, one on the last a path, and one on the first a polygon, or with Shift or Alt
/// a lasso that selects or deselects what it encloses.
class MarkerDrawing
{
public:
    /// What the active tool allows.
    struct Mode
    {
        bool IsMouseFree = true;
        bool MayEndAsPoint = true;
    };

    /// Once in each frame while a scene is shown.
    void cizimGuncelle(Mode mode);
    /// Drops the drawing that is under way.
    void Cancel();

    MapStatus Status() const { return m_status; }
    /// Whether the ring shows where a stop would go.
    bool IsSnapped() const { return m_imlec.IsShown(); }

private:
    void SetDrawStatus(MapStatus state);

    void update_YeniGostergeBekleniyor(bool isMouseFree);
    std::optional<Vector2> SnapToSelectedPath(std::optional<Vector2> ground);
    void StartMapMarkerDraw(Vector2 position);

    void update_CizimBekleniyor(bool mayEndAsPoint);
    void HandleClick(Vector2 ground, bool mayEndAsPoint);
    void NoktaOlusturOnaylandi(Vector2 position);
    bool WouldCross(Vector2 nextPoint) const;
    void CloseRing();
    void Finish(MarkerType type);

    MapStatus m_status = MapStatus::ReadyForNewMarker;
    QPointer<MapMarker> m_mapMarkerInDraw;
    /// Runs from the last point to the pointer.
    std::optional<Cizgi> m_rubberBand;
    Imlec m_imlec;
    ClickDetector m_clicks;
};

} // namespace Dravik::VelantoConnect
