/*
 * Says for an import choice whether it can be used and, if not, why. The three RefusalOf functions
 * form a chain: the filter depends on the files, the target on the filter, the structure on the
 * target. Each returns nullopt when the choice is allowed. The answers for filter and target also
 * rest on the active scene, group, presentation and marker selections, so they can go stale when
 * one of these changes.
 */
#include "geodata/import/ImportChoices.h"

#include "core/scenes/GroupListView.h"
#include "core/scenes/SceneListView.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "geodata/import/SceneGeometries.h"
#include "platform/system/Log.h"

namespace Dravik::VelantoConnect {

namespace {

// An empty reason is still a refusal; only nullopt means allowed.
Refusal Unless(bool allowed, const QString& reason = {})
{
    return allowed ? std::nullopt : Refusal(reason);
}

template <typename Enum>
Refusal AllowUnknown(Enum value)
{
    // A value outside the cases is allowed and leaves a warning in the log.
    Log::Warning("Case not found: " + QString::number(static_cast<int>(value)));
    return std::nullopt;
}

Refusal UnlessFilteredByOwnPolygons(GeoFilter filter, const QString& withoutFilter)
{
    // Checked first so that this filter gets its own reason; None gets the caller's text.
    if (filter == GeoFilter::SelectedPolygons)
        return STR::CurrentTargetCannotBeUsedWithSelectedPolygons();
    return Unless(filter == GeoFilter::ActivePolygons, withoutFilter);
}

} // namespace

Refusal RefusalOf(GeoFilter filter, bool hasFiles)
{
    switch (filter) {
    case GeoFilter::PleaseSelectFiles:
        // The placeholder is allowed just while there are no files, and is refused without a
        // reason afterwards.
        return Unless(!hasFiles);
    case GeoFilter::None:
    case GeoFilter::ActivePolygons:
        return Unless(hasFiles, STR::PleaseSelectFiles());
    case GeoFilter::SelectedPolygons:
        if (!hasFiles)
            return STR::PleaseSelectFiles();
        return Unless(SceneListView::ActiveScene()
                          && !PolygonsOf(Static::ActiveMapMarkerSelections()).empty(),
                      "Aktif sahne veya seçili poligon bulunmadığı için kullanılamıyor");
    }
    return AllowUnknown(filter);
}

Refusal RefusalOf(TargetNode target, GeoFilter filter)
{
    // Until a real filter is chosen, the placeholder is the one target allowed.
    if (filter == GeoFilter::PleaseSelectFiles)
        return Unless(target == TargetNode::PleaseSelectGeoFilter, "Yükleme biçimi seçilmeli");

    const GroupPtr& group = GroupListView::ActiveGroup();
    switch (target) {
    case TargetNode::PleaseSelectGeoFilter:
        // Past the check above a filter is chosen, so the placeholder is refused, without a
        // reason.
        return QString();
    case TargetNode::SelectedScene:
        return Unless(SceneListView::ActiveScene() != nullptr, STR::NoAnyScenesSelectedForCurrentTarget());
    case TargetNode::SelectedGroup:
        if (!group)
            return STR::NoAnyGroupsSelectedForCurrentTarget();
        return Unless(filter == GeoFilter::None, STR::CannotUseGeoFilterWithCurrentTarget());
    case TargetNode::ActivePresent:
        return Unless(Static::ActivePresent && filter == GeoFilter::None,
                      STR::CannotaccessActivePresentation());
    case TargetNode::ForEachSceneInSelectedGroup:
        if (!group)
            return STR::NoAnyGroupsSelectedForCurrentTarget();
        if (group->Scenes.empty())
            return STR::NoAnyScenesFoundOnSelecteGroupForCurrentTarget();
        return UnlessFilteredByOwnPolygons(filter, STR::CurrentTargetreuqiresGeoFilter());
    case TargetNode::ForEachSceneInPresent:
        if (!Static::ActivePresent || !Static::ActivePresent->RootGroup->HasAnySubscene())
            return STR::NoScenesFoundInPresentationForCurrentTarget();
        return UnlessFilteredByOwnPolygons(filter, STR::CurrentTargetrequiresGeoFilter());
    }
    return AllowUnknown(target);
}

Refusal RefusalOf(Structure structure, TargetNode target)
{
    if (target == TargetNode::PleaseSelectGeoFilter)
        return Unless(structure == Structure::PleaseSelectTargetNode, "Hedef seçilmeli");

    // The two targets that can take new groups. The selected group also takes scenes, the
    // presentation does not: with ActivePresent, GeometriesToGroups passes and GeometriesToScenes
    // is refused.
    const bool holdsGroups = target == TargetNode::SelectedGroup || target == TargetNode::ActivePresent;
    switch (structure) {
    case Structure::PleaseSelectTargetNode:
        return QString();
    case Structure::GeometriesToMarkers:
    case Structure::FilesToMarkerGroups:
    case Structure::GeometriesToMarkerGroup:
        // Leaves SelectedScene and the two targets that go through many scenes.
        return Unless(!holdsGroups, STR::SelectedStructureCannotBeUsedWithSelectedTarget());
    case Structure::GeometriesToScenes:
    case Structure::FilesToScenes:
        return Unless(target == TargetNode::SelectedGroup, STR::MustTargetAGroupToBeAbleToCreateScenes());
    case Structure::GeometriesToGroups:
    case Structure::FilesToGroups:
        return Unless(holdsGroups, STR::SelectedStructureCannotBeUsedWithSelectedTarget());
    }
    return AllowUnknown(structure);
}

} // namespace Dravik::VelantoConnect
