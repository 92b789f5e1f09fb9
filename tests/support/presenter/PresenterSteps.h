#pragma once

#include "core/scenes/SceneListView.h"
#include "media/viewer/MediaManagerController.h"
#include "model/Records.h"
#include "support/TestEnvironment.h"
#include "support/TestWindow.h"

namespace Dravik::VelantoConnect::Testing {

/// The active scene's name, followed by "#" and the number of the box while the viewer is open.
inline QString PlayPosition()
{
    const ScenePtr& scene = SceneListView::ActiveScene();
    const MediaManager& viewer = *MediaManagerController::Instance()->Manager();
    return (scene ? scene->Name : "-")
           + (viewer.IsOpen() ? '#' + QString::number(viewer.MediaList.Index() + 1) : QString());
}

/// Takes a step that many times, and gives the position after each.
inline QString Walk(int steps, const Action& step)
{
    QStringList positions;
    for (int i = 0; i < steps; ++i) {
        step();
        positions += PlayPosition();
    }
    return positions.join(' ');
}

inline QString Walk(const WindowDriver& window, Qt::Key key, int steps)
{
    return Walk(steps, [&] { window.Press(key); });
}

} // namespace Dravik::VelantoConnect::Testing
