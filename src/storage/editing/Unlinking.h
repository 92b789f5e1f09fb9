#pragma once

#include "model/Forward.h"
#include "platform/loop/Event.h"
#include "platform/loop/Task.h"

#include <QString>

/// Gives scenes ids of their own on the data server. The forms with callbacks go on when the screen is left.
namespace Dravik::VelantoConnect {

/// Reserves a scene id; 0 when the server gives none.
Task<int> ReserveSceneId(QString sceneName);
/// Gives a scene that has no id one, asking up to three times.
Task<bool> RequestSceneId(ScenePtr scene);

/// An independent copy that belongs to the signed-in user; null on failure.
Task<ScenePtr> GetNewCoroutine(ScenePtr scene);
Task<GroupPtr> GetNewCoroutine(GroupPtr group);
void GetNew(ScenePtr scene, std::function<void(const ScenePtr&)> onSuccess,
            std::function<void(const QString&)> onFailed = {});

/// Makes scenes independent of those they are linked to. Groups, scenes and media boxes remain the same
/// objects, and hidden scenes stay hidden. Cards and charts become files of their own; pictures and videos
/// stay shared. After a failure nothing has changed.
Task<bool> UnlinkCoroutine(ScenePtr scene);
Task<bool> UnlinkCoroutine(GroupPtr group);
Task<bool> UnlinkCoroutine(PresentPtr present);
void Unlink(ScenePtr scene, Action onSuccess, Action onFailed = {});
void Unlink(GroupPtr group, Action onSuccess, Action onFailed = {});
void Unlink(PresentPtr present, Action onSuccess, Action onFailed = {});

} // namespace Dravik::VelantoConnect
