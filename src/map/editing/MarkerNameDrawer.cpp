/*
 * Picks markers with a visible name every few frames and projects their first coordinates anew
 * each frame, so the labels keep up with the camera while the walk through the whole scene stays
 * rare. The picked markers are shared between the two steps, and the counts are read from them and
 * from the labels.
 */
#include "map/editing/MarkerNameDrawer.h"

#include "core/scenes/SceneListView.h"
#include "map/markers/MapMarker.h"
#include "map/tiles/TileGrid.h"
#include "model/Records.h"
#include "model/geometry/DMath.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr int FramesPerPick = 15;
constexpr int LongestName = 50;

bool HasVisibleName(const MarkerPtr& record)
{
    const MapMarker* marker = MapMarker::Of(*record);
    return marker && marker->IsNameVisible() && !record->Coordinates.empty();
}

} // namespace

MarkerNameDrawer::MarkerNameDrawer(const MapCamera& camera, const ZoomScriptableData& zoomData)
    : m_camera(camera)
    , m_zoomData(zoomData)
{}

void MarkerNameDrawer::LateUpdate()
{
    // The counter is raised first, so the first pick comes in the 15th frame, and no labels show
    // before it.
    const bool picks = ++m_frames % FramesPerPick == 0;
    if (picks)
        UpdateVisibleMarkerViews();

    std::vector<OverlayRow> rows;
    for (int id = 0; const MarkerPtr& marker : m_visibleMarkers) {
        // A marker may have been deleted, moved or renamed since it was picked.
        if (const auto point =
                HasVisibleName(marker) ? m_camera.Project(marker->Coordinates.front()) : std::nullopt)
            rows.push_back({id, QRectF(point->toPoint(), QSizeF(0, 0)), {marker->Name.left(LongestName)}});
        // Counted for skipped markers too, so a label keeps its id between picks when a marker
        // before it drops out.
        ++id;
    }
    m_labels.Show(rows);
    // The counts are told once the labels of the pick are there.
    if (picks)
        emit picked();
}

void MarkerNameDrawer::UpdateVisibleMarkerViews()
{
    m_visibleMarkers.clear();
    if (const ScenePtr scene = SceneListView::ActiveScene()) {
        // The cast drops the fraction: 15.5 allows 15 names.
        const auto allowed =
            int(DMath::Remap(m_zoomData.Zoom, TileGrid::min_zoom_level, TileGrid::max_zoom_level,
                             LowZoomLevelViewCount, HighZoomLevelViewCount));
        for (const MarkerPtr& marker : scene->MapData->MapMarkers) {
            // Markers are taken in the scene's order, so when there are too many the later ones go
            // without a label.
            if (CurrentMaxViewCount() >= allowed)
                break;
            if (HasVisibleName(marker))
                m_visibleMarkers.push_back(marker);
        }
    }
}

QString MarkerNameDrawer::Counts() const
{
    const ScenePtr scene = SceneListView::ActiveScene();
    return QString("Names: Current:%1/Max:%2/Visible&HasName:%3")
        .arg(m_labels.rowCount())
        .arg(CurrentMaxViewCount())
        .arg(scene ? std::ranges::count_if(scene->MapData->MapMarkers, HasVisibleName) : 0);
}

} // namespace Dravik::VelantoConnect
