#pragma once

#include "localserver/api/ApiCall.h"
#include "localserver/api/SceneApi.h"
#include "model/messages/PresentMessages.h"

#include <map>

namespace Dravik::VelantoConnect {

/// A presentation as the store holds it, its tree with the scenes reduced to their ids, and each scene that
/// the tree shows once, with how the presentation places it. Only the reading is done in the transaction;
/// the scenes are taken apart and put in their places after it.
struct StoredPresentAnswer
{
    struct PlacedScene
    {
        StoredScene Scene;
        std::optional<ScenePlacement> Placement;
    };

    PresentDataWeb Present;
    std::map<int, PlacedScene> Scenes;

    PresentGetResponse Finish();
};

PresentUpdateResponse Answer(const ApiCall& call, const DataServer_AddPresent& request);
PresentUpdateResponse Answer(const ApiCall& call, const DataServer_UpdatePresent& request);
StoredPresentAnswer Answer(const ApiCall& call, const DataServer_GetPresent& request);
PresentInfoResponse Answer(const ApiCall& call, const DataServer_GetPresentInfo& request);
PresentsInfoListResponse Answer(const ApiCall& call, const DataServer_GetMyPresents& request);
PresentsInfoListResponse Answer(const ApiCall& call, const DataServer_GetMyPresentsV1& request);
DataServerResponse Answer(const ApiCall& call, const DataServer_RemovePresent& request);
PresentRenameResponse Answer(const ApiCall& call, const DataServer_RenamePresent& request);
DataServerResponse Answer(const ApiCall& call, const DataServer_TogglePresentShare& request);
DataServerResponse Answer(const ApiCall& call, const DataServer_SetPresentShare& request);

} // namespace Dravik::VelantoConnect
