/*
 * Ties one record to its row in the list model. The constructor enters the row in the record's
 * `MapMarkerBox`, and the link lasts while that field points back here; clearing it, or making a
 * newer row for the record, cuts this one off.
 */
#include "editor/markerlist/MarkerListItemView.h"

#include "core/state/Static.h"
#include "editor/markerlist/MarkerListView.h"
#include "map/camera/EditorCamera.h"
#include "map/markers/MapMarker.h"
#include "model/Records.h"
#include "storage/editing/MarkerEditing.h"

namespace Dravik::VelantoConnect {

namespace {

/// The point of a lone text or shape, which reaches beyond its one coordinate.
const Nokta* LoneElement(const std::vector<MarkerPtr>& markers)
{
    if (markers.size() != 1 || !(markers.front()->IsTextElement || markers.front()->IsShapeElement))
        return nullptr;
    const MapMarker* object = MapMarker::Of(*markers.front());
    // On null the caller falls back to framing the whole selection.
    return object && !object->Points().empty() ? object->Points().front().get() : nullptr;
}

} // namespace

MarkerListItemView::MarkerListItemView(MarkerListView& list, MarkerPtr record)
    : m_list(list)
    , m_record(std::move(record))
{
    m_record->MapMarkerBox = this;
}

bool MarkerListItemView::IsLinked() const
{
    return m_record->MapMarkerBox == this;
}

void MarkerListItemView::UpdateView()
{
    // A hidden row has index -1, for which the model has no cell to report.
    if (ShownIndex != Hidden)
        emit m_list.dataChanged(m_list.index(ShownIndex), m_list.index(ShownIndex));
}

void MarkerListItemView::OnClick() const
{
    // The click comes first, since the camera is to frame the selection as the click leaves it.
    tiklandi(m_record);

    const auto& selection = Static::ActiveMapMarkerSelections();
    if (const Nokta* element = LoneElement(selection))
        EditorCamera::Instance()->MoveToBoundPosition(element->GetBounds());
    else
        EditorCamera::Instance()->MoveToMapMarkers(selection, false);
}

} // namespace Dravik::VelantoConnect
