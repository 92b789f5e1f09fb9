#pragma once

#include "ui/dialogs/AwaitedDialogs.h"

#include <QString>

#include <optional>

namespace Dravik::VelantoConnect {

/// A presentation's name; nothing when the user cancels.
Task<std::optional<QString>> AskPresentName(QString title, QString suggestion);

} // namespace Dravik::VelantoConnect
