/*
 * Turns an imported geometry into a marker record and adds it to the open scene, either as data
 * alone or drawn, with its components created and the cached map dropped.
 */
#include "editor/commands/NamedMarkers.h"

#include "core/scenes/SceneListView.h"
#include "editor/commands/EditRights.h"
#include "editor/commands/MarkerCommands.h"
#include "geodata/import/SceneGeometries.h"
#include "model/Records.h"
#include "storage/editing/MarkerEditing.h"

namespace Dravik::VelantoConnect {

MarkerPtr ImportNamedMarker(const DGeometry& namedMarker, bool draw, bool saveToCache)
{
    const ScenePtr scene = SceneListView::ActiveScene();
    if (!scene)
        return nullptr;

    const MarkerPtr record = namedMarker.ToMapMarker();
    if (!draw) {
        AppendMarkers(scene, {record});
        return record;
    }

    MarkerCommands::AppendAndDraw(scene, record);
    Bilesenleri_Olustur(record);
    DropCachedMap();
    // A polygon is saved even when saveToCache is false; a point is saved only when it is true.
    if (saveToCache || record->MarkerType != MarkerType::Point)
        SaveActiveScene();
    MarkerEditingEvents::OnPanelOutdated.Raise();
    return record;
}

} // namespace Dravik::VelantoConnect
