#pragma once

#include "platform/loop/Task.h"

#include <QString>

namespace Dravik::VelantoConnect {

// The standard dialogs as steps of a task. A task that has been stopped never sees the answer.

Task<bool> Confirm(QString question);
/// Ends when the user has closed the box.
Task<> Warn(QString message);

} // namespace Dravik::VelantoConnect
