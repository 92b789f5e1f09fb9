/*
 * Polls the mouse in each update and turns presses into signals, while a change of scene is passed
 * straight on.
 */
#include "ui/widgets/DismissWatcher.h"

#include "core/state/EventManager.h"
#include "platform/input/Input.h"

namespace Dravik::VelantoConnect {

DismissWatcher::DismissWatcher(QObject* parent)
    : ComponentBehaviour(parent)
{
    EventManager::OnSceneChanged.Attach(this, &DismissWatcher::sceneChanged);
}

void DismissWatcher::Update()
{
    if (Input::GetMouseButtonDown(MouseButton::Right))
        emit rightPressed();
    const QQuickItem* item = Target();
    // `contains` expects the item's own coordinates, hence the mapping. Without a target, a left
    // press is not reported.
    if (item && Input::GetMouseButtonDown(MouseButton::Left)
        && !item->contains(item->mapFromScene(Input::MousePosition())))
        emit pressedBeside();
}

} // namespace Dravik::VelantoConnect
