#pragma once

#include "storage/presents/PresentResult.h"

/// An export form is a copy whose media files carry their content in place of ids, so that it means the same
/// on any device. A step gives null when the data of any file cannot be had.
namespace Dravik::VelantoConnect {

Task<PresentPtr> GetForExport(PresentPtr present);
Task<GroupPtr> GetForExport(GroupPtr group);
Task<ScenePtr> GetForExport(ScenePtr scene);
Task<MapDataPtr> GetForExport(MapDataPtr map);
Task<MediaBoxPtr> GetForExport(MediaBoxPtr box);
/// A text file is taken for a card, whose pictures are exported into it, unless one of the flags is set. A
/// record that is not valid gives an empty one.
Task<DFilePtr> GetForExport(DFilePtr file, bool isElementData = false, bool isChart = false);

QString ExportFailureText();

/// Runs on the progress overlay. A failure ends the overlay and is shown to the user; the callback is not
/// called then.
void GetForExport(PresentPtr present, std::function<void(const PresentPtr&)> callback);
void GetForExport(GroupPtr group, std::function<void(const GroupPtr&)> callback);
void GetForExport(ScenePtr scene, std::function<void(const ScenePtr&)> callback);
void GetForExport(MediaBoxPtr box, std::function<void(const MediaBoxPtr&)> callback);

} // namespace Dravik::VelantoConnect
