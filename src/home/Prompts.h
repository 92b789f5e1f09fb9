#pragma once

#include "platform/loop/Task.h"

#include <QString>

#include <optional>

/// The standard dialogs as steps of a task. A task that has been stopped never sees the answer.

namespace Dravik::VelantoConnect {

Task<bool> Confirm(QString question);
/// Ends when the user has closed the box.
Task<> Warn(QString message);
/// A presentation's name; nothing when the user cancels.
Task<std::optional<QString>> AskPresentName(QString title, QString suggestion);

} // namespace Dravik::VelantoConnect
