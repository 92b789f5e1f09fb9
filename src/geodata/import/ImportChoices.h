#pragma once

#include "geodata/records/ImportPreset.h"

#include <optional>

namespace Dravik::VelantoConnect {

/// Why a choice of the import dialog cannot be used now; nothing when it can. The text is empty for the
/// prompts, which are never explained.
using Refusal = std::optional<QString>;

Refusal RefusalOf(GeoFilter filter, bool hasFiles);
Refusal RefusalOf(TargetNode target, GeoFilter filter);
Refusal RefusalOf(Structure structure, TargetNode target);

} // namespace Dravik::VelantoConnect
