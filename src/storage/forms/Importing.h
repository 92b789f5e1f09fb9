#pragma once

#include "model/Forward.h"
#include "platform/loop/Task.h"

/// Makes export forms into records of this device, in place: their media become new local files, which are
/// queued for upload.
namespace Dravik::VelantoConnect {

/// For an export file. The records lose their server ids and belong to the signed-in user; pictures are
/// shrunk to the user's limit; a file without content is dropped.
Task<> ImportDataCoroutine(PresentPtr present);
Task<> ImportDataCoroutine(GroupPtr group);
Task<> ImportDataCoroutine(ScenePtr scene);
Task<> ImportDataCoroutine(MapDataPtr map);
Task<> ImportDataCoroutine(MediaBoxPtr box);
/// A text is not queued: its card may still have to be rewritten.
Task<> ImportDataCoroutine(DFilePtr file);

/// For pasting: at once, and with the content as it is.
void ImportData(const MapDataPtr& map);
void ImportData(const MarkerPtr& marker);
void ImportData(const MediaBoxPtr& box);
void ImportData(const DFilePtr& file);

} // namespace Dravik::VelantoConnect
