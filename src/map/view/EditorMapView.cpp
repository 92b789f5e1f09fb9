/*
 * Gives the editor's map its hover help, when that is asked for, and its move cursor, which is
 * checked in every late update.
 */
#include "map/view/EditorMapView.h"

#include "core/text/STR.h"
#include "platform/input/Input.h"
#include "ui/help/FareMetni.h"
#include "ui/registry/RuntimeAssets.h"

#include <QCursor>

namespace Dravik::VelantoConnect {

EditorMapView::EditorMapView(QQuickItem* parent)
    : MapView(parent)
{
    FrameLoop::OnLateUpdate.Attach(this, &EditorMapView::UpdateCursor);
    FareMetni::OnWorldHelpWanted.Attach(
        this, [this](QPointF position, QString& help) { OfferHelp(position, help); });
}

void EditorMapView::OfferHelp(QPointF windowPosition, QString& help) const
{
    // Over the UI, or with no marker under the pointer, `help` stays as it came.
    const Nokta* point = Input::IsPointerOverUi() ? nullptr : m_markers.PointAt(mapFromScene(windowPosition));
    if (!point)
        return;
    const MapMarkerData& record = *point->Record();
    // A selected path point, or a marker with several coordinates, gets its name instead of the
    // key hint.
    const bool mayMove =
        point->IsSelected() && record.Coordinates.size() == 1 && record.MarkerType != MarkerType::PathPoint;
    help = mayMove ? STR::Pick("Taşımak için W tuşuna basın", "Press W to move it") : record.Name;
}

void EditorMapView::UpdateCursor()
{
    const bool isOnDragHandle = MapMarkersContainer::BlockSelection;
    // Stores the new state and compares the old one, so the cursor is touched only on a change.
    if (std::exchange(m_showsMoveCursor, isOnDragHandle) == isOnDragHandle)
        return;
    if (isOnDragHandle)
        setCursor(RuntimeAssets::MoveCursor);
    else
        unsetCursor();
}

} // namespace Dravik::VelantoConnect
