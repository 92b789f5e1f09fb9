/*
 * Makes the conditions that menu items carry, and applies a verdict to items of the screen. The
 * makers only capture their records and read them when the condition is called, so a menu sees the
 * state at its opening. The last two functions call the condition at once and do not follow later
 * changes.
 */
#include "ui/menus/Validators.h"

#include "core/scenes/SceneListView.h"
#include "core/state/Static.h"
#include "model/Records.h"
#include "model/sources/DataSource.h"

#include <QQuickItem>

namespace Dravik::VelantoConnect {

ContextItemValidator HasActiveSceneValidator()
{
    return [] { return SceneListView::ActiveScene() != nullptr; };
}

ContextItemValidator HasIntroValidator()
{
    return [] { return false; };
}

ContextItemValidator PresentIsDataSourceValidator(PresentPtr present)
{
    return [present] {
        // The active presentation is looked up at each call, so the condition follows a switch to
        // another one. With neither set, it does not hold.
        const PresentPtr asked = present ? present : Static::ActivePresent;
        return asked && asked->IsDataSource();
    };
}

ContextItemValidator SceneEnabledValidator(GroupPtr group, ScenePtr scene)
{
    return [group, scene] { return std::ranges::count(group->DisabledScenes, scene->Id) == 0; };
}

ContextItemValidator SceneLinkedValidator(ScenePtr scene)
{
    return [scene] { return scene->ExtraData.IsConnected; };
}

ContextItemValidator IsTextElementValidator(MediaBoxPtr box)
{
    return [box] { return box->MediaType == MediaType::Text; };
}

ContextItemValidator IsOutlinedDataSourceValidator(DataSourcePtr source)
{
    return [source] { return source->DisablePolygonFill; };
}

ContextItemValidator GroupCanHaveSubgroupsValidator(GroupPtr group)
{
    // A group at MaxDepth - 1 may still take a subgroup, one at MaxDepth may not.
    return [group] { return group->GroupDepth() < GroupData::MaxDepth; };
}

ContextItemValidator GroupHasAnyConnectionValidator(GroupPtr group)
{
    return [group] { return group->HasAnyConnectedScene(); };
}

void CanvasGroupValidator(QQuickItem* group, const ContextItemValidator& validator, bool reverseValidator)
{
    group->setEnabled(validator() != reverseValidator);
}

void DestroyValidator(QQuickItem* item, const ContextItemValidator& validator, bool reverseValidator,
                      bool onlyDisable)
{
    const bool valid = validator() != reverseValidator;
    // Hidden at once, because deleteLater destroys the item only when control is back in the event
    // loop. A valid verdict also shows an item that was hidden before.
    item->setVisible(valid);
    if (!valid && !onlyDisable)
        item->deleteLater();
}

} // namespace Dravik::VelantoConnect
