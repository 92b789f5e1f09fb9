/*
 * Watches the keys and the mouse each frame and turns a drag into changes of the markers'
 * selection. Begin remembers the start point and the markers selected by then, Follow updates the
 * rectangle and the selection, and End forgets those markers. In the frame of the release Follow
 * has to run before End, since the final deselection reads what End clears.
 */
#include "map/editing/GUISelectionBox.h"

#include "core/scenes/SceneListView.h"
#include "core/state/EventManager.h"
#include "core/state/Static.h"
#include "map/camera/EditorCamera.h"
#include "model/Records.h"
#include "platform/input/Input.h"
#include "storage/editing/MarkerEditing.h"
#include "ui/dialogs/RayBlocker.h"

#include <QLineF>

namespace Dravik::VelantoConnect {

namespace {

constexpr double LeastDragPixels = 5;

} // namespace

GUISelectionBox::GUISelectionBox(const MapCamera& camera)
    : m_camera(camera)
{
    // Markers remembered from the old scene must not take part in a drag on the new one.
    EventManager::OnSceneChanged.Attach(this, &GUISelectionBox::End);
}

void GUISelectionBox::Update()
{
    const ScenePtr scene = SceneListView::ActiveScene();
    // The camera is not draggable while a handle is being dragged.
    const bool maySelect = scene && Input::GetKey(KeyCode::LeftShift) && EditorCamera::CameraDraggable;
    if (maySelect && Input::GetMouseButtonDown(MouseButton::Left) && RayBlocker::Count() == 0
        && !Input::IsPointerOverUi())
        Begin();
    if (!m_isSelecting)
        return;

    if (maySelect)
        Follow(*scene->MapData);
    // Letting go of Shift midway ends the drag too, but without Follow, so the markers selected
    // before the drag stay selected.
    if (!maySelect || !Input::GetMouseButton(MouseButton::Left)) {
        End();
        MarkerEditingEvents::OnPanelOutdated.Raise();
    }
}

void GUISelectionBox::Begin()
{
    const auto& selection = Static::ActiveMapMarkerSelections();
    m_isSelecting = true;
    m_initialMousePosition = m_camera.Pointer();
    m_currentActiveMarkers = {selection.begin(), selection.end()};
}

void GUISelectionBox::Follow(const MapData& scene)
{
    m_area = QRectF(m_initialMousePosition, m_camera.Pointer()).normalized();
    emit changed();
    // A Shift click that hardly moves the pointer thus changes no selection.
    if (QLineF(m_initialMousePosition, m_camera.Pointer()).length() <= LeastDragPixels)
        return;

    SelectWhatIsInside(scene);
    if (Input::GetMouseButtonUp(MouseButton::Left))
        DeselectWhatWasSelected();
}

void GUISelectionBox::End()
{
    m_isSelecting = false;
    m_currentActiveMarkers.clear();
    emit changed();
}

void GUISelectionBox::SelectWhatIsInside(const MapData& scene) const
{
    std::vector<MarkerPtr> leftOutside;
    for (const MarkerPtr& marker : scene.MapMarkers) {
        // Markers selected before the drag are left alone here; their turn comes once, on release.
        if (marker->IsGroupMarker || m_currentActiveMarkers.contains(marker))
            continue;
        const bool isInside = IsWithinSelectionBounds(*marker);
        if (isInside && !marker->Selected)
            SetSelected(marker, true);
        else if (!isInside && marker->Selected)
            leftOutside.push_back(marker);
    }
    // These were picked up by this drag and lost again when the rectangle moved off them.
    Deselect(std::move(leftOutside));
}

void GUISelectionBox::DeselectWhatWasSelected() const
{
    std::vector<MarkerPtr> inside;
    for (const MarkerPtr& marker : m_currentActiveMarkers) {
        if (!marker->IsGroupMarker && IsWithinSelectionBounds(*marker))
            inside.push_back(marker);
    }
    Deselect(std::move(inside));
}

bool GUISelectionBox::IsWithinSelectionBounds(const MapMarkerData& marker) const
{
    // One coordinate inside is enough. A marker whose coordinates all lie outside does not count,
    // even if a line between two of them crosses the rectangle.
    return std::ranges::any_of(marker.Coordinates, [this](Vector2 coordinate) {
        const auto point = m_camera.Project(coordinate);
        return point && m_area.contains(*point);
    });
}

} // namespace Dravik::VelantoConnect
