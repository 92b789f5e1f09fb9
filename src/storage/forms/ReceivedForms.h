#pragma once

#include "model/web/WebRecords.h"
#include "platform/loop/Task.h"

#include <functional>

/// Turns the forms that come from the data server into records. A step gives null when a nested text is
/// malformed or a scene can get no id; a media file that cannot be fetched is kept by its id.
namespace Dravik::VelantoConnect {

/// The record's media still have to be prepared (LocalForms.h).
Task<PresentPtr> GetForEditCoroutine(PresentDataWeb form);
/// Runs on the progress overlay. A failure ends the overlay and is shown to the user.
void GetForEdit(PresentDataWeb form, std::function<void(const PresentPtr&)> callback);

Task<GroupPtr> GetForEditCoroutine(GroupDataWeb form);
Task<ScenePtr> GetForEditCoroutine(SceneDataWeb form);
/// Throws `JsonError`.
Task<MediaBoxPtr> GetForEdit(MediaBoxDataWeb form);

/// Starts the overlay's count anew, with the steps of the conversion. These throw `JsonError`.
void StackProcess(PresentDataWeb& form);
void StackProcess(GroupDataWeb& form);
void StackProcess(SceneDataWeb& form);

} // namespace Dravik::VelantoConnect
