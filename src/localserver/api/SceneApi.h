#pragma once

#include "localserver/api/ApiCall.h"
#include "model/messages/SceneMessages.h"

namespace Dravik::VelantoConnect {

/// What a presentation says about one of its scenes, as opposed to what the scene holds.
struct ScenePlacement
{
    bool IsLinked = false;
    bool IsDataBound = false;

    static ScenePlacement Of(const SceneDataWeb& scene);
    void ApplyTo(SceneDataWeb& scene) const;
};

/// Whether anything but the id has been stored.
bool HasSceneContent(const ApiCall& call, int sceneId);

/// About how much of an answer the scene takes, found without reading it.
qint64 SceneAnswerBytes(const ApiCall& call, int sceneId);

/// The caller has checked that the user may read it.
SceneDataWeb LoadScene(const ApiCall& call, int sceneId);

/// Throws a `Refusal` unless each media box that the scene names is the user's own; 0, a new box, passes.
/// Every route that stores a scene asks this first.
void RequireOwnBoxes(const ApiCall& call, const SceneDataWeb& scene);

/// The caller has checked that the user owns it. A change gives every presentation that shows the scene a
/// newer date, which is what makes devices fetch those again.
void StoreScene(const ApiCall& call, SceneDataWeb scene);

NewSceneResponse Answer(const ApiCall& call, const DataServer_GetNewScene& request);
SceneGetResponse Answer(const ApiCall& call, const DataServer_GetScene& request);
SceneGetListResponse Answer(const ApiCall& call, const DataServer_GetScenes& request);
SceneUpdateResponse Answer(const ApiCall& call, const DataServer_UpdateScene& request);
SceneRenameResponse Answer(const ApiCall& call, const DataServer_RenameScene& request);
MediaBoxDataAddResponse Answer(const ApiCall& call, const DataServer_AddMediaBox& request);

} // namespace Dravik::VelantoConnect
