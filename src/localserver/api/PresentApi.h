#pragma once

#include "localserver/api/ApiCall.h"
#include "model/messages/PresentMessages.h"

namespace Dravik::VelantoConnect {

PresentUpdateResponse Answer(const ApiCall& call, const DataServer_AddPresent& request);
PresentUpdateResponse Answer(const ApiCall& call, const DataServer_UpdatePresent& request);
PresentGetResponse Answer(const ApiCall& call, const DataServer_GetPresent& request);
PresentInfoResponse Answer(const ApiCall& call, const DataServer_GetPresentInfo& request);
PresentsInfoListResponse Answer(const ApiCall& call, const DataServer_GetMyPresents& request);
PresentsInfoListResponse Answer(const ApiCall& call, const DataServer_GetMyPresentsV1& request);
DataServerResponse Answer(const ApiCall& call, const DataServer_RemovePresent& request);
PresentRenameResponse Answer(const ApiCall& call, const DataServer_RenamePresent& request);
DataServerResponse Answer(const ApiCall& call, const DataServer_TogglePresentShare& request);
DataServerResponse Answer(const ApiCall& call, const DataServer_SetPresentShare& request);

} // namespace Dravik::VelantoConnect
