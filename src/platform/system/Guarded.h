#pragma once

#include <utility>

namespace Dravik::VelantoConnect {

/// Logs the exception that is being handled. Call it only inside a catch block.
void LogCurrentException() noexcept;

/// Runs a handler that Qt or QML calls. An exception is logged and ends that action, not the process.
/// Returns whether the action ran to its end.
template <typename Action>
bool Guarded(Action&& action) noexcept
{
    try {
        std::forward<Action>(action)();
        return true;
    } catch (...) {
        LogCurrentException();
        return false;
    }
}

} // namespace Dravik::VelantoConnect
