#pragma once

namespace Dravik::VelantoConnect {

class EditorSceneBox;

/// The menu of a scene's row.
struct SceneContextMenu
{
    static void Show(EditorSceneBox& row);
};

} // namespace Dravik::VelantoConnect
