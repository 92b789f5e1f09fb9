#pragma once

#include "geodata/records/ImportPreset.h"
#include "platform/loop/Event.h"

namespace Dravik::VelantoConnect::DImporter {

/// Reads the files behind the progress overlay and adds their content to the presentation that is open in the
/// editor. Returns at once, and exactly one of the callbacks runs: `onFailed` when nothing could be read, the
/// user may not edit the target, or the run is cancelled.
void Import(const QStringList& filePaths, const ImportPreset& importPreset, Action onFailed,
            Action onCompleted);

} // namespace Dravik::VelantoConnect::DImporter
