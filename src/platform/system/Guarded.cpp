/*
 * Rethrows the exception being handled so that its type picks the log line; with none being
 * handled, the bare throw ends the process.
 */
#include "platform/system/Guarded.h"

#include "platform/system/Log.h"

#include <exception>

namespace Dravik::VelantoConnect {

void LogCurrentException() noexcept
{
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error("An action ended with an exception: " + QString::fromUtf8(error.what()));
    } catch (...) {
        Log::Error("An action ended with an unknown exception.");
    }
}

} // namespace Dravik::VelantoConnect
