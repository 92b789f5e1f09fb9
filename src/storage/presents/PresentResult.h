#pragma once

#include "model/Forward.h"
#include "server/ServerReply.h"

namespace Dravik::VelantoConnect {

/// Tests true and gives the presentation by `*result`, or tests false and has a `Message` for the user.
using PresentResult = ServerReply<PresentPtr>;
using PresentCallback = std::function<void(const PresentPtr&)>;
using TextCallback = std::function<void(const QString&)>;

/// Runs a task on the progress overlay and calls one of the callbacks, unless the user cancels.
void RunOnOverlay(Task<PresentResult> task, PresentCallback onSuccess, TextCallback onFailed);

/// Ends the progress overlay and shows a warning box.
void ReportFailure(const QString& text);

} // namespace Dravik::VelantoConnect
