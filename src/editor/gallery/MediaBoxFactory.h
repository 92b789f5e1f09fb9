#pragma once

#include "model/Forward.h"
#include "model/media/MediaBoxData.h"
#include "platform/loop/Event.h"
#include "platform/loop/Task.h"

#include <QStringList>

namespace Dravik::VelantoConnect {

inline constexpr int PicturesInPair = 2;

/// Turns picture and video files into media boxes. Batches run one after another, each with its own step bar.
class MediaBoxFactory
{
public:
    /// The boxes go to `scene` when the batch ends, or nowhere if the open presentation has lost that scene.
    /// A file that cannot be imported is left out and named in a warning.
    static void CreateMediasFromPaths(const QStringList& paths, MediaType type, const ScenePtr& scene);

    /// With a box that has been appended to a scene, which need not be the open one.
    static inline Event<const MediaBoxPtr&> OnMediaCreated;

private:
    static Task<> RunBatch(QStringList paths, MediaType type, ScenePtr scene);

    static inline int s_startedBatches = 0;
    static inline int s_endedBatches = 0;
};

} // namespace Dravik::VelantoConnect
