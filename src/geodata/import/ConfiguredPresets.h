#pragma once

#include "geodata/records/ImportPreset.h"

#include <vector>

namespace Dravik::VelantoConnect {

/// The combinations that the import dialog offers, each with its explanation: those without a geo filter, and
/// those with one.
const std::vector<ImportPreset>& AddPresets();
const std::vector<ImportPreset>& MultiplyPresets();

} // namespace Dravik::VelantoConnect
