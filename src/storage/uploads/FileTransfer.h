#pragma once

#include "model/media/DFile.h"
#include "platform/loop/Task.h"

/// The two steps in which the queue sends one file. Each logs why it failed.
namespace Dravik::VelantoConnect {

/// Loads what the transfer carries: data and preview of a new file, the content of an updated text.
Task<bool> LoadForTransfer(DFilePtr file);
/// Uploads a new file or updates a known one.
Task<bool> Transfer(DFilePtr file);

} // namespace Dravik::VelantoConnect
