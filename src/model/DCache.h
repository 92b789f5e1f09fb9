#pragma once

#include "model/Forward.h"
#include "platform/math/Vector.h"

#include <QString>

#include <map>
#include <memory>

namespace Dravik::VelantoConnect {

/// Small things remembered for the length of a run.
class DCache
{
public:
    static inline int DataSourcePresentId = 0;
    /// The data-source presentation as last saved or prepared for editing; null before that.
    static inline PresentPtr DataSourcePresent;
    /// Where file dialogs open; empty for their default.
    static inline QString LastDirectory;
    /// Source scenes already fetched, by scene id.
    static inline std::map<int, ScenePtr> DataSourceScenes;
    /// Where the editor's camera returns after playing from the editor; zero for nowhere.
    static inline Vector3 FromPreviewReturn;
    /// The scene that was open when that position was taken; the position belongs to it alone.
    static inline std::weak_ptr<SceneData> FromPreviewScene;

    static void ResetShortTermCaches() { DataSourceScenes.clear(); }
    static void ResetEditorCaches()
    {
        FromPreviewReturn = {};
        FromPreviewScene.reset();
    }
};

} // namespace Dravik::VelantoConnect
