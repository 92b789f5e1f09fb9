#pragma once

#include "model/web/WebRecords.h"
#include "platform/loop/Task.h"

#include <functional>
#include <optional>

/// Builds the forms that go to the data server. On the way the records get the server ids that they lack,
/// and their files are uploaded. A step gives nothing when any part of it has failed.
namespace Dravik::VelantoConnect {

Task<std::optional<PresentDataWeb>> GetForWebCoroutine(PresentPtr present);
/// Runs on the progress overlay.
void GetForWeb(PresentPtr present, std::function<void(const PresentDataWeb&)> callback,
               std::function<void(const QString&)> onFailed = {});

Task<std::optional<GroupDataWeb>> GetForWeb(GroupPtr group);
Task<std::optional<SceneDataWeb>> GetForWeb(ScenePtr scene);
Task<std::optional<MediaBoxDataWeb>> GetForWeb(MediaBoxPtr box);
/// A file's server form is its `Id`: true once it has one.
Task<bool> GetForWeb(DFilePtr file);

} // namespace Dravik::VelantoConnect
