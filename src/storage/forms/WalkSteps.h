#pragma once

#include "model/Records.h"
#include "platform/loop/Task.h"

#include <functional>

/// What the walks over a presentation share: counting their steps on the progress overlay.
namespace Dravik::VelantoConnect {

/// Starts the overlay's count anew, with a step for each scene.
void StackScenes(const PresentData& present);
/// Starts the overlay's count anew, with a step for each media box and each polygon.
void StackMediasAndPolygons(const PresentData& present);
/// These add to the count.
void StackMediasAndPolygons(const GroupData& group);
void StackMediasAndPolygons(const SceneData& scene);
void StackPolygons(const MapData& map);

/// Counts a media box as done and lets the overlay show it.
Task<> FinishBoxStep();

using FileStep = std::function<Task<bool>(DFilePtr)>;

/// Runs the step on each valid file, and goes on after a failure. True when none failed.
Task<bool> ForEachValidFile(std::vector<DFilePtr> files, FileStep step);
/// Visits every marker: names it on the overlay, calls `visit` if given, and runs the step on its own icon
/// and those of its stops.
Task<bool> WalkMarkers(MapDataPtr map, FileStep iconStep, void (MapMarkerData::*visit)() = nullptr);

/// The logo, the intro and the icons of the points of interest.
std::vector<DFilePtr> FilesOutsideTheTree(const PresentData& present);

} // namespace Dravik::VelantoConnect
