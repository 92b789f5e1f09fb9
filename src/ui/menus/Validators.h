#pragma once

#include "model/Forward.h"
#include "ui/menus/ContextMenu.h"

class QQuickItem;

namespace Dravik::VelantoConnect {

// The conditions of menu items that concern only the presentation's records.

ContextItemValidator HasActiveSceneValidator();
/// Never holds: intros cannot be played from the home list.
ContextItemValidator HasIntroValidator();
/// Without a presentation it asks about the active one.
ContextItemValidator PresentIsDataSourceValidator(PresentPtr present = {});
/// The scene is played, that is, not among its group's disabled scenes.
ContextItemValidator SceneEnabledValidator(GroupPtr group, ScenePtr scene);
ContextItemValidator SceneLinkedValidator(ScenePtr scene);
ContextItemValidator IsTextElementValidator(MediaBoxPtr box);
ContextItemValidator IsOutlinedDataSourceValidator(DataSourcePtr source);
ContextItemValidator GroupCanHaveSubgroupsValidator(GroupPtr group);
ContextItemValidator GroupHasAnyConnectionValidator(GroupPtr group);

/// Lets an item take input exactly when the verdict, asked once, allows it.
void CanvasGroupValidator(QQuickItem* group, const ContextItemValidator& validator,
                          bool reverseValidator = false);
/// Hides an item, or without `onlyDisable` destroys it, when the verdict, asked once, is against it.
void DestroyValidator(QQuickItem* item, const ContextItemValidator& validator, bool reverseValidator = false,
                      bool onlyDisable = true);

} // namespace Dravik::VelantoConnect
